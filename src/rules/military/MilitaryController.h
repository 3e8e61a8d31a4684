#pragma once

#include <memory>
#include <vector>

#include "rules/military/Battle.h"

namespace hexfront {

class Corps;
class Division;
class Province;
class WorldController;

// The military referee of a world. It makes, rearranges and deletes corps for everyone else, owns the battles
// and runs the military phases of the round.
class MilitaryController {
public:
  explicit MilitaryController(WorldController& world) : world(world) {}

  // A corps in battle keeps the new order until its battles are over.
  void GiveOrderMove(Corps& corps, Province& target);
  // The division has been taken from the waiting list; the province is owned and controlled by its nation.
  Corps& PlaceNewCorps(std::unique_ptr<Division> division, Province& target);
  // The divisions, all of one corps, form a new corps.
  void SplitCorps(const std::vector<Division*>& divisions);
  // The first corps takes in the others, which stand in the same province.
  void UniteCorps(std::vector<Corps*> corps);
  // Disbands the corps and gives its manpower back.
  void SuspendCorps(Corps& corps);
  void DeleteCorps(Corps& corps);
  // Sets the corps down at home, stopped and without organisation, or disbands it when there is no home. It
  // stays in its battles, and neither province has its army symbol or controller updated.
  void SendHome(Corps& corps, Province* home);
  // Sends home every corps that stands in a land with which its nation is neither allied nor at war.
  void ReturnInvalidCorps();

  // In order of creation.
  const std::vector<std::unique_ptr<Battle>>& Battles() const { return battles; }
  Battle& CreateBattle();

  // The phases that follow the corps' own steps, in the order of the round.
  void CheckForRetreats();
  void DeleteObsoleteBattles();
  void CheckForSeaBlockades();
  void CheckForNewBattles();
  void CheckForJoiningBattles();
  void ManageSurrenders();
  void ManageEmitters();
  void ExecuteICBMs();
  // After the nations' economy.
  void RegenerateCorps();

private:
  void Strike(Province& province);

  WorldController& world;
  std::vector<std::unique_ptr<Battle>> battles;
};

}  // namespace hexfront
