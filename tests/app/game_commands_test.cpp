/*
 * Drives the application on a headless screen and checks opening, undo, redo and quitting across
 * its chess windows. A test first queues the answers to the coming dialogs with WhenAsked or
 * WhenAskedKeys, then sends the keys or the command that brings them up; the order matters,
 * because a modal run holds the caller until a queued step has ended it. An empty app.steps
 * afterwards shows that the expected questions were asked. Windows are looked up in the
 * ChessWindows slots, numbered from 1.
 */
#include "app/game_commands.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "../game/test_support.h"
#include "app/chess_app.h"
#include "app/help_contexts.h"
#include "camera/camera_commands.h"
#include "camera_window/camera_window.h"
#include "forms/choice_box.h"
#include "framework/desktop.h"
#include "framework/file_dialog.h"
#include "framework/menu_view.h"
#include "framework/static_text.h"
#include "game/game_file.h"
#include "game_commands_fixture.h"
#include "platform/headless_terminal.h"
#include "support/pump_events.h"
#include "window/chess_window.h"
#include "window/chess_windows.h"
#include "window/window_commands.h"

namespace {

using test_support::TTempDir;

TEST_F(GameCommands, F4OpensNewGamesUntilFourAndTheFullDesktopIsReported) {
  Keys({kbF4});
  ASSERT_NE(ChessWindows[1], nullptr);
  EXPECT_EQ(ChessWindows[1]->title, "New Game");
  EXPECT_EQ(app.deskTop->Current(), ChessWindows[1]);
  EXPECT_EQ(app.CurrentHelpCtx(), hcChessWindow);
  // This makes five F4 in all. With four windows open the commands are disabled, so the last key
  // opens nothing and brings up no message.
  Keys({kbF4, kbF4, kbF4, kbF4});
  EXPECT_EQ(WindowCount(), 4);
  EXPECT_FALSE(TView::CommandEnabled(cmNew));
  EXPECT_FALSE(TView::CommandEnabled(cmOpen));
  EXPECT_EQ(app.deskTop->Current(), ChessWindows[4]);
  EXPECT_TRUE(app.steps.empty());  // the fifth F4 asked nothing

  // A command that comes anyway is answered with the message.
  for (std::uint16_t command : {cmNew, cmOpen}) {
    WhenAsked("\r", [this] { EXPECT_EQ(MessageText(), "The DeskTop already has four Chess Windows, and is full."); });
    Command(command);
    EXPECT_TRUE(app.steps.empty());
    EXPECT_EQ(WindowCount(), 4);
  }
}

TEST_F(GameCommands, UndoAndRedoItemsNameTheChangeOfTheGameInFrontAndTheKeysMakeIt) {
  // Gives the item's menu text, with the tildes around its hot letter, and adds " (greyed)" while
  // its command is disabled.
  const auto item = [](std::uint16_t command) {
    const TMenuItem* found = FindMenuItem(*TProgram::menuBar->Menu(), command);
    return found != nullptr ? found->name + (TView::CommandEnabled(command) ? "" : " (greyed)") : "none";
  };
  EXPECT_EQ(item(cmUndoEdit), "~U~ndo (greyed)");
  EXPECT_EQ(item(cmRedoEdit), "Re~d~o (greyed)");
  Keys({kbF4});
  TChessWindow* first = ChessWindows[1];
  terminal.InjectText("e2e4");
  Pump();
  ASSERT_EQ(first->Game().Count(), 1);
  EXPECT_EQ(item(cmUndoEdit), "~U~ndo move e4");
  EXPECT_EQ(item(cmRedoEdit), "Re~d~o (greyed)");

  // The menu shows them at the end of the Game menu, with their keys.
  std::string shown;
  // The open menu is modal, so its screen has to be read from inside the run: the step paints it
  // with Present, copies the rows, and types Esc twice to let Keys return.
  app.steps.push_back([&] {
    app.Present();
    for (int y = 0; y < terminal.Rows(); ++y) shown += terminal.RowText(y) + "\n";
    terminal.InjectKey(kbEsc);
    terminal.InjectKey(kbEsc);
  });
  Keys({kbAltG});
  EXPECT_NE(shown.find("Undo move e4  Ctrl-Z"), std::string::npos) << shown;
  EXPECT_NE(shown.find("Redo          Ctrl-Y"), std::string::npos) << shown;

  Keys({kbCtrlZ});
  EXPECT_EQ(first->Game().Count(), 0);
  EXPECT_EQ(item(cmUndoEdit), "~U~ndo (greyed)");
  EXPECT_EQ(item(cmRedoEdit), "Re~d~o move e4");
  Keys({kbCtrlY});
  EXPECT_EQ(first->Game().Count(), 1);
  Keys({kbAltBack});
  EXPECT_EQ(first->Game().Count(), 0);

  // Each window has its own changes; the camera has none.
  Keys({kbF4});
  // The new window in front has nothing to redo, although e4 still waits in window 1; Alt-1 brings
  // that window and its item text back.
  EXPECT_EQ(item(cmRedoEdit), "Re~d~o (greyed)");
  Keys({kbAlt1});
  EXPECT_EQ(item(cmRedoEdit), "Re~d~o move e4");
  Command(cmShowCamera);
  EXPECT_EQ(item(cmRedoEdit), "Re~d~o (greyed)");
  // With the camera in front the key must not reach the game behind it, whose undone e4 could
  // still be redone.
  Keys({kbCtrlY});
  EXPECT_EQ(first->Game().Count(), 0);
}

TEST_F(GameCommands, QuitAsksEachWindowInTurnAndACancelKeepsTheProgramRunning) {
  Keys({kbF4, kbF4, kbF4});
  ChessWindows[2]->Game().Changed = true;
  WhenAsked("\x1b", [this] { EXPECT_EQ(MessageText(), "Game 2 : New Game\rChanges made since last Save..."); });
  Keys({kbAltX});
  EXPECT_TRUE(app.steps.empty());
  EXPECT_EQ(app.EndState(), 0);  // still running
  // Window 1 had no changes and closed without a question. The Esc stops the round at window 2, so
  // window 3 is not reached.
  EXPECT_EQ(ChessWindows[1], nullptr);
  EXPECT_NE(ChessWindows[3], nullptr);
  ASSERT_NE(ChessWindows[2], nullptr);
  EXPECT_EQ(app.deskTop->Current(), ChessWindows[2]);  // the game asked about came to the front

  WhenAskedKeys({platform::KeyForChar('c'), kbAltC});  // a plain C is no answer; ~C~lose without saving
  Keys({kbAltX});
  EXPECT_EQ(WindowCount(), 0);
  EXPECT_EQ(app.EndState(), cmQuit);
}

TEST_F(GameCommands, QuitAsksAboutAnUnsavedFilmFirst) {
  NewGame();
  Pump();
  Keys({kbF9});  // a photo: the hidden camera's film has changes
  ASSERT_TRUE(app.Camera()->Film().Changed);

  WhenAskedKeys({kbAltC}, [this] {                                                 // ~C~ancel
    EXPECT_EQ(MessageText(), "Film : New Film\rChanges made since last Save...");  // the question names it
    EXPECT_TRUE((app.Camera()->state & sfVisible) != 0);  // the camera shows what is asked about
  });
  Keys({kbAltX});
  EXPECT_TRUE(app.steps.empty());
  EXPECT_NE(app.EndState(), cmQuit);
  // The game has no changes, so it would have closed unasked had the windows come before the film.
  EXPECT_EQ(WindowCount(), 1);  // a Cancel at the film leaves the games open

  WhenAskedKeys({kbAltP});  // ~P~roceed without saving; the unchanged game closes without a question
  Keys({kbAltX});
  EXPECT_TRUE(app.steps.empty());
  EXPECT_EQ(WindowCount(), 0);
  EXPECT_EQ(app.EndState(), cmQuit);
}

TEST_F(GameCommands, OpenGameLoadsAFileAndReportsOneThatIsMissing) {
  TTempDir dir;
  TGameRecord saved(dir / "CLUB.VM5", StartPosition());
  TStoredMove e4;
  e4.Text = "e2e4";
  ASSERT_TRUE(saved.PlayMove(e4));
  ASSERT_TRUE(SaveGame(saved).Ok());

  // Two answers are queued for one F3: the first goes into the file dialog, the second closes the
  // message box that follows.
  WhenAsked(dir / "NONE.VM5\r", [this] {
    auto* dialog = dynamic_cast<TFileDialog*>(app.ModalView());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->title, "Select a Game File");
    EXPECT_EQ(dialog->helpCtx, hcSelectGameFile);
  });
  WhenAsked("\r", [&] {
    EXPECT_NE(dynamic_cast<TChoiceForm*>(app.ModalView()), nullptr);
    EXPECT_EQ(MessageText(), "File " + dir / "NONE.VM5" + " not found...");
  });
  Keys({kbF3});
  EXPECT_TRUE(app.steps.empty());
  EXPECT_EQ(WindowCount(), 0);

  // A FIFO is there, but is no file.
  ASSERT_EQ(::mkfifo((dir / "PIPE.VM5").c_str(), 0600), 0);
  WhenAsked(dir / "PIPE.VM5\r");
  WhenAsked("\r", [&] { EXPECT_EQ(MessageText(), dir / "PIPE.VM5" + " is a FIFO, not a regular file"); });
  Keys({kbF3});
  EXPECT_TRUE(app.steps.empty());
  EXPECT_EQ(WindowCount(), 0);

  // The name is typed without an extension; the title below shows that .VM5 was added.
  WhenAsked(dir / "CLUB\r");
  Keys({kbF3});
  ASSERT_NE(ChessWindows[1], nullptr);
  EXPECT_EQ(ChessWindows[1]->title, dir / "CLUB.VM5");
  EXPECT_EQ(ChessWindows[1]->Game().Count(), 1);
  EXPECT_FALSE(ChessWindows[1]->Game().Changed);

  WhenAsked("\x1b");  // a cancelled file dialog opens nothing
  Keys({kbF3});
  EXPECT_EQ(WindowCount(), 1);
}

TEST_F(GameCommands, OpenGameOfACutFileOpensWhatWasReadAndSaysSo) {
  TTempDir dir;
  TGameRecord saved(dir / "CUT.VM5", StartPosition());
  for (const char* text : {"e2e4", "e7e5", "g1f3"}) {
    TStoredMove move;
    move.Text = text;
    ASSERT_TRUE(saved.PlayMove(move));
  }
  ASSERT_TRUE(SaveGame(saved).Ok());
  // The cut keeps two whole moves of 42 bytes and 20 bytes of the third, 104 bytes after the
  // header, so two of the three moves can be read.
  std::filesystem::resize_file(dir / "CUT.VM5", kGameHeaderSize + 2 * 42 + 20);

  WhenAsked(dir / "CUT.VM5\r");
  // The loading runs between the file dialog and the box: wait for the box.
  std::string message;
  int tries = 0;
  // A plain WhenAsked asserts that a modal view is there and would fail if it ran during the
  // loading. This step puts itself back at the front of the queue until window 1 and a message
  // both exist, and gives up waiting after 1000 tries. It refers to the locals here, so it must
  // run before the test returns.
  std::function<void()> answerTheBox = [&] {
    if ((ChessWindows[1] == nullptr || MessageText().empty()) && ++tries < 1000)
      return app.steps.push_front(answerTheBox);
    message = MessageText();
    terminal.InjectText("\r");
  };
  app.steps.push_back(answerTheBox);
  Keys({kbF3});
  EXPECT_EQ(message, "Game File : " + dir / "CUT.VM5" +
                         "\rOnly part of the game could be read: 2 moves; reading stopped at byte 348");
  EXPECT_TRUE(app.steps.empty());
  ASSERT_NE(ChessWindows[1], nullptr);
  EXPECT_EQ(ChessWindows[1]->Game().Count(), 2);
  // The missing third move does not count as a change to the game.
  EXPECT_FALSE(ChessWindows[1]->Game().Changed);
}

}  // namespace
