/*
 * Both lookups go through the nation at each call and keep no copy.
 */
#include "ai/AIAbstract.h"

#include "world/Nation.h"

namespace hexfront {

AIMain& AIAbstract::GetMainAI() const {
  return nation.AI();
}

WorldController& AIAbstract::World() const {
  return nation.World();
}

}  // namespace hexfront
