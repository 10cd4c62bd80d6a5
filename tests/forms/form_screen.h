// A small application on the headless screen for the form toolkit's tests: an application
// palette with the program's form entries, events pumped through the application, keys given
// in a compact notation, and rows of cells read back. Steps queued in `app.steps` run when a
// modal run waits for input; a run that waits for input no test gave fails instead of hanging.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "forms/form_window.h"
#include "forms/text_field.h"
#include "framework/application.h"
#include "framework/desktop.h"
#include "framework/palettes.h"
#include "framework/program.h"
#include "platform/headless_terminal.h"
#include "platform/key_codes.h"
#include "support/idle_steps.h"
#include "support/pump_events.h"

namespace form_test {

using test_support::TInputExhausted;

// Application entries 64 to 128 hold their own number as the attribute, so a test sees which
// entry a colour resolved to.
inline constexpr int kPaletteSize = 128;
inline std::array<std::uint8_t, kPaletteSize> TestPalette() {
  std::array<std::uint8_t, kPaletteSize> palette{};
  const TAppPalette& standard = StandardAppPalette(platform::TColorMode::Color);
  for (int i = 0; i < kPaletteSize; ++i)
    palette[static_cast<std::size_t>(i)] = i < kAppPaletteSize ? standard[static_cast<std::size_t>(i)]
                                                               : static_cast<std::uint8_t>(i + 1);
  return palette;
}

class TFormApp : public test_support::TWithIdleSteps<TApplication> {
 public:
  explicit TFormApp(platform::THeadlessTerminal& terminal) : TWithIdleSteps(terminal) { InitViews(); }

  std::vector<std::uint16_t> commands;  // commands that reached the application unhandled

  TPalette GetPalette() const override { return palette_; }
  void HandleEvent(TEvent& event) override {
    TApplication::HandleEvent(event);
    if (event.what == evCommand) {
      commands.push_back(event.message.command);
      ClearEvent(event);
    }
  }

 private:
  std::array<std::uint8_t, kPaletteSize> palette_ = TestPalette();
};

// One step of typing: a text typed character by character, or one key.
struct K {
  K(const char* text) : codes(Codes(text)) {}  // NOLINT: implicit, so that tables read as typing
  K(std::uint16_t key) : codes{key} {}         // NOLINT
  static std::vector<std::uint16_t> Codes(std::string_view text) {
    std::vector<std::uint16_t> result;
    for (const char c : text) result.push_back(platform::KeyForChar(static_cast<std::uint8_t>(c)));
    return result;
  }
  std::vector<std::uint16_t> codes;
};
using Keys = std::vector<K>;

// The value with '|' where the cursor is ("Sm|ith").
inline std::string WithCursor(const TTextField& field) {
  std::string s = field.Value();
  if (static_cast<int>(s.size()) < field.DataPos()) s.resize(static_cast<std::size_t>(field.DataPos()), ' ');
  s.insert(static_cast<std::size_t>(field.DataPos()), 1, '|');
  return s;
}

class FormScreen : public testing::Test {
 protected:
  void TearDown() override { LastView = nullptr; }

  // A form window 60 x 15 at the top left of the desktop, shown there (modeless).
  TFormWindow* ShowForm(std::unique_ptr<TFormWindow> form = nullptr) {
    if (!form) form = std::make_unique<TFormWindow>(0, 0, 60, 15, "Form", 0);
    TFormWindow* shown = TFormWindow::Show(std::move(form));
    Pump();
    return shown;
  }

  // Handles queued events and injected input until nothing is left, then shows the screen.
  void Pump() { test_support::PumpEvents(app, terminal, 2); }
  void Inject(const Keys& keys) {
    for (const K& k : keys)
      for (const std::uint16_t code : k.codes) terminal.InjectKey(code);
  }
  void Press(const Keys& keys) {
    Inject(keys);
    Pump();
  }
  // A press and release on cell (x, y) of `view`, long after the last click.
  void Click(const TView& view, int x, int y = 0) {
    terminal.ManualClock().Advance(1000);
    const TPoint at = view.MakeGlobal({x, y});
    terminal.InjectClick(at.x, at.y);
    Pump();
  }
  // Press on cell `from` of `view`, move over `over` in turn, release on the last.
  void Drag(const TView& view, int from, std::initializer_list<int> over) {
    terminal.ManualClock().Advance(1000);
    const TPoint start = view.MakeGlobal({from, 0});
    terminal.InjectMouse(platform::TInputKind::MouseDown, start.x, start.y, mbLeftButton);
    TPoint at = start;
    for (const int x : over) {
      at = view.MakeGlobal({x, 0});
      terminal.InjectMouse(platform::TInputKind::MouseMove, at.x, at.y, mbLeftButton);
    }
    terminal.InjectMouse(platform::TInputKind::MouseUp, at.x, at.y, 0);
    Pump();
  }
  std::string Text(const TView& view, int y = 0) {
    app.Present();
    const TPoint at = view.MakeGlobal({0, y});
    return terminal.RowText(at.y).substr(static_cast<std::size_t>(at.x), static_cast<std::size_t>(view.size.x));
  }
  std::string Attributes(const TView& view, int y = 0) {
    app.Present();
    const TPoint at = view.MakeGlobal({0, y});
    return terminal.RowAttributes(at.y).substr(static_cast<std::size_t>(at.x), static_cast<std::size_t>(view.size.x));
  }
  // The terminal cursor's column inside `view`.
  int CursorColumn(const TView& view) {
    app.Present();
    return terminal.CursorX() - view.MakeGlobal({0, 0}).x;
  }

  platform::THeadlessTerminal terminal{80, 25};
  TFormApp app{terminal};
};

// `count` copies of one attribute, as a row of attributes.
inline std::string Attrs(std::uint8_t attr, int count) {
  return std::string(static_cast<std::size_t>(count), static_cast<char>(attr));
}

}  // namespace form_test
