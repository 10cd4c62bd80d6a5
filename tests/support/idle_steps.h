// Steps that a screen test queues for the moments when its application idles with no input left:
// how a test reads the screen while a modal run (a menu, a dialog) waits for its next key, and
// then gives the key that goes on. A modal run that waits for input no step gives fails the test
// with TInputExhausted instead of hanging it.
#pragma once

#include <deque>
#include <functional>
#include <stdexcept>
#include <utility>

#include "framework/event.h"
#include "platform/headless_terminal.h"

namespace test_support {

struct TInputExhausted : std::runtime_error {
  TInputExhausted() : std::runtime_error("a modal run waited for input that the test did not give") {}
};

// An application (TApplication, or the program's own) that runs `steps` one at a time.
template <class TAppBase>
class TWithIdleSteps : public TAppBase {
 public:
  explicit TWithIdleSteps(platform::THeadlessTerminal& terminal) : TAppBase(terminal), terminal_(terminal) {}

  std::deque<std::function<void()>> steps;

  void GetEvent(TEvent& event) override {
    TAppBase::GetEvent(event);
    if (event.what != evNothing) idles_ = 0;
  }
  void Idle() override {
    TAppBase::Idle();
    if (terminal_.PendingInputs() != 0) return;
    if (!steps.empty()) {
      auto step = std::move(steps.front());
      steps.pop_front();
      idles_ = 0;
      step();
    } else if (this->ModalView() != nullptr && ++idles_ > 1000) {
      throw TInputExhausted();
    }
  }

 private:
  platform::THeadlessTerminal& terminal_;
  int idles_ = 0;
};

}  // namespace test_support
