/*
 * Sums up how a nation stands to the played one as a name, an icon and a theme colour, and writes
 * it into widgets. StandingOf makes the choice, ShowStanding puts it on a label, and
 * ShowNationSummary adds the threat, the relation and the size.
 */
#include "ui/menus/Standing.h"

#include <cmath>

#include <fmt/format.h>

#include "base/Numbers.h"
#include "platform/widgets/Widgets.h"
#include "rules/diplomacy/RelationController.h"
#include "rules/diplomacy/Sides.h"
#include "ui/Flags.h"
#include "world/GameData.h"
#include "world/Nation.h"
#include "world/WorldController.h"

namespace hexfront {

Standing StandingOf(const Nation& nation, const Nation& played) {
  using enum ContractKind;
  const auto share = [&](ContractKind kind) { return played.Diplomacy.HasActive(kind, played, nation); };
  const auto iconOf = [&](ContractKind kind) {
    // A Standing holds only a view of this text, so it must not be kept longer than the game data.
    return std::string_view(played.World().Data().Template(kind).Icon);
  };

  // The first match wins, so the order is the ranking. Two nations with both a peace and a
  // non-aggression pact show as "Former enemy".
  if (&nation == &played) return {"Our nation", "icon:home", "accent"};
  if (AtWar(played, nation)) return {"Enemy", iconOf(War), "bad"};
  if (Allied(played, nation)) return {"Ally", iconOf(Alliance), "good"};
  if (share(Peace)) return {"Former enemy", iconOf(Peace), "text"};
  if (share(NonAggression)) return {"Pact partner", iconOf(NonAggression), "text"};
  return {"Foreign nation", "", "text"};
}

void ShowStanding(Label& label, const Nation& nation, const Nation& played) {
  const Standing standing = StandingOf(nation, played);
  label.SetText(standing.Name);
  label.SetColor(label.ThemeColor(standing.ColorName));
}

Color RelationColor(const Widget& widget, float relation) {
  // The sign picks the colour and the size its weight: half of BestRelation lies midway between
  // plain and good. At 0 the weight is 0, so it does not matter that "bad" is picked there.
  return Lerp(widget.ThemeColor("text"), widget.ThemeColor(relation > 0 ? "good" : "bad"),
              std::abs(relation) / RelationController::BestRelation);
}

void ShowNationSummary(Widget& summary, const Nation& nation, const Nation& played) {
  const WorldController& world = played.World();
  ShowFlag(summary.Get<Image>("flag"), nation);

  ShowStanding(summary.Get<Label>("standing"), nation, played);
  summary.Get<Label>("threat").SetText("Threat level: " + FixedText(nation.Diplomacy.Aggressiveness, 0));

  const float relation = world.Relations().GetRelation(played, nation);
  auto& figure = summary.Get<Label>("relation");
  figure.SetText(FixedText(relation, 0) + "%");
  figure.SetColor(RelationColor(summary, relation));
  summary.Get<Label>("provinces").SetText(std::to_string(world.CountOwnedProvinces(nation)));
}

}  // namespace hexfront
