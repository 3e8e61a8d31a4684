#pragma once

// How a standing order covers its provinces.

#include <vector>

#include "base/Ref.h"

namespace hexfront {

class Corps;
class Province;

// Gives move orders so that each target gets about the same maximum organisation. Every corps must exist.
void SpreadCorps(const std::vector<Ref<Corps>>& army, const std::vector<Province*>& targets);

}  // namespace hexfront
