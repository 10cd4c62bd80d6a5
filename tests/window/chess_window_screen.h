// Screen tests of the Chess Window and the game dialogs: the form toolkit's test application (its
// palette shows application entries 64 and up by their own numbers), steps that run while a modal
// run waits for input, and rows of the screen read back.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "../forms/form_screen.h"
#include "../game/test_support.h"
#include "chess/fen.h"
#include "framework/button.h"
#include "framework/static_text.h"
#include "util/cp437_text.h"
#include "window/board_view.h"
#include "window/chess_window.h"
#include "window/display_mode.h"

namespace chess_window_test {

class ChessWindowScreen : public form_test::FormScreen {
 protected:
  void SetUp() override { InitBoardDisplay(false); }

  // A Chess Window shown on the desktop, with a new game or loading `game`.
  TChessWindow* Open(std::unique_ptr<TGameRecord> game = nullptr) {
    TChessWindow* window = TFormWindow::Show(std::make_unique<TChessWindow>(std::move(game)));
    Pump();
    return window;
  }
  // The window's game made anew from a position given in FEN, shown.
  static void StartFrom(TChessWindow& window, std::string_view fen) {
    const TFenResult start = ParseFen(fen);
    ASSERT_TRUE(start.Ok()) << start.error;
    window.Game().Init("", start.position);
    Show(window);
  }
  static void PlayMoves(TChessWindow& window, std::initializer_list<const char*> moves) {
    for (const char* text : moves) {
      TStoredMove move;
      move.Text = text;
      ASSERT_TRUE(window.Game().PlayMove(move)) << text;
    }
    Show(window);
  }
  // Draws the window and its views anew, for a game changed behind its back.
  static void Show(TChessWindow& window) {
    window.Redraw();
    window.DrawView();
  }

  // The window's command, as a menu item or status key sends it.
  void Command(std::uint16_t command) {
    app.PutEvent(TEvent::Command(command));
    Pump();
  }
  // When a modal view opens: the screen is looked at, then `keys` are typed.
  void WhenAsked(const form_test::Keys& keys, std::function<void()> look = nullptr) {
    Step([this, keys, look] {
      ASSERT_NE(app.ModalView(), nullptr) << "nothing asked";
      if (look) look();
      Type(keys);
    });
  }
  // Queues a step for the next moment a modal run waits for input.
  void Step(std::function<void()> step) { app.steps.push_back(std::move(step)); }
  // Input given inside a step, handled once the step returns.
  void Type(const form_test::Keys& keys) { Inject(keys); }
  // The modal view running now, as a T (nullptr when it is something else).
  template <class T>
  T* Running() const {
    return dynamic_cast<T*>(app.ModalView());
  }

  // Row y of the screen, as CP437 bytes.
  std::string ScreenRow(int y) {
    app.Present();
    return terminal.RowText(y);
  }
  // True when some row of the screen shows `text`.
  bool ScreenShows(std::string_view text) {
    app.Present();
    for (int y = 0; y < terminal.Rows(); ++y)
      if (terminal.RowText(y).find(text) != std::string::npos) return true;
    return false;
  }
  // Every row of a view as the screen shows it (UTF-8), trailing blanks cut.
  std::vector<std::string> Rows(const TView& view) {
    std::vector<std::string> rows;
    for (int y = 0; y < view.size.y; ++y) {
      std::string row = Text(view, y);
      row.erase(row.find_last_not_of(' ') + 1);
      rows.push_back(Cp437ToUtf8(row));
    }
    return rows;
  }
  // A click in the middle of a square of the window's upright board: given, or given and handled.
  void InjectClickSquare(const TChessWindow& window, std::string_view name) {
    const std::uint8_t s = SquareOf(name);
    terminal.ManualClock().Advance(1000);
    const TPoint at = window.Board()->MakeGlobal({5 * (s % 10 - 1) + 1, 2 * (8 - s / 10) + 3});
    terminal.InjectClick(at.x, at.y);
  }
  void ClickSquare(const TChessWindow& window, std::string_view name) {
    InjectClickSquare(window, name);
    Pump();
  }
  // The message of the box running now (its first static text), empty when there is none.
  std::string MessageText() const {
    const auto* box = dynamic_cast<const TGroup*>(app.ModalView());
    for (int i = 0; box != nullptr && i < box->Count(); ++i)
      if (const auto* text = dynamic_cast<const TStaticText*>(box->At(i))) return text->GetText();
    return "";
  }
};

// The buttons of a window in the order they were added.
inline std::vector<TButton*> Buttons(const TGroup& group) {
  std::vector<TButton*> buttons;
  for (int i = 0; i < group.Count(); ++i)
    if (auto* button = dynamic_cast<TButton*>(group.At(i))) buttons.push_back(button);
  return buttons;
}

}  // namespace chess_window_test
