#pragma once

namespace hexfront {

class AIMain;
class Nation;
class WorldController;

// The base of the modules of a nation's computer player. A module is made while its nation is, so its
// constructor must not ask for the other modules.
class AIAbstract {
public:
  explicit AIAbstract(Nation& nation) : nation(nation) {}
  AIAbstract(const AIAbstract&) = delete;
  AIAbstract& operator=(const AIAbstract&) = delete;
  virtual ~AIAbstract() = default;

  virtual void DoNextRound() = 0;

protected:
  AIMain& GetMainAI() const;
  WorldController& World() const;

  Nation& nation;
};

}  // namespace hexfront
