// The three ways in which a world comes into being.

#include "rules/diplomacy/RelationController.h"
#include "world/WorldController.h"
#include "world/generation/ScenarioLoader.h"
#include "world/generation/WorldGenerator.h"
#include "world/savegame/WorldLoader.h"

namespace hexfront {

std::unique_ptr<WorldController> WorldController::SetupWorld(const GameData& data, std::uint64_t seed,
                                                             int width, int height, int amountNations) {
  // The unique_ptr owns the world from the start, so an exception during generation destroys it on
  // the way out.
  auto world = std::make_unique<WorldController>(data, seed);
  WorldGenerator(*world).GenerateWorld(width, height, amountNations);
  // Comes last, when the generator is done with the nations whose relations are reset.
  world->Relations().ResetAllRelations();
  return world;
}

// Follows the same order as the generated world: fill it first, then reset the relations.
std::unique_ptr<WorldController> WorldController::SetupWorld(const GameData& data, std::uint64_t seed,
                                                             const ScenarioEntry& scenario) {
  auto world = std::make_unique<WorldController>(data, seed);
  ScenarioLoader(*world).LoadScenario(scenario);
  world->Relations().ResetAllRelations();
  return world;
}

// Passes on what LoadWorld returns, without the reset of relations that the other two ways end
// with.
std::unique_ptr<WorldController> WorldController::SetupWorld(const GameData& data, std::uint64_t seed,
                                                             const std::filesystem::path& xmlPath) {
  return LoadWorld(data, seed, XmlDocument(xmlPath));
}

}  // namespace hexfront
