#pragma once

#include "world/Listeners.h"

namespace hexfront {

class Game;

// Passes what the rules have to tell the player on to the popups and panels.
class WorldLink final : public InterfaceListener {
public:
  explicit WorldLink(Game& game) : game(game) {}

  void ShowInfo(const std::string& title, const std::string& content, const Nations& nations) override;
  void ShowInfoLater(const std::string& title, const std::string& content, const Nations& nations) override;
  void EnableHiddenPopups() override;
  void CreateNews(const std::string& content, const Nations& nations) override;
  void CreatePopupAdvice(HelpAdvice& advice, const std::string& title) override;

  void CreatePopupRequest(const Message& message) override;
  void CreateRequestEntry(const Message& message) override;

  void ShowNationPanel() override;
  void UpdateSidePanels() override;
  void ShowCorpsPanelAgain() override;

private:
  Game& game;
};

}  // namespace hexfront
