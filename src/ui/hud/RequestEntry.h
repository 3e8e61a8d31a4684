#pragma once

#include <functional>
#include <memory>

#include "platform/widgets/Widgets.h"

namespace hexfront {

class Division;
class Game;
struct DiplomaticMessage;

// One row of the requests: an offer from another nation, a division that waits to be placed, or any other
// action. It goes when it has been tapped, or when what it stands for is gone.
class RequestEntry : public View {
public:
  using Action = std::function<void()>;

  explicit RequestEntry(Game& game);

  // A row is linked once, in one of these ways.
  void LinkMessage(const std::shared_ptr<DiplomaticMessage>& message);
  void LinkPlacableDivision(Division& division);
  void LinkClick(std::string_view text, Action action);

  const std::string& Text() const { return label.Text(); }
  const std::shared_ptr<DiplomaticMessage>& LinkedMessage() const { return linkedMessage; }
  Division* LinkedPlacableDiv() const { return linkedPlacableDiv; }

private:
  void OnFrame(float frameTime) override;
  bool HasLostItsSubject() const;
  Image& RevealPicture(std::string_view id);
  void SetDetail(std::string_view text);
  void Click();

  Game& game;
  Label& label = Get<Label>("label");
  std::shared_ptr<DiplomaticMessage> linkedMessage;
  Ref<Division> linkedPlacableDiv;
  bool isDivisionRow = false;
  Action linkedClick;
};

}  // namespace hexfront
