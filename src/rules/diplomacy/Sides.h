#pragma once

#include "world/Nation.h"

// Whether two nations stand against each other or together, asked the same way by the rules, the computer
// players and the screens. Each meaning that they need has its own name here, for they differ: troops go by a
// war as soon as it is declared, while a war counts for peace, war points and retreats only once it is
// active.
//
// No nation is at war with itself or allied with itself, and nobody (no nation at all) with anyone; a query
// that counts the nation itself says so in its name. Each is answered from the first nation's own contracts
// and messages.

namespace hexfront {

// Both are members of an active war.
inline bool AtWar(const Nation& nation, const Nation& other) {
  return &nation != &other && nation.Diplomacy.HasActive(ContractKind::War, nation, other);
}

// At war, or one of the two has declared war on the other and the declaration is still among the round's
// messages: it comes into force at the victim's next step.
inline bool AtWarOrDeclared(const Nation& nation, const Nation& other) {
  return &nation != &other && (nation.Diplomacy.HasActive(ContractKind::War, nation, other) ||
                               nation.Diplomacy.HasPending(ContractKind::War, nation, other));
}

// At war, or the nation itself has declared war on the other, answered or not. Its own declarations are
// what it knows of before they come into force.
inline bool AtWarOrHasDeclared(const Nation& nation, const Nation& other) {
  return &nation != &other && (nation.Diplomacy.HasActive(ContractKind::War, nation, other) ||
                               nation.Diplomacy.HasSentOffer(ContractKind::War, other));
}

// At war with anyone, or a war declared by it or on it is still among the round's messages.
inline bool AtAnyWarOrDeclared(const Nation& nation) {
  return nation.Diplomacy.HasActive(ContractKind::War, nation, nation) ||
         nation.Diplomacy.HasPending(ContractKind::War, nation, nation);
}

// Both are members of an active alliance.
inline bool Allied(const Nation& nation, const Nation& other) {
  return &nation != &other && nation.Diplomacy.HasActive(ContractKind::Alliance, nation, other);
}

// The nation itself or an ally of it.
inline bool OnSameSide(const Nation& nation, const Nation& other) {
  return &nation == &other || Allied(nation, other);
}

// For a province's owner or controller, who may be nobody.
inline bool AtWar(const Nation& nation, const Nation* other) {
  return other && AtWar(nation, *other);
}
inline bool AtWarOrDeclared(const Nation& nation, const Nation* other) {
  return other && AtWarOrDeclared(nation, *other);
}
inline bool Allied(const Nation& nation, const Nation* other) {
  return other && Allied(nation, *other);
}
inline bool OnSameSide(const Nation& nation, const Nation* other) {
  return other && OnSameSide(nation, *other);
}

}  // namespace hexfront
