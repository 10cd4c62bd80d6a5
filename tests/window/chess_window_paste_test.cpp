// A paste from the terminal in a Chess Window is dropped: it never plays a move or presses a
// button, as its characters would if they came as keys.
#include <gtest/gtest.h>

#include "chess_window_screen.h"
#include "window/move_panel.h"

namespace {

using chess_window_test::ChessWindowScreen;

TEST_F(ChessWindowScreen, APasteIsDroppedNotPlayedOrPressed) {
  TChessWindow* window = Open();
  // "e2e4" would play a move; Alt-W's letter and Enter could press the focused button.
  terminal.InjectBytes("\x1b[200~e2e4\r\nW\r\x1b[201~");
  Pump();
  EXPECT_EQ(window->Game().Count(), 0);
  EXPECT_EQ(window->Panel()->Typed, "    ");
  EXPECT_FALSE(window->Game().Changed);
  EXPECT_EQ(TProgram::deskTop->Current(), window);
  Press({"e2e4"});
  EXPECT_EQ(window->Game().Count(), 1) << "typing still plays";
}

}  // namespace
