// A test program for trying the board view and the move panel by eye on the real terminal: a
// game window with both views, playing the moves they report. Ins changes the display mode, F9
// turns the board, Home and End go to the start and the end of the game, Alt-X ends it. Started
// in the build folder it finds TEXTGRX.VMG there.
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "framework/application.h"
#include "framework/desktop.h"
#include "framework/message_box.h"
#include "framework/window.h"
#include "game/game_record.h"
#include "platform/ncurses_terminal.h"
#include "window/board_view.h"
#include "window/display_mode.h"
#include "window/move_panel.h"
#include "window/screen_glyphs.h"
#include "window/window_commands.h"

namespace {

class TGameWindow : public TWindow {
 public:
  explicit TGameWindow(TGameRecord& game) : TWindow(TRect(0, 0, 80, 23), "Board and move panel", 1), game_(game) {
    board_ = Insert(std::make_unique<TBoardView>(TRect(1, 1, 49, 22), game));
    panel_ = Insert(std::make_unique<TMovePanel>(TRect(49, 1, 77, 11), game));
  }

  void HandleEvent(TEvent& event) override {
    TWindow::HandleEvent(event);
    if (event.what == evKeyDown) {
      if (!HandleKey(event.keyDown.keyCode)) return;
    } else if (event.what == evBroadcast &&
               (event.message.command == cmBoardMove || event.message.command == cmTypedMove)) {
      TryMove(event.message.command);
    } else {
      return;
    }
    ClearEvent(event);
    board_->DrawView();
    panel_->DrawView();
  }

 private:
  bool HandleKey(std::uint16_t key) {
    switch (key) {
      case kbIns: board_->CycleDisplayMode(); return true;
      case kbF9: game_.Format.InvertDiagrams = !game_.Format.InvertDiagrams; return true;
      case kbHome: game_.GoToStart(); return true;
      case kbEnd: game_.GoToEnd(); return true;
      default: return false;
    }
  }

  void TryMove(std::uint16_t command) {
    const std::string text = command == cmTypedMove ? panel_->Typed
                                                    : SquareName(board_->FromSquare) + SquareName(board_->ToSquare);
    TStoredMove move;
    move.Text = text;
    if (!game_.PlayMove(move)) MessageBox(text + " is not a legal move in this position.", mfError | mfOKButton);
    board_->Cursor = board_->FromSquare = board_->ToSquare = 0;
    panel_->Typed = "    ";
  }

  TGameRecord& game_;
  TBoardView* board_;
  TMovePanel* panel_;
};

}  // namespace

int main() {
  try {
    platform::TNcursesTerminal terminal;
    InitBoardDisplay(InitScreenGlyphs(terminal, ""));
    TGameRecord game;
    TApplication app(terminal);
    app.InitViews();
    TProgram::deskTop->Insert(std::make_unique<TGameWindow>(game));
    app.Run();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "board_on_terminal: %s\n", error.what());
    return 1;
  }
  return 0;
}
