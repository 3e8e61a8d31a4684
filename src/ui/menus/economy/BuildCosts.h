#pragma once

namespace hexfront {

class Nation;
class Widget;
struct BuildableTemplate;

struct CostsFormat {
  int Decimals = 0;
  bool HidesZeros = false;
};

// Fills a <build-costs> with what an item takes to build. What the nation has too little of is marked.
void ShowBuildCosts(Widget& sheet, const BuildableTemplate& item, const Nation& payer, CostsFormat format);
// Leaves the pills of a <build-costs> with no figures.
void EmptyBuildCosts(Widget& sheet);

}  // namespace hexfront
