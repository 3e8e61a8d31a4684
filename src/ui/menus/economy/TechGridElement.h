#pragma once

#include "platform/widgets/Widgets.h"

namespace hexfront {

class Technology;

// One cell of the research menu: a technology's picture on its colour, with its level and its progress.
class TechGridElement final : public View {
public:
  TechGridElement(Interface& interface, const Technology& technology, std::function<void()> clicked);

  // The cell is outlined if it shows the selected technology, and marked if that one still waits for it.
  void UpdateData(const Technology* selected);

private:
  Color MainColor() const;
  void ShowProgress();
  bool IsAwaitedBy(const Technology& other) const;

  const Technology& linkedTechnology;
};

}  // namespace hexfront
