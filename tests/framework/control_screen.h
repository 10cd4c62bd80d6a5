// A small application on the headless screen for testing controls: a dialog on the desktop,
// events pumped through the application, and the dialog's rows of cells read back.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/application.h"
#include "framework/desktop.h"
#include "framework/dialog.h"
#include "framework/palettes.h"
#include "framework/program.h"
#include "platform/headless_terminal.h"
#include "support/pump_events.h"

namespace control_test {

// Records the commands that reach it unhandled, and runs a test's step at the next idle moment
// (when every queued event and injected input has been handled), which is how a test looks at a
// modal dialog while it runs.
class TTestApp : public TApplication {
 public:
  explicit TTestApp(platform::TTerminal& terminal) : TApplication(terminal) { InitViews(); }

  std::vector<std::uint16_t> commands;
  std::function<void()> atIdle;

  void HandleEvent(TEvent& event) override {
    TApplication::HandleEvent(event);
    if (event.what == evCommand) {
      commands.push_back(event.message.command);
      ClearEvent(event);
    }
  }
  void Idle() override {
    TApplication::Idle();
    if (atIdle) {
      auto step = std::move(atIdle);
      atIdle = nullptr;
      step();
    }
  }
};

// The attribute of a colour of the gray dialog palette.
inline std::uint8_t DialogAttr(int dialogColor) {
  return StandardAppPalette(platform::TColorMode::Color)[static_cast<std::size_t>(cpGrayDialog[dialogColor - 1] - 1)];
}

// `count` copies of one attribute, as a row of attributes.
inline std::string Attrs(std::uint8_t attr, int count) {
  return std::string(static_cast<std::size_t>(count), static_cast<char>(attr));
}

class ControlScreen : public testing::Test {
 protected:
  // A dialog at (10, 5) on the desktop, 40 x 12, inserted and active.
  ControlScreen() { dialog = TProgram::deskTop->Insert(std::make_unique<TDialog>(TRect(10, 5, 50, 17), "Test")); }

  template <class T>
  T* Add(std::unique_ptr<T> view) {
    T* p = dialog->Insert(std::move(view));
    return p;
  }

  // Handles queued events and injected input until nothing is left, then shows the screen.
  void Pump() { test_support::PumpEvents(app, terminal, 1); }
  void Key(std::uint16_t keyCode, std::uint8_t shift = 0) {
    terminal.InjectKey(keyCode, shift);
    Pump();
  }
  void Type(std::string_view text) {
    terminal.InjectText(text);
    Pump();
  }
  // A click on cell (x, y) of `view`, long enough after the last one not to make a double click.
  void Click(const TView& view, int x, int y) {
    terminal.ManualClock().Advance(1000);
    const TPoint at = view.MakeGlobal({x, y});
    terminal.InjectClick(at.x, at.y);
    Pump();
  }
  void DoubleClick(const TView& view, int x, int y) {
    Click(view, x, y);
    const TPoint at = view.MakeGlobal({x, y});
    terminal.InjectClick(at.x, at.y);
    Pump();
  }

  // Columns [x, x + width) of row y of `view`, as text and as attributes.
  std::string Text(const TView& view, int y, int x = 0, int width = -1) {
    app.Present();
    const TPoint at = view.MakeGlobal({x, y});
    const int w = width < 0 ? view.size.x - x : width;
    return terminal.RowText(at.y).substr(static_cast<std::size_t>(at.x), static_cast<std::size_t>(w));
  }
  std::string Attributes(const TView& view, int y, int x = 0, int width = -1) {
    app.Present();
    const TPoint at = view.MakeGlobal({x, y});
    const int w = width < 0 ? view.size.x - x : width;
    return terminal.RowAttributes(at.y).substr(static_cast<std::size_t>(at.x), static_cast<std::size_t>(w));
  }

  platform::THeadlessTerminal terminal{80, 25};
  TTestApp app{terminal};
  TDialog* dialog = nullptr;
};

}  // namespace control_test
