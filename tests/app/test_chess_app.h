// The program's application on the headless screen, with steps that run one at a time when it
// idles with no input left: how a test reads the screen while a modal run (a menu, a dialog, the
// help window) waits for its next key, and then gives the key that goes on.
#pragma once

#include <deque>
#include <functional>
#include <stdexcept>
#include <utility>

#include "app/chess_app.h"
#include "platform/headless_terminal.h"

class TTestChessApp : public TChessApp {
 public:
  explicit TTestChessApp(platform::THeadlessTerminal& terminal) : TChessApp(terminal), terminal_(terminal) {}
  std::deque<std::function<void()>> steps;

  // A modal run that waits for input no step gives fails the test instead of hanging it.
  void Idle() override {
    TChessApp::Idle();
    if (terminal_.PendingInputs() != 0) return;
    if (!steps.empty()) {
      auto step = std::move(steps.front());
      steps.pop_front();
      idles_ = 0;
      step();
    } else if (ModalView() != nullptr && ++idles_ > 1000) {
      throw std::runtime_error("a modal run waited for input that the test did not give");
    }
  }

 private:
  platform::THeadlessTerminal& terminal_;
  int idles_ = 0;
};
