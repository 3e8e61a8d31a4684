#pragma once

// Small helpers for the lists that the game keeps everywhere.

#include <algorithm>
#include <iterator>
#include <vector>

#include "base/Ref.h"

namespace hexfront {

template <typename List>
int Count(const List& list) {
  return static_cast<int>(std::size(list));
}

template <typename List, typename Value>
bool Contains(const List& list, const Value& value) {
  return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

// Removes the first entry that equals the value, and tells whether there was one.
template <typename List, typename Value>
bool RemoveFirst(List& list, const Value& value) {
  const auto entry = std::find(list.begin(), list.end(), value);
  if (entry == list.end()) return false;
  list.erase(entry);
  return true;
}

// A copy to walk when the loop's body may change the list: an entry that dies meanwhile reads as empty. The
// list holds plain, owning or Ref pointers.
template <typename List>
auto Snapshot(const List& list) {
  std::vector<Ref<std::remove_reference_t<decltype(**std::begin(list))>>> snapshot;
  snapshot.reserve(std::size(list));
  for (const auto& entry : list) {
    if (entry) snapshot.emplace_back(&*entry);
  }
  return snapshot;
}

}  // namespace hexfront
