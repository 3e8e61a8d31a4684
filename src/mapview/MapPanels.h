#pragma once

#include <string>

#include "base/Ref.h"

namespace hexfront {

class Province;

// How the map reaches the heads-up display. Every operation does nothing by default, which is how the map
// runs without one.
class MapPanels : public Referable {
public:
  virtual ~MapPanels() = default;

  // While this is true the map ignores taps, drags and zooming.
  virtual bool HasActivePopups() const { return false; }
  virtual bool IsHudShown() const { return true; }

  virtual void ShowProvince(Province&) {}
  virtual void ShowCorps(Province&) {}
  virtual void HideSidemenu() {}
  virtual void MarkCorpsEntriesAsDirty() {}

  // Shows or hides the map-mode panel, and enables or disables the nation panel's menu button with it.
  virtual void SetMapControlsAvailable(bool /*available*/) {}
  virtual void ShowModeTooltip(const std::string& /*text*/) {}

  // Refreshes the missile panel's count.
  virtual void ShowICBMs() {}
  // The last missile has its target: the panel closes, which brings back the political mode.
  virtual void CloseICBMs() {}
};

}  // namespace hexfront
