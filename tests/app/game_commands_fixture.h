// The program on the headless screen for tests of its commands: keys and commands go in, the
// modal runs they start are answered by typed text, and the box's message can be read.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../game/test_support.h"
#include "framework/static_text.h"
#include "platform/headless_terminal.h"
#include "support/pump_events.h"
#include "test_chess_app.h"
#include "window/chess_window.h"
#include "window/chess_windows.h"

class GameCommands : public testing::Test {
 protected:
  void Pump() { test_support::PumpEvents(app, terminal, 2); }
  void Keys(std::initializer_list<std::uint16_t> keys) {
    for (std::uint16_t key : keys) terminal.InjectKey(key);
    Pump();
  }
  void Command(std::uint16_t command) {
    app.PutEvent(TEvent::Command(command));
    Pump();
  }
  // When a modal run waits: `look` sees it, then `text` is typed (Enter as \r, Esc as \x1b).
  void WhenAsked(std::string text, std::function<void()> look = nullptr) {
    app.steps.push_back([this, text, look] {
      ASSERT_NE(app.ModalView(), nullptr) << "nothing asked";
      if (look) look();
      terminal.InjectText(text);
    });
  }
  // The same with keys (Alt and a letter answers a question that plain letters do not).
  void WhenAskedKeys(std::vector<std::uint16_t> keys, std::function<void()> look = nullptr) {
    app.steps.push_back([this, keys, look] {
      ASSERT_NE(app.ModalView(), nullptr) << "nothing asked";
      if (look) look();
      for (const std::uint16_t key : keys) terminal.InjectKey(key);
    });
  }
  // The message of the box running now.
  std::string MessageText() const {
    const auto* box = dynamic_cast<const TGroup*>(app.ModalView());
    for (int i = 0; box != nullptr && i < box->Count(); ++i)
      if (const auto* text = dynamic_cast<const TStaticText*>(box->At(i))) return text->GetText();
    return "";
  }
  int WindowCount() const {
    int count = 0;
    for (int n = 1; n <= kMaxChessWindows; ++n) count += ChessWindows[static_cast<std::size_t>(n)] != nullptr;
    return count;
  }

  platform::THeadlessTerminal terminal{80, 25};
  TTestChessApp app{terminal};
};
