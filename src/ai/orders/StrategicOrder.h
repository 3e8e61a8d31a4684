#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/Ref.h"
#include "base/XmlReader.h"
#include "base/XmlWriter.h"
#include "world/Destroyable.h"

namespace hexfront {

class Corps;
class Nation;
class Province;
class StrategicManager;

enum class OrderKind { ProtectBorders, ProtectBordersTo, ProtectBeaches, CentralizeTroops, DefendNation };
inline constexpr std::array OrderKinds{OrderKind::ProtectBorders, OrderKind::ProtectBordersTo,
                                       OrderKind::ProtectBeaches, OrderKind::CentralizeTroops,
                                       OrderKind::DefendNation};

// Which corps an order may take.
enum class Armytype { UseAll, GuardsOnly, NoGuards };

// A standing instruction of the player to the army. It names the provinces to be covered; the manager gives
// it corps, and the order spreads them over these provinces every round.
class StrategicOrder : public Destroyable {
public:
  explicit StrategicOrder(StrategicManager& manager) : manager(manager) {}
  virtual ~StrategicOrder() = default;

  virtual OrderKind Kind() const = 0;
  virtual std::string GetName() const = 0;
  virtual std::string GetDescription() const = 0;
  virtual bool NeedsTarget() const { return false; }
  // Only the active orders of the highest priority get corps.
  virtual int GetPriority() const { return 0; }
  // Each province once.
  virtual std::vector<Province*> GetTargetProvinces() const = 0;

  // Whether the manager would take a new order of this kind. If not, `errorMsg` tells the player why.
  virtual bool CanBeGiven(std::string& errorMsg, const Nation* target) const;
  virtual void DoNextRound();
  void DestroyIfNeeded();

  bool Active() const { return active; }
  // Switching an order off frees its corps.
  void SetActive(bool value);
  float GetMaxOrg() const;
  void ClearFromNulledCorps();

  // The name of a kind's element in the savegame.
  static std::string_view ElementName(OrderKind kind);
  void GetXMLElement(XmlBuilder parent) const;
  void ParseFromXML(const XmlElement& element);

  Nation* Target = nullptr;
  Armytype Troops = Armytype::UseAll;
  // Each corps once, in the order in which the order got them.
  std::vector<Ref<Corps>> CorpsSet;

protected:
  Nation& GetNation() const;
  bool HasLivingTarget() const;

  StrategicManager& manager;

private:
  bool active = true;
};

}  // namespace hexfront
