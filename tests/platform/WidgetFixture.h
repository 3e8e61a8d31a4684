/*
 * Gives widget tests a temporary layout folder, a headless application and simulated input. Open
 * saves the XML, builds a view from it and runs one frame, so the caller gets a view that is
 * already laid out.
 */
#pragma once

#include <string_view>

#include <gtest/gtest.h>

#include "base/Files.h"
#include "platform/widgets/Interface.h"
#include "platform/widgets/InterfaceDriver.h"
#include "platform/widgets/Widgets.h"
#include "platform/window/Application.h"
#include "support/TemporaryFolder.h"

namespace hexfront {

// An interface on a headless screen, whose layouts are written in the tests.
class WidgetFixture : public testing::Test {
protected:
  void WriteLayout(const std::string& name, std::string_view xml) {
    std::filesystem::create_directories(folder / "components");
    WriteFileSafely(folder / (name + ".xml"), xml);
  }

  View& Open(std::string_view xml) {
    // A fresh number for each call keeps every layout in a file of its own.
    const std::string name = "layout" + std::to_string(++layoutCount);
    WriteLayout(name, xml);
    View& view = interface.Create<View>(interface, name);
    application.Step();
    return view;
  }

  // Declared first because the members below read from its path; it is also destroyed last.
  TemporaryFolder folder;
  Application application{Headless{1280, 720, folder.Path()}};
  Interface& interface = application.Root().Create<Interface>(application, folder.Path());
  InterfaceDriver driver{interface};
  InputInjector& hand = driver.Injector();
  int layoutCount = 0;
};

}  // namespace hexfront
