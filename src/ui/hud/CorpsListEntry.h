#pragma once

#include <functional>

#include "platform/widgets/Widgets.h"

namespace hexfront {

class Corps;

// One row of the corps tab: a corps' divisions, organisation and state. It destroys itself when the corps is
// gone.
class CorpsListEntry : public View {
public:
  CorpsListEntry(Interface& interface, Corps& corps, std::function<void(Corps&)> clicked);

  // The row is filled again in its next frame.
  void MarkAsDirty() { dirty = true; }

private:
  void OnFrame(float frameTime) override;
  void Refresh();
  void ListDivisions(const Corps& corps);

  Button& button = Content().As<Button>();
  Widget& divisionList = Get("divisions");
  Ref<Corps> linkedCorps;
  bool dirty = false;
};

}  // namespace hexfront
