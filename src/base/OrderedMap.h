#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace hexfront {

// A small map that iterates in the order of insertion. Look-ups scan it, so it suits a handful of entries,
// such as one for each neighbour of a nation. Adding or removing an entry invalidates references to the
// others.
template <typename Key, typename Value>
class OrderedMap {
public:
  using value_type = std::pair<Key, Value>;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  // The key's value, added at the back when the key is new.
  Value& operator[](const Key& key) {
    if (Value* value = Find(key)) return *value;
    return entries.emplace_back(key, Value{}).second;
  }

  const Value* Find(const Key& key) const {
    const auto entry = std::ranges::find(entries, key, &value_type::first);
    return entry == entries.end() ? nullptr : &entry->second;
  }
  Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
  bool Contains(const Key& key) const { return Find(key) != nullptr; }

  void Remove(const Key& key) {
    std::erase_if(entries, [&](const value_type& entry) { return entry.first == key; });
  }
  void Clear() { entries.clear(); }

  auto begin() { return entries.begin(); }
  auto end() { return entries.end(); }
  const_iterator begin() const { return entries.begin(); }
  const_iterator end() const { return entries.end(); }
  std::size_t size() const { return entries.size(); }
  bool empty() const { return entries.empty(); }

private:
  std::vector<value_type> entries;
};

}  // namespace hexfront
