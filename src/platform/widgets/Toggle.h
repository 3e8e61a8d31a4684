#pragma once

#include <functional>
#include <string>

#include "platform/widgets/Button.h"

namespace hexfront {

// A button that is on or off. Of the toggles that share a group within one view or item, one is on.
class Toggle : public Button {
public:
  Toggle(Interface& interface, Attributes& attributes);

  bool IsOn() const { return IsSelected(); }
  // Like a tap, this raises Changed when the state really changes.
  void SetOn(bool value);
  void SetOnSilently(bool value);

  std::function<void()> Changed;

protected:
  void OnClick() override;
  void PaintContent(Painter& painter) override;

private:
  Toggle* RivalThatIsOn();
  void PaintBox(Painter& painter);

  std::string group;
  bool hasBox;
};

}  // namespace hexfront
