// A Chess-Window-like test window on the headless screen: a board view and a move panel on one
// game, placed as in the Chess Window, with an owner that plays the moves they report (as the
// Chess Window does) and remembers them. Rows are read back in CP437 or as the screen shows them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chess/fen.h"
#include "chess/position.h"
#include "framework/application.h"
#include "framework/desktop.h"
#include "framework/window.h"
#include "game/game_record.h"
#include "platform/headless_terminal.h"
#include "support/pump_events.h"
#include "util/cp437_text.h"
#include "window/board_view.h"
#include "window/display_mode.h"
#include "window/move_panel.h"
#include "window/window_commands.h"

namespace window_test {

// Where the views lie on the screen: the window covers the desktop (rows 1 to 23), the board
// sits at column 1, row 1 of the window, the panel at column 49, row 1.
inline constexpr TPoint kBoardOrigin{1, 2};
inline constexpr TPoint kPanelOrigin{49, 2};

class TTestWindow : public TWindow {
 public:
  explicit TTestWindow(TGameRecord& game) : TWindow(TRect(0, 0, 80, 23), "Game", 1), game_(game) {
    board = Insert(std::make_unique<TBoardView>(TRect(1, 1, 49, 22), game));
    panel = Insert(std::make_unique<TMovePanel>(TRect(49, 1, 77, 11), game));
  }

  // The move texts reported, in order, and whether each was played.
  std::vector<std::string> entered;
  std::vector<bool> played;
  std::vector<std::uint16_t> unhandledKeys;

  TBoardView* board;
  TMovePanel* panel;

  void HandleEvent(TEvent& event) override {
    TWindow::HandleEvent(event);
    if (event.what == evKeyDown) {
      unhandledKeys.push_back(event.keyDown.keyCode);
    } else if (event.what == evBroadcast &&
               (event.message.command == cmBoardMove || event.message.command == cmTypedMove)) {
      const std::string text = event.message.command == cmTypedMove
                                   ? panel->Typed
                                   : SquareName(board->FromSquare) + SquareName(board->ToSquare);
      Play(text);
      board->Cursor = board->FromSquare = board->ToSquare = 0;
      panel->Typed = "    ";
      ClearEvent(event);
      board->DrawView();
      panel->DrawView();
    }
  }

 private:
  void Play(const std::string& text) {
    TStoredMove move;
    move.Text = text;
    entered.push_back(text);
    played.push_back(game_.PlayMove(move));
  }

  TGameRecord& game_;
};

class WindowScreen : public testing::Test {
 protected:
  void SetUp() override {
    InitBoardDisplay(false);
    app.InitViews();
    window = TProgram::deskTop->Insert(std::make_unique<TTestWindow>(game));
    Pump();
  }

  // Handles injected input until none is left, then shows the screen.
  void Pump() { test_support::PumpEvents(app, terminal, 1); }
  void Keys(std::initializer_list<std::uint16_t> keys) {
    for (std::uint16_t key : keys) terminal.InjectKey(key);
    Pump();
  }
  void Type(std::string_view text) {
    terminal.InjectText(text);
    Pump();
  }
  // A click on cell (x, y) of the board view, long enough after the last one not to be a double click.
  void ClickBoard(int x, int y) {
    terminal.ManualClock().Advance(1000);
    terminal.InjectClick(kBoardOrigin.x + x, kBoardOrigin.y + y);
    Pump();
  }
  // A click in the middle of a square of the upright board.
  void ClickSquare(std::string_view name) {
    const std::uint8_t s = SquareOf(name);
    const int file = s % 10 - 1;
    const int rank = s / 10;
    ClickBoard(5 * file + 1, 2 * (8 - rank) + 3);
  }
  // Shows the game's current state in both views.
  void Redraw() {
    window->board->DrawView();
    window->panel->DrawView();
    app.Present();
  }
  void StartFrom(std::string_view fen) {
    const TFenResult start = ParseFen(fen);
    ASSERT_TRUE(start.Ok()) << start.error;
    game.Init("", start.position);
    Redraw();
  }
  void PlayMoves(std::initializer_list<const char*> moves) {
    for (const char* text : moves) {
      TStoredMove move;
      move.Text = text;
      ASSERT_TRUE(game.PlayMove(move)) << text;
    }
    Redraw();
  }

  // Rows of a view: CP437 bytes, the same as the screen shows them (UTF-8), and attributes.
  std::string Bytes(TPoint origin, int y, int x, int width) {
    return terminal.RowText(origin.y + y)
        .substr(static_cast<std::size_t>(origin.x + x), static_cast<std::size_t>(width));
  }
  std::string Shown(TPoint origin, int y, int x, int width) { return Cp437ToUtf8(Bytes(origin, y, x, width)); }
  std::string Attrs(TPoint origin, int y, int x, int width) {
    return terminal.RowAttributes(origin.y + y)
        .substr(static_cast<std::size_t>(origin.x + x), static_cast<std::size_t>(width));
  }
  std::string BoardRow(int y) { return Shown(kBoardOrigin, y, 0, TBoardView::kWidth); }
  std::string PanelRow(int y) { return Shown(kPanelOrigin, y, 0, TMovePanel::kWidth); }

  platform::THeadlessTerminal terminal{80, 25};
  TGameRecord game;  // outlives the views, which the application destroys
  TApplication app{terminal};
  TTestWindow* window = nullptr;
};

// `count` copies of an attribute, for comparing with rows of attributes.
inline std::string Repeat(std::uint8_t attr, int count) {
  return std::string(static_cast<std::size_t>(count), static_cast<char>(attr));
}

// Attributes of the window's colours 1 and 2 (blue window: light grey and bright white on blue).
inline constexpr std::uint8_t kColor1 = 0x17;
inline constexpr std::uint8_t kColor2 = 0x1F;

}  // namespace window_test
