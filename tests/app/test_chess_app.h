// The program's application on the headless screen, with steps that run one at a time when it
// idles with no input left: how a test reads the screen while a modal run (a menu, a dialog, the
// help window) waits for its next key, and then gives the key that goes on.
#pragma once

#include <deque>
#include <functional>
#include <utility>

#include "app/chess_app.h"
#include "platform/headless_terminal.h"

class TTestChessApp : public TChessApp {
 public:
  explicit TTestChessApp(platform::THeadlessTerminal& terminal) : TChessApp(terminal), terminal_(terminal) {}
  std::deque<std::function<void()>> steps;

  void Idle() override {
    TChessApp::Idle();
    if (terminal_.PendingInputs() != 0 || steps.empty()) return;
    auto step = std::move(steps.front());
    steps.pop_front();
    step();
  }

 private:
  platform::THeadlessTerminal& terminal_;
};
