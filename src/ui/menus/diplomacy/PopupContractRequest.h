#pragma once

#include <memory>

#include "ui/popups/PopupGeneral.h"

namespace hexfront {

struct DiplomaticMessage;

// Asks the player to accept or decline one offer or invitation. It closes by itself once there is nothing
// left to answer.
class PopupContractRequest final : public PopupGeneral {
public:
  explicit PopupContractRequest(Game& game);

  void Show(const std::shared_ptr<DiplomaticMessage>& message);

private:
  void OnFrame(float frameTime) override;
  bool IsOpen() const;

  void Accept_Click();
  void Decline_Click();

  std::shared_ptr<DiplomaticMessage> request;
  Toggle& toggleAutoAccept = Get<Toggle>("auto-accept");
};

}  // namespace hexfront
