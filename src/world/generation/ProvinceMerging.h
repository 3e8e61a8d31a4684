#pragma once

// Scenarios keep large maps quick to play by folding cells into provinces of three.

#include "base/OrderedSet.h"

namespace hexfront {

class Province;
class WorldController;

// Merges each marked cell with the two below it, where they are marked too, have the same owner and are still
// single. One of the three grows and takes over what they held; the other two are deleted.
void CompressMap(WorldController& world, const OrderedSet<Province*>& marked);

}  // namespace hexfront
