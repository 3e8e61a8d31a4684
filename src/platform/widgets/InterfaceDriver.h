#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputInjector.h"
#include "platform/widgets/Widget.h"

namespace hexfront {

// Works the interface as a player does, for tests and tools: it finds what is shown, scrolls it into view and
// touches it through the real input path. Whatever is not shown throws Error.
class InterfaceDriver {
public:
  explicit InterfaceDriver(Interface& interface);

  // The topmost shown widget with that id. A path such as "offers/2/price" goes on inside it; a number
  // names a child, or the entry of a list.
  template <typename T = Widget>
  T& Find(std::string_view path) {
    return Require(path).As<T>();
  }
  bool IsShown(std::string_view path) { return Search(path) != nullptr; }
  // The texts in the widget, or in the whole interface, in the order of drawing.
  std::vector<std::string> Texts(std::string_view path = {});
  // The same as one text, with a blank between them.
  std::string TextOf(std::string_view path);
  // Whether any text on the screen contains these words.
  bool ShowsText(std::string_view words);

  void Tap(std::string_view path) { Tap(Require(path)); }
  void Tap(Widget& widget);
  // The topmost text that reads exactly so.
  void TapText(std::string_view text);
  // Taps a slider's track where it has that value.
  void SlideTo(std::string_view path, float value);
  // Replaces the text of a number field.
  void Type(std::string_view path, std::string_view text);

  InputInjector& Injector() { return injector; }

private:
  Widget* Search(std::string_view path);
  Widget& Require(std::string_view path);
  Widget* SearchStep(Widget& within, std::string_view step);
  void Reveal(Widget& widget);

  Interface& interface;
  InputInjector injector;
};

}  // namespace hexfront
