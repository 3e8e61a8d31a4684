#pragma once

namespace hexfront {

// The three uses of a nation's industry points, in the order in which the industry menu lists them.
enum class IndustryUse { CivilEco, Supplies, Production };

// The share of the total industry points that each use gets. A new nation puts everything into production.
struct IndustryShares {
  float CivilEco = 0;
  float Supplies = 0;
  float Production = 1;

  float& operator[](IndustryUse use) {
    return use == IndustryUse::CivilEco ? CivilEco : use == IndustryUse::Supplies ? Supplies : Production;
  }
  float operator[](IndustryUse use) const { return const_cast<IndustryShares&>(*this)[use]; }
  bool operator==(const IndustryShares&) const = default;
};

}  // namespace hexfront
