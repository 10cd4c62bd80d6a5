// A small application on the headless screen for tests of the framework core: events pumped
// through the application, screen rows read back, and a guard that turns a modal run waiting for
// input that never comes into a test failure instead of a hang.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/application.h"
#include "framework/desktop.h"
#include "framework/menu_view.h"
#include "framework/palettes.h"
#include "framework/program.h"
#include "framework/status_line.h"
#include "platform/headless_terminal.h"
#include "support/idle_steps.h"
#include "support/pump_events.h"

namespace core_test {

using test_support::TInputExhausted;

// A status line whose hints a test gives.
class THintLine : public TStatusLine {
 public:
  THintLine(const TRect& bounds, std::vector<TStatusDef> defs, const std::function<std::string(std::uint16_t)>& hint)
      : TStatusLine(bounds, std::move(defs)), hint_(hint) {}
  std::string Hint(std::uint16_t context) override { return hint_ ? hint_(context) : std::string(); }

 private:
  const std::function<std::string(std::uint16_t)>& hint_;  // the application's, which tests may change
};

class TCoreApp : public test_support::TWithIdleSteps<TApplication> {
 public:
  using TWithIdleSteps::TWithIdleSteps;

  std::vector<std::uint16_t> commands;                // commands that reached the application unhandled
  std::optional<TMenu> menu;                          // the menu bar's menu (default: none)
  std::optional<std::vector<TStatusDef>> statusDefs;  // the status line (default: the program's)
  std::function<std::string(std::uint16_t)> hint;     // the status line's hints

  std::unique_ptr<TMenuBar> InitMenuBar(const TRect& bounds) override {
    return menu ? std::make_unique<TMenuBar>(bounds, *menu) : TApplication::InitMenuBar(bounds);
  }
  std::unique_ptr<TStatusLine> InitStatusLine(const TRect& bounds) override {
    if (!statusDefs) return TApplication::InitStatusLine(bounds);
    return std::make_unique<THintLine>(bounds, *statusDefs, hint);
  }

  void HandleEvent(TEvent& event) override {
    TApplication::HandleEvent(event);
    if (event.what == evCommand) {
      commands.push_back(event.message.command);
      ClearEvent(event);
    }
  }
};

// The attribute of an entry of the standard colour palette.
inline std::uint8_t AppAttr(int entry) {
  return StandardAppPalette(platform::TColorMode::Color)[static_cast<std::size_t>(entry - 1)];
}
inline std::string Repeat(std::uint8_t attr, int count) {
  return std::string(static_cast<std::size_t>(count), static_cast<char>(attr));
}

class CoreScreen : public testing::Test {
 protected:
  // Fixtures set up the application's menu and status line here; the views are made afterwards.
  virtual void Configure() {}
  void SetUp() override {
    Configure();
    app.InitViews();
    Pump();
  }

  // Handles queued events and injected input until nothing is left, then shows the screen.
  void Pump() { test_support::PumpEvents(app, terminal, 2); }
  void Key(std::uint16_t keyCode, std::uint8_t shift = 0) {
    terminal.InjectKey(keyCode, shift);
    Pump();
  }
  // A press and release on screen cell (x, y), long enough after the last one not to be a double click.
  void Click(int x, int y) {
    terminal.ManualClock().Advance(1000);
    terminal.InjectClick(x, y);
    Pump();
  }
  // Press at `from`, move to `to`, release there.
  void Drag(TPoint from, TPoint to) {
    terminal.ManualClock().Advance(1000);
    terminal.InjectMouse(platform::TInputKind::MouseDown, from.x, from.y, mbLeftButton);
    terminal.InjectMouse(platform::TInputKind::MouseMove, to.x, to.y, mbLeftButton);
    terminal.InjectMouse(platform::TInputKind::MouseUp, to.x, to.y, 0);
    Pump();
  }
  std::string Row(int y, int x = 0, int width = 80) {
    app.Present();
    return terminal.RowText(y).substr(static_cast<std::size_t>(x), static_cast<std::size_t>(width));
  }
  std::string Attrs(int y, int x = 0, int width = 80) {
    app.Present();
    return terminal.RowAttributes(y).substr(static_cast<std::size_t>(x), static_cast<std::size_t>(width));
  }

  platform::THeadlessTerminal terminal{80, 25};
  TCoreApp app{terminal};
};

}  // namespace core_test
