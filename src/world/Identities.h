#pragma once

#include <string>
#include <unordered_map>
#include <variant>

namespace hexfront {

class Corps;
class Nation;
class Province;

// The identities in use within one world, and who bears each. A new identity is the next free number, so it
// never meets one that came from a savegame.
class Identities {
public:
  using Bearer = std::variant<Nation*, Province*, Corps*>;

  std::string NextFree();
  bool IsTaken(const std::string& uid) const { return bearers.contains(uid); }

  // Throws Error when the identity is taken.
  void Add(const std::string& uid, Bearer bearer);
  void Remove(const std::string& uid) { bearers.erase(uid); }

  // None when the identity is unknown or belongs to another kind of object.
  template <typename Kind>
  Kind* Find(const std::string& uid) const {
    const auto entry = bearers.find(uid);
    if (entry == bearers.end()) return nullptr;
    Kind* const* bearer = std::get_if<Kind*>(&entry->second);
    return bearer ? *bearer : nullptr;
  }

private:
  std::unordered_map<std::string, Bearer> bearers;
  int lastNumber = 0;
};

}  // namespace hexfront
