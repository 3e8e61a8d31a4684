#pragma once

#include "world/Listeners.h"

namespace hexfront {

class MapView;
struct MapParts;

// The map's ear to the rules. It listens to the world for as long as it exists, and passes each piece of news
// to the part of the map that shows it.
class WorldObserver final : public MapListener {
public:
  explicit WorldObserver(MapView& map);
  WorldObserver(const WorldObserver&) = delete;
  WorldObserver& operator=(const WorldObserver&) = delete;
  ~WorldObserver() override;

  void OwnerAssigned(const Province& province) override;
  void UpdateColor(const Province& province) override;
  void UpdateStrips(const Province& province) override;
  void UpdateIcons(const Province& province) override;
  void UpdateArmySymbol(const Province& province) override;
  void UpdateNationBorders() override;
  void UpdateCurrentMapmode() override;
  void CorpsPlaced(const Corps& corps) override;
  void CreateFieldSymbol(FieldSymbolKind kind, const Corps& corps) override;
  void CreateParticleEmitters(const Battle& battle) override;
  void ManageEmitters() override;
  void ClearMissileEffects() override;
  void CreateMissileEffect(const Province& province) override;

private:
  MapView& map;
  MapParts& parts;
};

}  // namespace hexfront
