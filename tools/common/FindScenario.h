/*
 * Finds the first scenario in the data's folder whose caption is exactly the given name, or throws
 * an Error that lists the captions to choose from.
 */
#pragma once

#include <string>
#include <vector>

#include <fmt/ranges.h>

#include "base/Error.h"
#include "world/GameData.h"
#include "world/generation/ScenarioEntry.h"

namespace hexfront {

inline ScenarioEntry FindScenario(const GameData& data, const std::string& name) {
  std::vector<std::string> known;
  for (const ScenarioEntry& scenario : ReadScenarios(data.Folder)) {
    if (scenario.Caption == name) return scenario;
    known.push_back(scenario.Caption);
  }
  throw Error("There is no scenario \"{}\". Choose one of: {}", name, fmt::join(known, ", "));
}

}  // namespace hexfront
