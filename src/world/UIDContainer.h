#pragma once

#include <string>
#include <utility>

#include "base/Ref.h"

namespace hexfront {

// The identity of a nation, province or corps. It is unique within a world, and it is how the objects of a
// savegame refer to each other.
class UIDContainer : public Referable {
public:
  const std::string& UID() const { return uId; }

protected:
  explicit UIDContainer(std::string uid) : uId(std::move(uid)) {}

private:
  std::string uId;
};

}  // namespace hexfront
