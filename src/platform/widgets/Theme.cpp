/*
 * Loads the interface's colours and styles from an XML file once, in the constructor, and
 * afterwards only looks them up. A name taken twice within its kind fails the load.
 */
#include "platform/widgets/Theme.h"

#include "base/Error.h"
#include "base/XmlReader.h"

namespace hexfront {

Theme::Theme(const std::filesystem::path& file) {
  const XmlDocument document(file);
  const XmlElement root = document.Root("theme");
  root.AllowChildren({"color", "style"});

  for (const XmlElement& color : root.Children("color")) {
    color.AllowAttributes({"name", "value"});
    if (!colors.emplace(color.Text("name"), color.HexColor("value")).second) color.Fail("this name is taken");
  }
  for (const XmlElement& style : root.Children("style")) {
    std::vector<Attribute> attributes;
    for (const std::string_view view : style.AttributeNames()) {
      const std::string name(view);
      // The style's own name is its key and not an attribute to hand on. The others keep the
      // style's place in the file.
      if (name != "name") attributes.push_back({name, style.Text(name.c_str()), style.Place()});
    }
    if (!styles.emplace(style.Text("name"), std::move(attributes)).second) style.Fail("this name is taken");
  }
}

std::optional<Color> Theme::FindColor(std::string_view name) const {
  const auto named = colors.find(name);
  // A name in the theme wins over a reading as hex digits.
  return named != colors.end() ? named->second : Color::FromHex(name);
}

Color Theme::GetColor(std::string_view name) const {
  const auto color = FindColor(name);
  if (!color) throw Error("The theme has no colour \"{}\"", name);
  return *color;
}

const std::vector<Attribute>* Theme::FindStyle(std::string_view name) const {
  const auto style = styles.find(name);
  // Points into the map, which does not change after construction, so it holds as long as the
  // theme does.
  return style != styles.end() ? &style->second : nullptr;
}

}  // namespace hexfront
