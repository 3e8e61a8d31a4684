#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/XmlReader.h"
#include "base/XmlWriter.h"
#include "rules/military/Division.h"
#include "world/UIDContainer.h"

namespace hexfront {

class Battle;
class Nation;
class Province;
class WorldController;

// Divisions of one nation that stand in one province, move one province a round and fight as one. A corps is
// made and deleted through the military controller, and is listed in its province as long as it exists.
class Corps : public UIDContainer {
public:
  // Aboard its ships every division has this organisation at most.
  static constexpr float SeaMaxOrganisation = 50;

  Corps(Nation& owner, Province& place, std::string uid);
  ~Corps();

  Nation& OwnedBy() const { return owner; }
  Province& GetPlace() const { return *place; }
  // Puts the corps last in that province's list, and changes nothing else.
  void SetPlace(Province& province);

  void AddDivision(std::unique_ptr<Division> division);
  std::unique_ptr<Division> TakeDivision(const Division& division);
  // The earliest division of the most frequent kind.
  Division* GetMostOftenDivision() const;

  float GetOrg() const;
  float GetMaxOrg() const;
  float GetMaxOrgLand() const;
  float GetOrgPercent() const { return GetOrg() / GetMaxOrg(); }

  // An order to its own province stops the corps.
  void MoveTo(Province& target);
  Province* GetMoveTarget() const { return moveTarget; }
  bool HasMoveOrder() const { return moveTarget && moveTarget != place; }
  // Whether the path must be computed anew before the next step.
  bool WorldIsDirty() const;
  void MarkPathAsDirty() { dirtyPath = true; }

  bool IsInBattle() const { return !InBattles.empty(); }
  bool IsInBattleAttacker() const;
  bool IsInBattleDefender() const;
  int CountAttackingDirections() const;
  // Fit to fight, and neither marching nor in battle.
  bool IsIdle() const { return !HasMoveOrder() && !IsInBattle() && !Surrendered && GetOrg() > 0; }

  // Fights or marches. For a march, the path finder must hold the owner's view.
  void DoNextRound();
  void CancelAttack();
  void LeaveAllBattles();
  Province* GetProvinceForRetreat() const;
  // Deletes the corps when it has nowhere to go.
  void Retreat();
  // Undoes this round's step, and has the path worked out again from there. The move order stays. A corps
  // that has not moved this round stays where it is, and still loses its path.
  void PutBack();

  // Each keeps the divisions' share of organisation.
  void OnEnteringWater();
  void OnEnteringWater(float maxOrg);
  void OnEnteringLand();

  void GetXMLElement(XmlBuilder parent) const;
  // Adds the saved corps to the world, unless none of its divisions is known.
  static void ParseFromXML(WorldController& world, const XmlElement& element);

  // Retreating after a lost fight.
  bool Surrendered = false;
  // Chosen by the player for the next move order.
  bool Selected = false;
  // Kept by Battle.
  std::vector<Battle*> InBattles;
  // Changed through AddDivision and TakeDivision.
  std::vector<std::unique_ptr<Division>> Divisions;
  // Where the corps stood when its latest round began. Never empty.
  Province* OldPlace;

private:
  WorldController& World() const;
  void Move();
  void CrossTo(Province& province);
  // Out of its province's lists.
  void Leave();
  void ParseDivisions(const XmlElement& element);

  Nation& owner;
  Province* place;
  Province* moveTarget = nullptr;
  // From the current province to the target.
  std::vector<Province*> pathToGo;
  bool dirtyPath = false;
  std::uint64_t pathStamp;
};

// Of corps standing together, the one whose symbol speaks for all of them: the first of the most frequent
// kind, unless one of the player's has led on the way there.
const Corps& FindMainCorps(const std::vector<const Corps*>& corpsHere);

}  // namespace hexfront
