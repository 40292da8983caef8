/*
 * A HighScoreView for tests: window actions are logged as strings in call order, while the three
 * label setters write into per-place arrays, so tests can read the shown table directly. entryText
 * is what EntryText returns, preset by the test as the typed name, and entryFieldVisible follows
 * ShowEntryField and HideEntryField.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/rules/highscorelist.h"

namespace prism::testing {

class FakeHighScoreView : public HighScoreView {
 public:
  std::vector<std::string> calls;
  std::string entryText;
  // Sized kHighScorePlaces + 1 so places index directly from 1; index 0 stays unused.
  std::string names[kHighScorePlaces + 1];
  std::string levels[kHighScorePlaces + 1];
  std::string scores[kHighScorePlaces + 1];
  bool entryFieldVisible = false;

  void MoveWindow(std::int32_t left, std::int32_t top) override {
    Record("MoveWindow(" + std::to_string(left) + "," + std::to_string(top) + ")");
  }
  // Label setters are not logged, so `calls` holds only actions.
  void SetNameLabel(int place, const std::string& text) override { names[place] = text; }
  void SetLevelLabel(int place, const std::string& text) override { levels[place] = text; }
  void SetScoreLabel(int place, const std::string& text) override { scores[place] = text; }
  void ClearEntryField() override { Record("ClearEntryField"); }
  void ShowEntryField() override {
    Record("ShowEntryField");
    entryFieldVisible = true;
  }
  void HideEntryField() override {
    Record("HideEntryField");
    entryFieldVisible = false;
  }
  void MoveEntryField(int top) override { Record("MoveEntryField(" + std::to_string(top) + ")"); }
  void FocusEntryField() override { Record("FocusEntryField"); }
  std::string EntryText() const override { return entryText; }
  void FocusOKButton() override { Record("FocusOKButton"); }
  void ShowInformation(const std::string& text) override { Record("Information(" + text + ")"); }
  void ShowIoError(const std::string& text) override { Record("IoError(" + text + ")"); }
  void CloseWindow() override { Record("CloseWindow"); }

  std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

 private:
  void Record(std::string call) { calls.push_back(std::move(call)); }
};

}  // namespace prism::testing
