/*
 * Collects in lists what a world reports to its interface, so that a test can inspect it
 * afterwards; popups meant for later wait in a list of their own until they are enabled.
 */
#pragma once

#include <string>
#include <vector>

#include "world/HelpAdvice.h"
#include "world/Listeners.h"

namespace hexfront {

// Stands in for the interface, and keeps what a world tells the player. A popup reads "title: text".
struct RecordingInterface : InterfaceListener {
  void ShowInfo(const std::string& title, const std::string& content, const Nations&) override {
    Popups.push_back(title + ": " + content);
  }
  void ShowInfoLater(const std::string& title, const std::string& content, const Nations&) override {
    HiddenPopups.push_back(title + ": " + content);
  }
  void EnableHiddenPopups() override {
    // Hidden popups go behind those already shown, in their own order. Clearing the list keeps a
    // second call from adding them twice.
    Popups.insert(Popups.end(), HiddenPopups.begin(), HiddenPopups.end());
    HiddenPopups.clear();
  }
  // Keeps a copy, so later changes to the advice do not show here.
  void CreatePopupAdvice(HelpAdvice& advice, const std::string&) override { Advices.push_back(advice); }
  void CreateNews(const std::string& content, const Nations&) override { News.push_back(content); }
  void CreatePopupRequest(const Message& message) override { RequestPopups.push_back(message); }

  std::vector<std::string> Popups;
  std::vector<std::string> HiddenPopups;
  std::vector<std::string> News;
  std::vector<HelpAdvice> Advices;
  std::vector<Message> RequestPopups;
};

}  // namespace hexfront
