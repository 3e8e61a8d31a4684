/*
 * Keeps a nation's figures in step with the provinces it controls, plays its part of a round, and
 * saves and loads it. Goods lie in the provinces, so UpdateNationalResources rebuilds the national
 * stocks from them and takes the running costs off the production; money is stored here and only
 * its income is computed anew. IncreaseResource and ReduceResource therefore change provinces for
 * goods, and the national figures lag behind until the next update. Loading takes ParseFromXML and
 * separate calls for production and aims.
 */
#include "world/Nation.h"

#include <algorithm>
#include <utility>

#include "ai/AIMain.h"
#include "base/Error.h"
#include "base/Lists.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "world/GameData.h"
#include "world/Player.h"
#include "world/Province.h"
#include "world/WorldController.h"

namespace hexfront {
namespace {

// What a nation has without a single factory.
constexpr float BaseIndustry = 5;
constexpr std::string_view RealFlagFolder = "Flags/";

// The name comes from a file, so it must not be able to lead out of the folder.
bool IsRealFlag(const GameData& data, const std::string& name) {
  if (name.find_first_of("/\\") != std::string::npos) return false;
  std::error_code ignored;
  // With an error code, a file system failure counts as no flag instead of throwing.
  return std::filesystem::is_regular_file(data.Folder / RealFlagFolder / (name + ".png"), ignored);
}

// The reverse of ParseFlagFromXML: the third generic sprite is saved as "2", and "Flags/Sun" as
// "Sun". Without a slash rfind gives npos, which plus one wraps to 0, so the whole text is kept.
std::string SavedFlagName(const GameData& data, const std::string& flag) {
  const auto generic = std::ranges::find(data.FlagSprites, flag);
  return generic != data.FlagSprites.end() ? std::to_string(generic - data.FlagSprites.begin())
                                           : flag.substr(flag.rfind('/') + 1);
}

Color ParseColor(const XmlElement& element) {
  const std::string text = element.Text("color");
  std::vector<float> channels;
  // An unreadable piece becomes -1, which the range check below rejects along with numbers that
  // are too small.
  for (const std::string_view piece : Split(text, '|')) channels.push_back(ParseFloat(piece).value_or(-1));
  // The count is tested first, as the minimum of an empty list is undefined.
  if (channels.size() != 3 || std::ranges::min(channels) < 0 || std::ranges::max(channels) > 1) {
    element.Fail("\"color\" must be three numbers from 0 to 1, joined by \"|\"");
  }
  return {channels[0], channels[1], channels[2], 1};
}

// A running total that is kept apart from the nation, so that the compiler can hold it in registers.
struct Total {
  void Add(const Resource& resource, float gain) {
    Amount += resource.Amount;
    ProductionPerRound += resource.ProductionPerRound * gain;
  }
  void StoreIn(Resource& resource) const {
    resource.Amount = Amount;
    resource.ProductionPerRound = ProductionPerRound;
  }

  float Amount = 0;
  float ProductionPerRound = 0;
};

}  // namespace

// Members are built in the order of their declaration, so the parts that take *this can already
// use world, index and the resources, but not the parts declared after them.
Nation::Nation(WorldController& world, int index, std::string uid)
    : UIDContainer(std::move(uid)),
      world(world),
      index(index),
      ResourceIndustry(world.Data().Template(ResourceKind::Industry)),
      ResourceMetal(world.Data().Template(ResourceKind::Metal)),
      ResourceMaterial(world.Data().Template(ResourceKind::Material)),
      ResourceOil(world.Data().Template(ResourceKind::Oil)),
      ResourceMoney(world.Data().Template(ResourceKind::Money)),
      ResourceManpower(world.Data().Template(ResourceKind::Manpower)),
      Industry(*this),
      Production(*this),
      Research(*this),
      Diplomacy(*this),
      Statistics(*this),
      Aims(*this),
      ai(std::make_unique<AIMain>(*this)) {
  ResourceIndustry.Amount = BaseIndustry;
}

// Defined here because the header only declares AIMain, and deleting it through unique_ptr needs
// the whole type.
Nation::~Nation() = default;

bool Nation::IsPlayers() const {
  return world.Player().Controlling() == this;
}

void Nation::SetAI(bool enable) {
  ai->Enabled = enable;
}

// Growth comes first, so the parts work with stocks that include this round's goods. The totals
// are rebuilt after each part, so the next one does not start from figures that the last has made
// out of date.
void Nation::DoNextRound() {
  GrowProvinceResources();
  UpdateNationalResources();
  Industry.DoNextRound();
  UpdateNationalResources();
  Research.DoNextRound();
  UpdateNationalResources();
  Diplomacy.DoNextRound();
  UpdateNationalResources();
  Production.DoNextRound();
  UpdateNationalResources();
}

int Nation::CountTechnologyLevels() const {
  int levels = 0;
  for (const auto& technology : Research.Technologies) levels += technology->Level;
  return levels;
}

// SumProvinceResources applies the same gains to its forecast, so the two have to change together.
void Nation::GrowProvinceResources() {
  for (Province* province : world.GetControlledProvinces_Internal(*this)) {
    province->GetResource(ResourceKind::Metal).IncreaseAmount(Research.BonusMetalGain);
    province->GetResource(ResourceKind::Oil).IncreaseAmount(Research.BonusOilGain);
    province->GetResource(ResourceKind::Material).IncreaseAmount(Research.BonusMaterialGain);
    province->GetResource(ResourceKind::Manpower).IncreaseAmount(1);
    province->GetResource(ResourceKind::CS).IncreaseAmount(1);
    province->GetResource(ResourceKind::Industry).IncreaseAmount(1);
  }
}

const Resource& Nation::GetResource(ResourceKind kind) const {
  switch (kind) {
    case ResourceKind::Metal: return ResourceMetal;
    case ResourceKind::Oil: return ResourceOil;
    case ResourceKind::Material: return ResourceMaterial;
    case ResourceKind::Manpower: return ResourceManpower;
    case ResourceKind::Industry: return ResourceIndustry;
    case ResourceKind::Money: return ResourceMoney;
    case ResourceKind::CS: break;
  }
  throw Error("Only provinces have civil structures");
}

Resource& Nation::GetResource(ResourceKind kind) {
  // as_const picks the const overload, without which this would call itself forever. The cast is
  // permitted because the nation here is not const.
  return const_cast<Resource&>(std::as_const(*this).GetResource(kind));
}

Resource* Nation::GetResourceByName(std::string_view name) {
  for (const ResourceKind kind : NationalResources) {
    if (GetResource(kind).ResourceName() == name) return &GetResource(kind);
  }
  return nullptr;
}

// The sum must come first: it overwrites the production figures, and without it the costs would
// come off a second time on the next call.
void Nation::UpdateNationalResources() {
  SumProvinceResources();
  SubtractRunningCosts();
  ResourceMoney.ProductionPerRound = Industry.GetProducedMoney() - Research.GetFinalCosts();
}

void Nation::SumProvinceResources() {
  Total metal;
  Total oil;
  Total material;
  Total manpower;
  float industry = BaseIndustry;
  for (const Province* province : world.GetControlledProvinces_Internal(*this)) {
    metal.Add(province->GetResource(ResourceKind::Metal), Research.BonusMetalGain);
    oil.Add(province->GetResource(ResourceKind::Oil), Research.BonusOilGain);
    material.Add(province->GetResource(ResourceKind::Material), Research.BonusMaterialGain);
    manpower.Add(province->GetResource(ResourceKind::Manpower), 1);
    industry += province->GetResource(ResourceKind::Industry).Amount;
  }
  metal.StoreIn(ResourceMetal);
  oil.StoreIn(ResourceOil);
  material.StoreIn(ResourceMaterial);
  manpower.StoreIn(ResourceManpower);
  // The bonus covers the base as well: provinces with 10 and 5 and a bonus of 1.2 give (5 + 10 +
  // 5) * 1.2 = 24.
  ResourceIndustry.Amount = industry * Research.BonusIndustry;
}

// Lowers only the production, never the stocks, and may take it below zero. With civilEco at 10
// for 0.2 metal each and supplies at 5 for 0.4 each, metal loses 2 + 2 = 4 a round.
void Nation::SubtractRunningCosts() {
  const WorldSettings& settings = world.Settings();
  const float civilEco = Industry.GetCivilEcoIP();
  const float supplies = Industry.GetSuppliesIP();
  ResourceMetal.ProductionPerRound -= civilEco * settings.CostsCivilEcoMetalPerIP;
  ResourceMetal.ProductionPerRound -= supplies * settings.CostsSuppliesMetalPerIP;
  ResourceMaterial.ProductionPerRound -= civilEco * settings.CostsCivilEcoMatPerIP;
  ResourceMaterial.ProductionPerRound -= supplies * settings.CostsSuppliesMatPerIP;
  ResourceOil.ProductionPerRound -= Industry.GetOilSuppliesIP() * settings.CostsSuppliesOilPerIP;
}

void Nation::UpdateNationalResourceAmount(ResourceKind kind) {
  // Neither is a sum over provinces: the nation holds its money itself, and it has no figure for
  // CS, for which GetResource would throw.
  if (kind == ResourceKind::Money || kind == ResourceKind::CS) return;
  float amount = 0;
  for (const Province* province : world.GetControlledProvinces_Internal(*this)) {
    amount += province->GetResource(kind).Amount;
  }
  GetResource(kind).Amount = amount;
}

// Goods go to one of the nation's free provinces, chosen at random.
void Nation::IncreaseResource(ResourceKind kind, float amount) {
  if (amount <= 0) return;
  if (kind == ResourceKind::Money) {
    ResourceMoney.Add(amount);
    return;
  }

  const int freeProvinces = world.CountOwnedAndControlledProvinces(*this);
  if (freeProvinces == 0) return;
  int toSkip = world.Random().Range(0, freeProvinces);
  for (Province* province : world.GetOwnedProvinces_Internal(*this)) {
    // toSkip counts down only at free provinces, since && stops at the others. With three of them
    // and a draw of 1, the first lowers it to 0 and the second gets the goods.
    if (province->ControlledBy() == this && toSkip-- == 0) {
      province->GetResource(kind).Add(amount);
      return;
    }
  }
}

void Nation::ReduceResource(ResourceKind kind, float amount) {
  if (amount <= 0 || kind == ResourceKind::Industry || kind == ResourceKind::CS) return;
  if (kind == ResourceKind::Money) {
    ResourceMoney.Amount = std::max(0.0f, ResourceMoney.Amount - amount);
    return;
  }

  // Empties the provinces in the order of the list. To take 4 from stocks of 3 and 5, the first
  // drops to 0 and the second to 4.
  for (Province* province : world.GetControlledProvinces_Internal(*this)) {
    float& stock = province->GetResource(kind).Amount;
    const float taken = std::min(stock, amount);
    stock -= taken;
    amount -= taken;
    if (amount <= 0) return;
  }
}

void Nation::GetXMLElement(XmlBuilder parent) const {
  const std::string color =
      FloatText(NationColor.r) + "|" + FloatText(NationColor.g) + "|" + FloatText(NationColor.b);
  const XmlBuilder element = parent.AddChild("nation")
                                 .Text("uid", UID())
                                 .Text("color", color)
                                 .Text("flag", SavedFlagName(world.Data(), Flag))
                                 .Float("money", ResourceMoney.Amount)
                                 .Int("icbms", ICBMs);
  Industry.GetXMLElement(element);
  Research.GetXMLElement(element);
  Production.GetXMLElement(element);
  Diplomacy.GetXMLElement(element);
  Aims.GetGlobalXMLElement(element);
  Statistics.GetXMLElement(element);
  Aims.GetLocalXMLElement(element);
}

// GetXMLElement writes production and aims as well, but they are read by ParseProductionFromXML
// and ParseAimsFromXML.
void Nation::ParseFromXML(const XmlElement& element) {
  NationColor = ParseColor(element);
  ParseFlagFromXML(element);
  Statistics.ParseFromXML(element.Child("statistics"));
  ResourceMoney.Amount = element.Float("money", 0, Resource::LargestAmount);
  ICBMs = element.Int("icbms", 0, MostICBMs);
  Industry.ParseFromXML(element.Child("industry"));
  Research.ParseFromXML(element.Child("research"));
  Diplomacy.ParseFromXML(element.Child("diplomacy"));
}

// The name of a real flag, or the number of a generic one. Anything else leaves the flag as it is.
void Nation::ParseFlagFromXML(const XmlElement& element) {
  const std::string name = element.TextOr("flag", "");
  if (name.empty()) return;

  const GameData& data = world.Data();
  // A file wins over a number: if the folder holds "3.png", the name "3" means that picture and
  // not the fourth generic flag.
  HasRealFlag = IsRealFlag(data, name);
  if (HasRealFlag) {
    Flag = std::string(RealFlagFolder) + name;
  } else if (const auto number = ParseInt(name);
             number && *number >= 0 && *number < Count(data.FlagSprites)) {
    Flag = data.FlagSprites[*number];
  }
}

void Nation::ParseProductionFromXML(const XmlElement& element) {
  Production.ParseFromXML(element.Child("production"));
}

void Nation::ParseAimsFromXML(const XmlElement& element) {
  Aims.ParseFromXML(element);
}

}  // namespace hexfront
