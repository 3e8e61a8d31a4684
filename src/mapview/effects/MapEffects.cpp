/*
 * Keeps the passing effects of the map: battle emitters, rising symbols, missile markers and
 * strikes. Time reaches them by two routes: Tick moves battles and markers on by a fixed step,
 * while Advance moves symbols and strikes by the length of the frame. Symbols leave by themselves,
 * battles when their fight ends, and markers and strikes stay until ClearMissileEffects. Call
 * ManageEmitters after adding battles, because new emitters burn in full until it has sorted them.
 */
#include "mapview/effects/MapEffects.h"

#include <limits>

#include "base/Random.h"
#include "mapview/Geometry.h"
#include "mapview/MapPainter.h"
#include "mapview/ground/ProvinceViews.h"
#include "rules/military/Battle.h"
#include "rules/military/Corps.h"
#include "world/Province.h"

namespace hexfront {
namespace {

constexpr float SymbolRisePerSecond = 0.1f;
// At 0.1 a second, a symbol lives for 0.15 / 0.1 = 1.5 seconds.
constexpr float SymbolWay = 0.15f;

struct IntensityRange {
  float Lowest;
  float Highest;
};
constexpr IntensityRange BlastLight{5, 7};
constexpr IntensityRange FireLight{1.5f, 3};

}  // namespace

void MapEffects::CreateParticleEmitters(const Battle& battle) {
  // Both sides are read through front(), which needs a corps in each.
  if (battle.Attackers().empty() || battle.Defenders().empty()) return;
  const Province& origin = battle.Attackers().front()->GetPlace();
  const Province& defended = battle.Defenders().front()->GetPlace();
  // One emitter for each side. Only the attackers' has a target, so a battle shows a single arrow.
  battles.push_back({&battle, {origin, &defended, style, random}});
  battles.push_back({&battle, {defended, nullptr, style, random}});
}

void MapEffects::ManageEmitters(const ProvinceViews& provinces) {
  // Ended battles go first, or one of them could claim a province and leave a live battle there
  // dark.
  RemoveEndedBattles();
  OrderedSet<const Province*> seen;
  for (BattleEffect& battle : battles) {
    // Several battles can share a source, and only the first in the list burns there. Of two
    // attacks from one clear province, the first is Whole and the second ArrowOnly, so both arrows
    // show over a single fire.
    const Province& source = battle.Emitter.GetSource();
    using enum BattleParticles::Appearance;
    // The fog puts out the fire and the light, but an attack still shows its arrow.
    battle.Emitter.SetAppearance(seen.Add(&source) && !provinces[source].Fogged ? Whole : ArrowOnly);
  }
}

void MapEffects::CreateFieldSymbol(FieldSymbolKind kind, Vec2 position) {
  fieldSymbols.push_back(
      {kind == FieldSymbolKind::Death ? &style.DeathSymbol : &style.SurrenderSymbol, position});
}

void MapEffects::CreateICBMIcon(const Province& target, Color color) {
  icbmIcons.push_back({target.Position, color});
}

void MapEffects::CreateMissileEffect(const Province& target) {
  strikes.emplace_back(style.MissileStrike, target.Position,
                       random.Range(0, std::numeric_limits<int>::max()));
}

void MapEffects::ClearMissileEffects() {
  icbmIcons.clear();
  strikes.clear();
}

void MapEffects::Tick() {
  // Clears out battles that ended between rounds, before their emitters are moved on.
  RemoveEndedBattles();
  for (BattleEffect& battle : battles) battle.Emitter.UpdateX(TickTime, random);
  for (ICBMIcon& icon : icbmIcons) icon.Transparency.Advance(TickTime);
}

void MapEffects::Advance(float frameTime) {
  for (FieldSymbol& symbol : fieldSymbols) symbol.Way += SymbolRisePerSecond * frameTime;
  // Removing finished symbols here also keeps the fade in DrawMarkers above zero.
  std::erase_if(fieldSymbols, [](const FieldSymbol& symbol) { return symbol.Way >= SymbolWay; });
  for (ParticleEffect& strike : strikes) {
    strike.Advance(frameTime);
    // Drawn anew in each frame, which makes the light flicker.
    strike.LightIntensity = StrikeLightAt(strike.Age());
  }
}

void MapEffects::DrawBattles(const MapPainter& painter, EffectLayer layer) const {
  for (const BattleEffect& battle : battles) battle.Emitter.Draw(painter, layer);
}

void MapEffects::DrawBattleArrows(const MapPainter& painter) const {
  for (const BattleEffect& battle : battles) battle.Emitter.DrawArrow(painter, style.BattleArrow);
}

void MapEffects::DrawStrikes(const MapPainter& painter, EffectLayer layer) const {
  for (const ParticleEffect& strike : strikes) strike.Draw(painter, layer);
}

void MapEffects::DrawMarkers(const MapPainter& painter) const {
  for (const ICBMIcon& icon : icbmIcons) {
    // Skips markers out of view, with the picture's width as the margin.
    if (!painter.Sees(icon.Position, style.MissileMarker.Rim.Size.x)) continue;
    painter.DrawTurned(style.MissileMarker, icon.Position, Up,
                       icon.StartColor.WithAlpha(1 - icon.Transparency.Value));
  }
  for (const FieldSymbol& symbol : fieldSymbols) {
    if (!painter.Sees(symbol.Position, symbol.Sprite->Size.x)) continue;
    // Fades as it rises: at a way of 0.05 it keeps 1 - 0.05 / 0.15, or two thirds, of its
    // strength.
    painter.Draw(*symbol.Sprite, symbol.Position + Up * symbol.Way,
                 colors::White * (1 - symbol.Way / SymbolWay));
  }
}

// A battle that has lost a side, as a peace leaves it, is dissolved only in the next round, and nobody fights
// there meanwhile: its fire and its arrow go at once. Another battle launched from the same province lights
// up only when the round next sorts the effects out.
void MapEffects::RemoveEndedBattles() {
  std::erase_if(battles, [](const BattleEffect& battle) {
    // The null test must come first, since the other two read the battle.
    return !battle.Fight || battle.Fight->Attackers().empty() || battle.Fight->Defenders().empty();
  });
}

// The bright blast range holds until BlastEnds and the weaker fire range until FireEnds. After
// that the light is zero, though the strike itself stays in the list.
float MapEffects::StrikeLightAt(float age) {
  if (age >= style.FireEnds) return 0;
  const IntensityRange range = age < style.BlastEnds ? BlastLight : FireLight;
  return random.Range(range.Lowest, range.Highest);
}

}  // namespace hexfront
