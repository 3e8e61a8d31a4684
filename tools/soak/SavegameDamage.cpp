/*
 * Harms the text of a savegame in place and returns a description of what was done. Most damage
 * works on the parsed XML: Targets groups the elements by path, and one to three randomly chosen
 * harms drop, double or overwrite what it draws. The rest cuts the text short or changes a single
 * byte. All choices come from the Random passed in, so a seed repeats the same damage.
 */
#include "soak/SavegameDamage.h"

#include <array>
#include <sstream>
#include <vector>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "base/Lists.h"
#include "base/OrderedMap.h"
#include "base/Random.h"

namespace hexfront {
namespace {

// Among these are values just past a limit, such as 256 for a byte and 2147483648 for a signed
// 32-bit number, others too large or too small for a float, and some that are no ordinary number.
constexpr std::array ExtremeValues{"0",     "-1",  "1",   "2",          "255",         "256",        "65536",
                                   "1e-40", "1e6", "1e9", "1e14",       "-1e14",       "3e38",       "1e999",
                                   "nan",   "inf", "",    "1000000000", "-1000000000", "2147483648", "True"};

// All elements of a document by their path. Drawing a path first hits a lone battle as often as a thousand
// neighbours.
class Targets {
public:
  Targets(const pugi::xml_document& document, Random& random) : random(random) {
    // Collect lists only what lies below its argument, so the root element itself is never drawn.
    Collect(document.document_element());
  }

  // Suppose there are only two paths, one with a single battle and one with 1000 provinces. The
  // battle is then drawn half the time, not once in 1001.
  pugi::xml_node AnyElement() { return random.Pick(AnyGroup()); }

  // The attribute's element, and the attribute.
  std::pair<pugi::xml_node, pugi::xml_attribute> AnyAttribute() {
    // Elements without attributes are drawn again, so the document must have an attribute
    // somewhere below its root.
    while (true) {
      const pugi::xml_node element = AnyElement();
      const std::vector<pugi::xml_attribute> attributes(element.attributes_begin(), element.attributes_end());
      if (!attributes.empty()) return {element, random.Pick(attributes)};
    }
  }

  // The value of that attribute in another element of the same path.
  const char* AnyValueLike(pugi::xml_node element, pugi::xml_attribute attribute) {
    // The draw may land on the same element. One that lacks the attribute gives an empty text,
    // which is what pugixml returns for a missing attribute.
    return random.Pick(groups[element.path()]).attribute(attribute.name()).value();
  }

  const char* AnyIdentity() {
    while (true) {
      // An attribute that does not exist converts to false, so the loop draws until it meets an
      // element with a uid.
      if (const pugi::xml_attribute uid = AnyElement().attribute("uid")) return uid.value();
    }
  }

private:
  void Collect(pugi::xml_node parent) {
    for (const pugi::xml_node child : parent.children()) {
      // The nodes are handles into the document, not copies. Changing one changes the document,
      // and removing it leaves the handle here unusable.
      groups[child.path()].push_back(child);
      Collect(child);
    }
  }

  const std::vector<pugi::xml_node>& AnyGroup() {
    return groups.begin()[random.Range(0, Count(groups))].second;
  }

  Random& random;
  OrderedMap<std::string, std::vector<pugi::xml_node>> groups;
};

std::string DropElement(Targets& targets, Random&) {
  const pugi::xml_node element = targets.AnyElement();
  // The path must be read first, as the node is gone after its removal.
  const std::string path = element.path();
  element.parent().remove_child(element);
  return "dropped " + path;
}

std::string DoubleElement(Targets& targets, Random&) {
  const pugi::xml_node element = targets.AnyElement();
  // The copy has the same attributes and children as the original, so any uid in it now occurs
  // twice.
  element.parent().insert_copy_after(element, element);
  return "doubled " + element.path();
}

std::string DropAttribute(Targets& targets, Random&) {
  auto [element, attribute] = targets.AnyAttribute();
  // The name has to be noted before the attribute is removed.
  const std::string place = element.path() + "@" + attribute.name();
  element.remove_attribute(attribute);
  return "dropped " + place;
}

// Taking the value as a string gives it memory of its own. The text from AnyValueLike may belong
// to the very attribute that is overwritten here.
std::string SetValue(pugi::xml_node element, pugi::xml_attribute attribute, const std::string& value) {
  attribute.set_value(value.c_str());
  return fmt::format("set {}@{} to \"{}\"", element.path(), attribute.name(), value);
}

std::string CrossValues(Targets& targets, Random&) {
  const auto [element, attribute] = targets.AnyAttribute();
  return SetValue(element, attribute, targets.AnyValueLike(element, attribute));
}

std::string PutIdentity(Targets& targets, Random&) {
  const auto [element, attribute] = targets.AnyAttribute();
  // The uid may come from any kind of element, so a reference can end up naming something of the
  // wrong kind.
  return SetValue(element, attribute, targets.AnyIdentity());
}

std::string PutExtremeValue(Targets& targets, Random& random) {
  const auto [element, attribute] = targets.AnyAttribute();
  return SetValue(element, attribute, random.Pick(ExtremeValues));
}

// Several harms at once find what only a combination sets off.
std::string DamageElements(std::string& savegame, Random& random) {
  // CrossValues and PutExtremeValue stand here twice, so each is drawn two times in eight, the
  // others once.
  constexpr std::array Harms{DropElement, DoubleElement, DropAttribute,   CrossValues,
                             CrossValues, PutIdentity,   PutExtremeValue, PutExtremeValue};
  constexpr int MostHarms = 3;

  pugi::xml_document document;
  document.load_string(savegame.c_str());
  std::vector<std::string> harms;
  for (int left = random.Range(1, MostHarms + 1); left > 0; --left) {
    // Collected anew for every harm, because the one before may have removed nodes or added
    // copies.
    Targets targets(document, random);
    harms.push_back(random.Pick(Harms)(targets, random));
  }

  std::ostringstream text;
  document.save(text);
  savegame = text.str();
  return fmt::format("{}", fmt::join(harms, ", "));
}

std::string CutShort(std::string& savegame, Random& random) {
  // The new length is at least one byte shorter than the old and may be 0. The text must not be
  // empty.
  savegame.resize(random.Range(0, Count(savegame)));
  return fmt::format("cut to {} bytes", savegame.size());
}

std::string ChangeByte(std::string& savegame, Random& random) {
  const int position = random.Range(0, Count(savegame));
  // Half the time the byte becomes a digit, which can leave the XML readable with another number
  // in it. Otherwise it is any value from 0 to 255.
  const int byte = random.Chance(0.5f) ? random.Range('0', '9' + 1) : random.Range(0, 256);
  savegame[position] = static_cast<char>(byte);
  return fmt::format("set byte {} to {}", position, byte);
}

}  // namespace

// The parser stops most raw damage, so the greater share goes to damage that gets past it.
std::string DamageSavegame(std::string& savegame, Random& random) {
  if (random.Chance(0.8f)) return DamageElements(savegame, random);
  // Of all savegames, about 4 in 100 are cut short and 16 in 100 have a byte changed.
  return random.Chance(0.2f) ? CutShort(savegame, random) : ChangeByte(savegame, random);
}

}  // namespace hexfront
