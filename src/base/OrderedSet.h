#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <unordered_set>
#include <vector>

namespace hexfront {

// A set that iterates in the order of insertion. Removing an entry and adding it again moves it to the back.
// The entries lie in one array; a hash index is added only once the set is too large to scan.
template <typename T>
class OrderedSet {
public:
  using value_type = T;
  using const_iterator = typename std::vector<T>::const_iterator;

  OrderedSet() = default;
  OrderedSet(std::initializer_list<T> values) { AddAll(values); }

  // Both tell whether the set changed.
  bool Add(const T& value) {
    if (index.empty() ? Contains(value) : !index.insert(value).second) return false;
    items.push_back(value);
    if (index.empty() && items.size() > ScanLimit) index.insert(items.begin(), items.end());
    return true;
  }
  bool Remove(const T& value) {
    if (!Contains(value)) return false;
    items.erase(std::find(items.begin(), items.end(), value));
    index.erase(value);
    return true;
  }
  // What removing an entry of the set and adding it again would do, at less cost.
  void MoveToBack(const T& value) {
    const auto entry = std::find(items.begin(), items.end(), value);
    if (entry != items.end()) std::rotate(entry, entry + 1, items.end());
  }

  template <typename Range>
  void AddAll(const Range& values) {
    for (const auto& value : values) Add(value);
  }
  template <typename Predicate>
  void RemoveIf(Predicate shouldGo) {
    std::erase_if(items, [&](const T& value) {
      if (!shouldGo(value)) return false;
      index.erase(value);
      return true;
    });
  }
  void Clear() {
    items.clear();
    index.clear();
  }

  bool Contains(const T& value) const {
    return index.empty() ? std::find(items.begin(), items.end(), value) != items.end()
                         : index.contains(value);
  }
  const std::vector<T>& Items() const { return items; }

  const T& operator[](std::size_t position) const { return items[position]; }
  const_iterator begin() const { return items.begin(); }
  const_iterator end() const { return items.end(); }
  std::size_t size() const { return items.size(); }
  bool empty() const { return items.empty(); }

private:
  static constexpr std::size_t ScanLimit = 32;

  std::vector<T> items;
  std::unordered_set<T> index;  // Either empty or complete.
};

}  // namespace hexfront
