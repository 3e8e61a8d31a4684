/*
 * Counts upward past identities in use to find a free one, which stays unregistered until Add,
 * where a duplicate throws.
 */
#include "world/Identities.h"

#include "base/Error.h"

namespace hexfront {

std::string Identities::NextFree() {
  while (true) {
    std::string uid = std::to_string(++lastNumber);
    if (!IsTaken(uid)) return uid;
  }
}

void Identities::Add(const std::string& uid, Bearer bearer) {
  if (!bearers.emplace(uid, bearer).second) throw Error("The identity \"{}\" is used twice", uid);
}

}  // namespace hexfront
