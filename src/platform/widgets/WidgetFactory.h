#pragma once

// Turns blueprints into widgets. This is the one place that knows every element of the layout language.

#include <memory>
#include <string_view>

namespace hexfront {

class Interface;
class Widget;
struct Blueprint;

bool IsWidgetKind(std::string_view kind);

// With everything inside it. A faulty blueprint throws Error.
std::unique_ptr<Widget> MakeWidget(Interface& interface, const Blueprint& blueprint);

}  // namespace hexfront
