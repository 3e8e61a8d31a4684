/*
 * Registers itself with the world as its map listener and relays what the rules report to the
 * provinces, armies and effects of the map. Where a drawing class needs more than the news itself,
 * the relay adds it: the current mapmode, the nation the player controls, or the position of a
 * corps.
 */
#include "mapview/WorldObserver.h"

#include "mapview/MapParts.h"
#include "mapview/MapView.h"
#include "rules/military/Corps.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Province.h"
#include "world/WorldController.h"

namespace hexfront {

// Binds to the map's parts, so these must be built first and outlive it; MapView declares `parts`
// ahead of `observer`, which gives both orders.
WorldObserver::WorldObserver(MapView& map) : map(map), parts(map.Parts()) {
  parts.World.SetMapListener(this);
}

// The world would otherwise keep a pointer to a dead listener.
WorldObserver::~WorldObserver() {
  parts.World.SetMapListener(nullptr);
}

// A province without an owner turns white. The borders follow because a new owner can shift them.
void WorldObserver::OwnerAssigned(const Province& province) {
  parts.Provinces.SetColor(province, province.OwnedBy() ? province.OwnedBy()->NationColor : colors::White);
  parts.Provinces.UpdateNationBorders();
}

void WorldObserver::UpdateColor(const Province& province) {
  parts.Provinces.UpdateColor(province);
}

void WorldObserver::UpdateStrips(const Province& province) {
  parts.Provinces.UpdateStrips(province, map.CurrentMapmode() != MapmodeKind::Diplomacy);
}

void WorldObserver::UpdateIcons(const Province& province) {
  parts.Provinces.UpdateIcons(province);
}

void WorldObserver::UpdateArmySymbol(const Province& province) {
  parts.Armies.UpdateArmySymbol(province);
}

void WorldObserver::UpdateNationBorders() {
  parts.Provinces.UpdateNationBorders();
}

// Enters the current mode again, seen by the nation the player controls at this moment.
void WorldObserver::UpdateCurrentMapmode() {
  map.UpdateCurrentMapmode(parts.World.Player().Controlling());
}

void WorldObserver::CorpsPlaced(const Corps& corps) {
  parts.Armies.NotePlaced(corps);
}

void WorldObserver::CreateFieldSymbol(FieldSymbolKind kind, const Corps& corps) {
  parts.Effects.CreateFieldSymbol(kind, corps.GetPlace().Position);
}

void WorldObserver::CreateParticleEmitters(const Battle& battle) {
  parts.Effects.CreateParticleEmitters(battle);
}

void WorldObserver::ManageEmitters() {
  parts.Effects.ManageEmitters(parts.Provinces);
}

void WorldObserver::ClearMissileEffects() {
  parts.Effects.ClearMissileEffects();
}

void WorldObserver::CreateMissileEffect(const Province& province) {
  parts.Effects.CreateMissileEffect(province);
}

}  // namespace hexfront
