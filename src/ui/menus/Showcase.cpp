#include "ui/menus/Showcase.h"

#include "base/XmlReader.h"

namespace hexfront {
namespace {

// The system opens an address with whatever program its scheme names, so only web pages are let through.
StorePage ReadStorePage(const XmlElement& element) {
  element.AllowAttributes({"store", "address"});
  StorePage page{element.Text("store"), element.Text("address")};
  if (!page.Address.starts_with("https://")) element.Fail("the address must begin with https://");
  return page;
}

}  // namespace

Showcase Showcase::Load(const std::filesystem::path& file) {
  const XmlDocument document(file);
  const XmlElement root = document.Root("showcase");
  root.AllowChildren({"screenshot", "page", "moreGames"});

  Showcase showcase{.MoreGames = ReadStorePage(root.Child("moreGames"))};
  for (const XmlElement& screenshot : root.Children("screenshot")) {
    screenshot.AllowAttributes({"picture"});
    showcase.Screenshots.push_back(screenshot.Text("picture"));
  }
  if (showcase.Screenshots.empty()) root.Fail("at least one <screenshot> is needed");
  // A store without an address does not carry the game, and gets no button.
  for (const XmlElement& page : root.Children("page")) {
    if (page.Has("address")) {
      showcase.Stores.push_back(ReadStorePage(page));
    } else {
      page.AllowAttributes({"store"});
    }
  }
  return showcase;
}

}  // namespace hexfront
