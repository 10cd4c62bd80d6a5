/*
 * Drives a chess window on a test desktop with keys, clicks and commands, then compares the game
 * record, the cells on the screen and the files on disk with what the input should have led to. A
 * modal box holds up the call that opens it, so a test queues its answer with WhenAsked first and
 * sends the input that raises the box afterwards. The queued answers wait in app.steps, and
 * finding that list empty at the end shows that the expected boxes came up. Tests on the game
 * alone use the first fixture; those that read or write game files use a second one built on it,
 * which adds a temporary folder.
 */
#include "window/chess_window.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <filesystem>
#include <string>
#include <vector>

#include "chess_window_screen.h"
#include "forms/choice_box.h"
#include "framework/desktop.h"
#include "framework/dialog.h"
#include "framework/file_dialog.h"
#include "game/game_file.h"
#include "support/test_games.h"
#include "util/error_text.h"
#include "window/board_view.h"
#include "window/chess_windows.h"
#include "window/game_dialogs.h"
#include "window/game_file_errors.h"
#include "window/move_panel.h"
#include "window/promotion_dialog.h"
#include "window/window_commands.h"

namespace {

using chess_window_test::Buttons;
using chess_window_test::ChessWindowScreen;
using form_test::Keys;
using test_support::ReadBytes;
using test_support::TTempDir;

// Opens window 1 with a new game for each test. FrameBottom reads screen cells at the window's
// place, so with another window of the same size on top it returns that window's frame.
class ChessWindow : public ChessWindowScreen {
 protected:
  // GoogleTest builds a new fixture object for each test and calls this before the body, so no
  // moves, results or names carry over from one test to the next.
  void SetUp() override {
    ChessWindowScreen::SetUp();
    window = Open();
  }
  // The bottom row of the window's frame.
  std::string FrameBottom() { return Cp437ToUtf8(Text(*window, TChessWindow::kHeight - 1).substr(0, 14)); }

  // Not owned here: closing the window ends its life. Tests that close it look at ChessWindows[1]
  // afterwards and leave this pointer alone.
  TChessWindow* window = nullptr;
};

// Pins the layout in cells. Right and bottom edges are exclusive: the board ends at column 49 and
// the panel starts there, so the two touch without overlapping.
TEST_F(ChessWindow, CoversTheDesktopWithBoardPanelAndTenButtonsInTabOrder) {
  EXPECT_EQ(window->GetBounds(), TRect(0, 0, 80, 23));
  EXPECT_EQ(window->number, 1);
  EXPECT_EQ(window->title, "New Game");
  EXPECT_EQ(window->helpCtx, hcChessWindow);
  EXPECT_EQ(window->flags, wfMove | wfClose);
  EXPECT_EQ(window->Board()->GetBounds(), TRect(1, 1, 49, 22));
  EXPECT_EQ(window->Panel()->GetBounds(), TRect(49, 1, 77, 11));
  EXPECT_EQ(ChessWindows[1], window);

  struct TExpected {
    int x, y;
    const char* label;
    std::uint16_t command;
  };
  // The order matters, as the loop below compares by index: the left column from top to bottom,
  // then the right one. Other tests pick buttons by these indexes, for example 3 for forward, 7
  // for the repetition draw and 8 for reverse. A letter between tildes is the button's hot key,
  // and the repetition button has none.
  const TExpected expected[] = {
      {50, 12, "W ~R~esigns", cmWhiteResigns},    {50, 14, "White ~T~-L", cmWhiteLostOnTime},
      {50, 16, "~D~rw Agree", cmDrawAgreed},      {50, 18, ">> F~W~D >>", cmForward},
      {50, 20, "Add ~N~otes", cmAddNotes},        {63, 12, "~B~ Resigns", cmBlackResigns},
      {63, 14, "Black T-~L~", cmBlackLostOnTime}, {63, 16, "3 Rep Drw", cmDrawByRepetition},
      {63, 18, "<< RE~V~ <<", cmReverse},         {63, 20, "~M~ark Move", cmMarkMove},
  };
  const std::vector<TButton*> buttons = Buttons(*window);
  // Must stop the test on a mismatch, since the loop runs to buttons.size() and would read past
  // the end of expected if there were more buttons than entries.
  ASSERT_EQ(buttons.size(), std::size(expected));
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    SCOPED_TRACE(expected[i].label);
    // Buttons are 13 cells wide and 2 high, the second row being the shadow. The first spans
    // columns 50 to 62, so the right column can start at 63.
    EXPECT_EQ(buttons[i]->GetBounds(), TRect(expected[i].x, expected[i].y, expected[i].x + 13, expected[i].y + 2));
    EXPECT_EQ(buttons[i]->Title(), expected[i].label);
    EXPECT_EQ(buttons[i]->Command(), expected[i].command);
    EXPECT_EQ(buttons[i]->Flags(), bfGrabFocus);
  }
  // The focus rests on the board; Tab goes through the buttons in that order and back to the
  // board; Up and Down stay with the board.
  EXPECT_EQ(window->Current(), window->Board());
  // Each press moves one step, so after press i + 1 the focus should rest on button i. The index
  // is printed to show where the chain broke.
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    Press({kbTab});
    EXPECT_EQ(window->Current(), buttons[i]) << i;
  }
  // The eleventh Tab, one more than there are buttons, closes the ring.
  Press({kbTab});
  EXPECT_EQ(window->Current(), window->Board());
  // Going backwards from the board enters the ring at its far end, the Mark Move button.
  Press({kbShiftTab});
  EXPECT_EQ(window->Current(), buttons.back());
  // An odd number of presses, so that Down and Up cannot cancel out: if they moved the focus, it
  // would end one step away from the last button.
  Press({kbDown, kbUp, kbDown});
  EXPECT_EQ(window->Current(), buttons.back());
  EXPECT_FALSE(window->NextKeys.Contains(kbDown));
  EXPECT_FALSE(window->PrevKeys.Contains(kbUp));

  // The cut is made on the CP437 bytes, where one byte is one cell. After the conversion the
  // shadow characters take several bytes each, and columns 49 to 76 could no longer be cut by
  // index.
  EXPECT_EQ(Cp437ToUtf8(Text(*window, 12).substr(49, 28)), "   W Resigns ▄  B Resigns ▄ ");
  EXPECT_EQ(Cp437ToUtf8(Text(*window, 13).substr(49, 28)), "   ▀▀▀▀▀▀▀▀▀▀▀  ▀▀▀▀▀▀▀▀▀▀▀ ");
  EXPECT_EQ(Cp437ToUtf8(Text(*window, 20).substr(49, 28)), "   Add Notes ▄  Mark Move ▄ ");
}

// Colours are counted from 1 and the palette is indexed from 0, so index 14 is colour 15 and index
// 5 is colour 6.
TEST_F(ChessWindow, BlueFrameAndBlackOnBlueButtonShadows) {
  const TPalette palette = window->GetPalette();
  // Colours 1 to 5 map to 8 to 12: for color = 3, index 2 has to hold 10.
  for (int color = 1; color <= 5; ++color) EXPECT_EQ(palette[static_cast<std::size_t>(color - 1)], 7 + color) << color;
  EXPECT_EQ(palette[14], 91);
  EXPECT_EQ(palette[5], 37);  // the form window's own colours stay
  // The test palette shows entry 91 as attribute 91; the blue window's active frame is 1F.
  EXPECT_EQ(Attributes(*window, 13).substr(50, 13), std::string(1, '\x5B') + std::string(12, '\x5B'));
  // Row 0 is the top frame line. Three cells from column 10 are enough to see the attribute, clear
  // of the left corner.
  EXPECT_EQ(Attributes(*window, 0).substr(10, 3), std::string(3, '\x1F'));
}

// The frame shows the displayed ply, a colon and the number of plies recorded. FrameBottom keeps
// 14 cells, so the wider "12:12" leaves room for one line character after the bracket instead of
// three.
TEST_F(ChessWindow, FrameShowsPlyAndMovesAndTheChangedMarkWhileActive) {
  EXPECT_EQ(FrameBottom(), "╚═══[ 0:0 ]═══");
  Press({"e2e4"});
  EXPECT_EQ(FrameBottom(), "╚═☼═[ 1:1 ]═══");
  // Home changes the displayed ply to 0 while the count stays at 2, which proves that the two
  // numbers are independent. The changed mark stays, as walking back undoes nothing.
  Press({"e7e5", kbHome});
  EXPECT_EQ(FrameBottom(), "╚═☼═[ 0:2 ]═══");
  // Both sides move a knight out and back in a cycle of four plies, which stays legal for any
  // length. Play starts at ply 0, so the twelve plies take the place of e4 and e5 and the count
  // reads 12, not 14.
  for (int i = 0; i < 12; ++i)
    PlayMoves(*window, {i % 4 < 2 ? (i % 2 == 0 ? "g1f3" : "b8c6") : (i % 2 == 0 ? "f3g1" : "c6b8")});
  EXPECT_EQ(FrameBottom(), "╚═☼═[ 12:12 ]═");
  // The attributes: colour 2 of the window, the active frame's.
  EXPECT_EQ(Attributes(*window, 22).substr(2, 1), "\x1F");

  // Another window on top is active; this one shows its marks again when it is chosen.
  TChessWindow* second = Open();
  // The new window takes the next free number and covers the first, so the 0:0 read next from the
  // screen is its frame and not that of the window with twelve plies.
  EXPECT_EQ(second->number, 2);
  EXPECT_EQ(FrameBottom(), "╚═══[ 0:0 ]═══");
  Press({kbAlt1});
  EXPECT_EQ(app.deskTop->Current(), window);
  EXPECT_EQ(FrameBottom(), "╚═☼═[ 12:12 ]═");
}

// GetTitle gets the number of cells there is room for and returns the text to show. The result may
// still be longer than the room, since the file name itself is kept whole.
TEST_F(ChessWindow, TitleIsNewGameOrTheFileNameShortenedToTheRootAndTheName) {
  struct TCase {
    std::string title;
    int room;
    std::string shown;
  };
  const std::string deep = "/home/player/games/" + std::string(40, 'x') + "/CLUB.VM5";
  // "/g/GAME.VM5" has 11 characters: it fits in 11 and is shortened for 10. The path in deep has
  // 68 and is shortened for 60. A relative path gets no leading slash, and a title without a
  // folder is left as it is even in 3 cells.
  const TCase cases[] = {
      {"New Game", 3, "New Game"}, {"/g/GAME.VM5", 11, "/g/GAME.VM5"},    {"/g/GAME.VM5", 10, "/.../GAME.VM5"},
      {deep, 60, "/.../CLUB.VM5"}, {"games/GAME.VM5", 5, ".../GAME.VM5"},
  };
  for (const TCase& c : cases) {
    window->SetWindowTitle(c.title);
    EXPECT_EQ(window->GetTitle(c.room), c.shown) << c.title;
  }
  // The same rule seen through the drawing code: the title stands in the top frame line with a
  // blank on either side.
  window->SetWindowTitle(deep);
  EXPECT_NE(Text(*window, 0).find(" /.../CLUB.VM5 "), std::string::npos) << Text(*window, 0);
}

TEST_F(ChessWindow, MovesTypedPickedWithTheMouseOrWithTheCursorKeys) {
  Press({"e2e4"});
  ASSERT_EQ(window->Game().Count(), 1);
  // The coordinate text is five characters long. The fifth holds the promotion piece, as in
  // "e7e8R", and is a blank for other moves, so the blank belongs to the comparison.
  EXPECT_EQ(window->Game().Move(0).Coordinate.Str(), "e2e4 ");
  EXPECT_NE(Text(*window->Board(), 20).find("BLACK to move"), std::string::npos);
  // Four blanks mean that no move text is waiting. Later tests compare with the same value to see
  // that the entry was cleared.
  EXPECT_EQ(window->Panel()->Typed, "    ");

  // The first arrow key puts the cursor on Black's king; Enter picks, Enter plays.
  Press({kbUp});
  EXPECT_EQ(window->Board()->Cursor, SquareOf("e8"));
  // With White at the bottom, Down goes to a lower rank: from e8 to e7, where Enter picks the pawn
  // up.
  Press({kbDown, kbEnter});
  EXPECT_EQ(window->Board()->FromSquare, SquareOf("e7"));
  EXPECT_EQ(window->Game().Count(), 1);  // the focused button took no Enter
  // Two more steps lead from e7 to e5, and the second Enter plays the move from the square picked
  // before.
  Press({kbDown, kbDown, kbEnter});
  ASSERT_EQ(window->Game().Count(), 2);
  EXPECT_EQ(window->Game().Move(1).Coordinate.Str(), "e7e5 ");
  // Square 0 stands for none. The cursor goes away once the move is played, so the next arrow key
  // would start from a king again.
  EXPECT_EQ(window->Board()->Cursor, 0);

  ClickSquare(*window, "g1");
  // The first click fills FromSquare and leaves the game alone; the move needs a second square.
  EXPECT_EQ(window->Board()->FromSquare, SquareOf("g1"));
  ClickSquare(*window, "f3");
  ASSERT_EQ(window->Game().Count(), 3);
  EXPECT_EQ(window->Game().Move(2).Algebraic.Str(), "Nf3");
  EXPECT_EQ(window->Board()->FromSquare, 0);
  EXPECT_EQ(window->Board()->ToSquare, 0);
  // Row 6 is the last line of the move list and holds the move displayed at the moment; earlier
  // moves stand above it, so move 1 has been pushed up to row 5.
  EXPECT_EQ(Rows(*window->Panel())[5], " │   1  e4        e5       │");
  EXPECT_EQ(Rows(*window->Panel())[6], " │   2  Nf3                │");
}

// A text is played as soon as it can mean one legal move and nothing longer could still follow. If
// it fits several moves, or begins a longer one, it waits for Enter.
TEST_F(ChessWindow, MovesTypedInSanArePlayedOnceTheyNameOneMove) {
  // Each is played as soon as it is typed: no Enter.
  Press({"e4", "e5", "Nf3", "Nc6", "Bb5", "a6", "Bxc6", "dxc6", "O-O"});
  const std::vector<std::string> expected = {"e4", "e5", "Nf3", "Nc6", "Bb5", "a6", "Bxc6", "dxc6", "O-O"};
  ASSERT_EQ(window->Game().Count(), static_cast<int>(expected.size()));
  // The loop uses the count checked just above by an ASSERT, so the index into expected stays in
  // range.
  for (int i = 0; i < window->Game().Count(); ++i)
    EXPECT_EQ(window->Game().Move(i).Algebraic.Str(), expected[static_cast<std::size_t>(i)]);
  EXPECT_EQ(Rows(*window->Panel())[6], " │   5  O-O                │");

  // Twins: "Nd2" waits, "Nbd2" plays b1-d2.
  StartFrom(*window, "4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1");
  // The knights on b1 and f3 can both reach d2, so the text fits two moves and stays in the entry
  // line.
  Press({"Nd2"});
  EXPECT_EQ(window->Game().Count(), 0);
  EXPECT_EQ(Rows(*window->Panel())[8], " │ > Nd2_                  │");
  // The two Backspaces take off "d2" and leave "N"; the added text makes it "Nbd2", which names
  // the knight on b1.
  Press({kbBack, kbBack, "bd2"});
  ASSERT_EQ(window->Game().Count(), 1);
  EXPECT_EQ(window->Game().Move(0).Coordinate.Str(), "b1d2 ");

  // With both castlings open, O-O waits for Enter (or for "-O").
  StartFrom(*window, "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
  // "O-O" is a complete move and also the beginning of "O-O-O", so playing it at once would make
  // the long castling impossible to type.
  Press({"O-O"});
  EXPECT_EQ(window->Game().Count(), 0);
  Press({kbEnter});
  ASSERT_EQ(window->Game().Count(), 1);
  // Zeros are accepted for the letter O, and the record stores letters. Nothing longer can follow
  // this text, so it needs no Enter.
  Press({"0-0-0"});
  ASSERT_EQ(window->Game().Count(), 2);
  EXPECT_EQ(window->Game().Move(1).Algebraic.Str(), "O-O-O");
}

// Lower-case input has to be sorted into pieces and files by what is legal. "bc4" becomes Bc4, as
// no b-pawn can go there, while "b6" stays the pawn's move and "bb7" is the bishop again.
TEST_F(ChessWindow, PieceLettersInEitherCaseAndTypedNotesGoWithTheMove) {
  // n, q, k, r are pieces; b is a file where a b-pawn move fits, else a bishop.
  Press({"e4 e5 nf3 nc6 bc4 b6 qe2 bb7 o-o"});
  const std::vector<std::string> expected = {"e4", "e5", "Nf3", "Nc6", "Bc4", "b6", "Qe2", "Bb7", "O-O"};
  ASSERT_EQ(window->Game().Count(), static_cast<int>(expected.size()));
  for (int i = 0; i < window->Game().Count(); ++i)
    EXPECT_EQ(window->Game().Move(i).Algebraic.Str(), expected[static_cast<std::size_t>(i)]) << i;

  // A note typed with the move, or right after the move it played, is the move's note; so is
  // one typed after check or mate signs. Each is one of the six notes.
  struct TCase {
    const char* fen;
    const char* typed;
    const char* move;
    std::int16_t note;
  };
  // The mate case also shows that the typed sign is not copied: "Qxf7#" is stored as "Qxf7+". In
  // the castling case the move is still waiting when the note arrives, so both have to be kept
  // together until Enter.
  const TCase cases[] = {
      {"startpos", "Nf3!", "Nf3", 2},
      {"startpos", "e4?!", "e4", 4},
      {"startpos", "e4!?", "e4", 3},
      {"startpos", "d4??", "d4", 6},
      {"r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - 4 4", "Qxf7#!!", "Qxf7+", 1},
      {"4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "O-O?", "O-O", 5},  // played on Enter (O-O-O could follow)
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.typed);
    // The view makes this a comparison of text. Two const char pointers compared with == would
    // compare addresses.
    if (std::string_view(c.fen) == "startpos")
      window->Game().Init("", StartPosition());
    else
      StartFrom(*window, c.fen);
    Press({c.typed, kbEnter});
    EXPECT_TRUE(app.steps.empty());
    ASSERT_EQ(window->Game().Count(), 1);
    EXPECT_EQ(window->Game().Move(0).Algebraic.Str(), c.move);
    EXPECT_EQ(window->Game().Move(0).Note, c.note);
    EXPECT_EQ(window->Panel()->Typed, "    ");
    EXPECT_EQ(window->Board()->Cursor, 0);  // the Enter ended the move; it went to no board
  }
}

TEST_F(ChessWindow, TypingTakesTheFocusFromAButtonBackToTheBoard) {
  // One Tab by mistake: the move and its Enter still go to move entry, and no result is asked.
  Press({kbTab});
  // Without the focus on W Resigns the rest would prove nothing, since Enter could not press the
  // button that asks for a result.
  ASSERT_EQ(window->Current(), Buttons(*window)[0]);
  Press({"e4", kbEnter});
  EXPECT_TRUE(app.steps.empty());
  EXPECT_EQ(window->Current(), window->Board());
  ASSERT_EQ(window->Game().Count(), 1);
  // Had the button taken the Enter, a question about White resigning would have come up; no result
  // shows that move entry got the key.
  EXPECT_EQ(window->Game().EndState(), stNoSide);
  // A move text that waits for Enter is played by it, not the button.
  StartFrom(*window, "4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1");
  // Both castlings are legal here, so "O-O" is still waiting when Enter arrives, the case in which
  // button and move entry compete for the key.
  Press({kbTab, "O-O", kbEnter});
  ASSERT_EQ(window->Game().Count(), 1);
  EXPECT_EQ(window->Game().Move(0).Algebraic.Str(), "O-O");
  EXPECT_EQ(window->Game().EndState(), stNoSide);
}

// A move that is legal but comes after a result gets its own message, naming the button that
// clears the result. A move that is illegal in any case gets the usual one.
TEST_F(ChessWindow, AMoveAfterARecordedResultIsToldHowToClearIt) {
  PlayMoves(*window, {"e2e4", "e7e5"});
  // Sets the result straight on the record, which skips the question that the button would ask.
  window->Game().SetEndState(stWhiteLostOnTime);
  const struct {
    Keys keys;
    const char* message;
  } cases[] = {
      {{"Nf3"}, "Nf3 cannot be played after\rthe result \"WHITE lost on time.\".\rPress White T-L to clear it."},
      {{"g1f3"}, "g1f3 cannot be played after\rthe result \"WHITE lost on time.\".\rPress White T-L to clear it."},
      {{"Nf6"}, "Nf6 is not a legal move in this position."},  // not legal anyway
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    std::string shown;
    // The text is copied while the box is open, since the box is gone when Press returns. If no
    // box came up, shown stays empty and the comparison fails.
    WhenAsked({kbEnter}, [&] { shown = MessageText(); });
    Press(c.keys);
    EXPECT_EQ(shown, c.message);
    EXPECT_EQ(window->Game().Count(), 2);
  }
}

TEST_F(ChessWindow, ATypedSanTextThatNamesNoOneMoveIsRefusedWithTheText) {
  // The two ambiguous cases show how the choices are told apart: knights on b1 and f3 by file, as
  // Nbd2 or Nfd2, but knights on g1 and g5 share a file and are named by rank, as N1f3 or N5f3.
  // Space tries a text as Enter does, as the "e9" case shows.
  const struct {
    const char* fen;
    Keys keys;
    const char* message;
  } cases[] = {
      {"startpos", {"Ne2"}, "Ne2 is not a legal move in this position."},  // at once: no move fits
      {"startpos", {"Q", kbEnter}, "Q is not a legal move in this position."},
      // a text that names more than one move names them
      {"4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1", {"Nd2", kbEnter}, "Nd2 could be Nbd2 or Nfd2."},
      {"4k3/8/8/6N1/8/8/8/4K1N1 w - - 0 1", {"Nf3", kbEnter}, "Nf3 could be N1f3 or N5f3."},
      // every character typed is kept and shown, also one that makes no move text
      {"startpos", {"dddxc6", kbEnter}, "dddxc6 is not a legal move in this position."},
      {"startpos", {"e9", " "}, "e9 is not a legal move in this position."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    if (std::string_view(c.fen) == "startpos")
      window->Game().Init("", StartPosition());
    else
      StartFrom(*window, c.fen);
    std::string shown;
    WhenAsked({kbEnter}, [&] { shown = MessageText(); });
    Press(c.keys);
    EXPECT_EQ(shown, c.message);
    EXPECT_EQ(window->Game().Count(), 0);
    // A refused text is dropped as a whole, so the next key starts a new move.
    EXPECT_EQ(window->Panel()->Typed, "    ");
  }
}

TEST_F(ChessWindow, APromotionTypedWithoutItsPieceAsksForIt) {
  StartFrom(*window, "8/4P3/8/8/8/8/k7/4K3 w - - 0 1");
  WhenAsked({"n", kbAltO});  // the "Promote To:" question: Knight, Okay
  // "e8" could still be followed by "=" and a piece, so it waits for Enter, and the question comes
  // then.
  Press({"e8", kbEnter});
  ASSERT_EQ(window->Game().Count(), 1);
  EXPECT_EQ(window->Game().Move(0).Algebraic.Str(), "e8=N");
  StartFrom(*window, "8/4P3/8/8/8/8/k7/4K3 w - - 0 1");
  // With the piece typed the move is complete: it is played without Enter and without a question,
  // which is why no answer is queued.
  Press({"e8=R"});
  ASSERT_EQ(window->Game().Count(), 1);
  EXPECT_EQ(window->Game().Move(0).Coordinate.Str(), "e7e8R");
}

TEST_F(ChessWindow, AnIllegalMoveIsReportedAndChangesNothing) {
  struct TCase {
    // The way the move gets in, wrapped in a function so that typing and clicking run through the
    // same checks.
    std::function<void()> enter;
    const char* message;
  };
  const TCase cases[] = {
      {[this] { Inject({"e2e5"}); }, "e2e5 is not a legal move in this position."},
      {[this] { Inject({"E2E5"}); }, "E2E5 is not a legal move in this position."},
      {[this] {
         // Both clicks are sent before Pump handles them. The move counts as entered with the
         // second one, and the message writes it as its two squares, as if it had been typed.
         InjectClickSquare(*window, "e2");
         InjectClickSquare(*window, "e5");
       },
       "e2e5 is not a legal move in this position."},
      {[this] {
         InjectClickSquare(*window, "b1");
         InjectClickSquare(*window, "b3");
       },
       "b1b3 is not a legal move in this position."},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.message);
    // Lives outside the callback because the comparison is made after the box has closed.
    std::string shown;
    WhenAsked({kbEnter}, [&] {
      EXPECT_NE(Running<TDialog>(), nullptr);
      shown = MessageText();
    });
    c.enter();
    Pump();
    EXPECT_EQ(shown, c.message);
    EXPECT_EQ(window->Game().Count(), 0);
    // A refused move must not mark the game as changed, or closing the window would warn about
    // changes nobody made.
    EXPECT_FALSE(window->Game().Changed);
    // The picked squares are cleared too. A FromSquare left over would turn the next click into
    // the second half of the refused move.
    EXPECT_EQ(window->Board()->FromSquare, 0);
    EXPECT_EQ(window->Board()->ToSquare, 0);
    EXPECT_EQ(window->Panel()->Typed, "    ");
  }
}

TEST_F(ChessWindow, APawnOnTheLastRankAsksForItsPiece) {
  struct TCase {
    // Keys typed into the promotion box: a plain letter or Alt with a letter chooses the piece,
    // Enter or Alt-O accepts it, and Esc calls the move off.
    Keys answer;
    std::string played;  // empty: refused
  };
  const TCase cases[] = {
      {{kbEnter}, "e7e8Q"},  // Queen is chosen at first; one Enter plays it
      {{"n", kbEnter}, "e7e8N"},   {{"r", kbAltO}, "e7e8R"},
      {{kbAltB, kbAltO}, "e7e8B"}, {{"n", kbEsc}, ""},  // called off: the move is taken back without a word
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.played);
    // Each case starts from the same position again, as the case before may have used up the pawn.
    StartFrom(*window, "8/4P3/8/8/8/8/k7/4K3 w - - 0 1");
    WhenAsked(c.answer, [this] {
      TPromotionDialog* dialog = Running<TPromotionDialog>();
      ASSERT_NE(dialog, nullptr);
      // The box is 30 cells wide and 10 high, so the drawing compared below has ten rows of 30
      // characters. It is checked before the answer is typed, hence with Queen still chosen.
      EXPECT_EQ(dialog->GetBounds(), TRect(25, 6, 55, 16));
      const std::vector<std::string> expected = {
          "╔═[■]═══ Promote To: ════════╗", "║                            ║", "║     (•) Queen              ║",
          "║     ( ) Rook               ║", "║     ( ) Bishop             ║", "║     ( ) Knight             ║",
          "║                            ║", "║              Okay  ▄       ║", "║             ▀▀▀▀▀▀▀▀       ║",
          "╚════════════════════════════╝",
      };
      EXPECT_EQ(Rows(*dialog), expected);
    });
    // Four characters in coordinate form name the move completely, so the question comes at once,
    // without Enter.
    Press({"e7e8"});
    EXPECT_TRUE(app.steps.empty());
    if (c.played.empty()) {
      EXPECT_EQ(window->Game().Count(), 0);
    } else {
      ASSERT_EQ(window->Game().Count(), 1);
      EXPECT_EQ(window->Game().Move(0).Coordinate.Str(), c.played);
    }
  }
}

TEST_F(ChessWindow, APawnMoveToTheLastRankThatIsIllegalAnywayAsksNothing) {
  // The pawn is pinned to its king along the seventh rank.
  StartFrom(*window, "8/K3P2r/8/8/8/8/8/k7 w - - 0 1");
  // Moving the pawn off the rank would open it for the rook on h7 against the king on a7. The box
  // that appears has to be the refusal, which means legality was tested before the piece was asked
  // for.
  WhenAsked({kbEnter}, [this] {
    EXPECT_EQ(Running<TPromotionDialog>(), nullptr);
    EXPECT_EQ(MessageText(), "e7e8 is not a legal move in this position.");
  });
  InjectClickSquare(*window, "e7");
  InjectClickSquare(*window, "e8");
  Pump();
  EXPECT_TRUE(app.steps.empty());
  EXPECT_EQ(window->Game().Count(), 0);
}

}  // namespace

namespace {

// Fool's mate, 1. f3 e5 2. g4 Qh4#.
constexpr std::initializer_list<const char*> kFoolsMate = {"f2f3", "e7e5", "g2g4", "d8h4"};

TEST_F(ChessWindow, HomeEndAndTheStepButtonsWalkThroughTheGame) {
  PlayMoves(*window, kFoolsMate);
  TGameRecord& game = window->Game();
  // Playing the moves set the flag. It is cleared here so that the check at the end can show
  // whether walking sets it again.
  game.Changed = false;
  EXPECT_NE(Text(*window->Board(), 20).find("WHITE is Checkmated"), std::string::npos);
  Press({kbHome});
  EXPECT_EQ(game.CurrentPly(), 0);
  EXPECT_NE(Text(*window->Board(), 20).find("WHITE to move"), std::string::npos);
  const std::vector<TButton*> buttons = Buttons(*window);
  Click(*buttons[3], 5, 0);  // >> FWD >>
  Click(*buttons[3], 5, 0);
  EXPECT_EQ(game.CurrentPly(), 2);
  // Steps from ply 2 to ply 1; the frame then reads 1:4, because the later moves stay recorded.
  Press({kbAltV});  // << REV <<
  EXPECT_EQ(game.CurrentPly(), 1);
  EXPECT_EQ(FrameBottom(), "╚═══[ 1:4 ]═══");
  Press({kbEnd});
  EXPECT_EQ(game.CurrentPly(), 4);
  // Stepping forward at the last move does nothing, as there is no recorded move to go to.
  Press({kbAltW});
  EXPECT_EQ(game.CurrentPly(), 4);
  // PgUp and PgDn step as REV and FWD do; Ctrl-Home and Ctrl-End are Home and End.
  const std::pair<std::uint16_t, int> steps[] = {{kbPgUp, 3}, {kbPgUp, 2},    {kbPgDn, 3}, {kbCtrlHome, 0},
                                                 {kbPgUp, 0}, {kbCtrlEnd, 4}, {kbPgDn, 4}};
  // The keys run on from ply 4: back to 3 and 2, forward to 3, then to the start. PgUp at 0 stays
  // at 0 and PgDn at 4 stays at 4, so both ends hold.
  for (const auto& [key, ply] : steps) {
    Press({key});
    EXPECT_EQ(game.CurrentPly(), ply) << key;
  }
  EXPECT_EQ(FrameBottom(), "╚═══[ 4:4 ]═══");
  EXPECT_FALSE(game.Changed);  // walking changes nothing
}

TEST_F(ChessWindow, AClickOnAMoveInThePanelGoesToThePositionAfterIt) {
  PlayMoves(*window, {"e2e4", "e7e5", "g1f3", "b8c6", "f1b5"});
  // Rows 2 to 6 of the panel; the White column starts at panel column 7, the Black one at 17.
  Click(*window->Panel(), 8, 5);  // row 4: 2. Nf3 Nc6, White's move
  // Five plies make three moves, shown in rows 4 to 6, so row 5 holds move 2. Its White half is
  // the third ply.
  EXPECT_EQ(window->Game().CurrentPly(), 3);
  EXPECT_EQ(FrameBottom(), "╚═☼═[ 3:5 ]═══");
  EXPECT_EQ(Rows(*window->Panel())[6], " │   2  Nf3                │");
  // The list scrolled with the click before: row 6 now ends with Nf3, and move 1 has come down to
  // row 5. The same row therefore gives e5, the second ply.
  Click(*window->Panel(), 18, 5);  // 1... e5
  EXPECT_EQ(window->Game().CurrentPly(), 2);
  Click(*window->Panel(), 3, 6);   // the move number: nothing
  Click(*window->Panel(), 18, 2);  // an empty slot: nothing
  EXPECT_EQ(window->Game().CurrentPly(), 2);
}

// Recording a result makes the displayed move the last one of the game, so moves after it are cut
// off. That is why the question comes first, and why a refusal must leave count, result and
// changed flag as they were.
TEST_F(ChessWindow, ResultButtonsRecordTheResultAtTheDisplayedMoveAfterAQuestion) {
  struct TCase {
    std::uint16_t key;
    std::uint8_t state;
    const char* status;
  };
  const TCase cases[] = {
      {kbAltR, stWhiteResigns, "WHITE resigns"},
      {kbAltB, stBlackResigns, "BLACK resigns"},
      {kbAltT, stWhiteLostOnTime, "WHITE lost on time."},
      {kbAltL, stBlackLostOnTime, "BLACK lost on time."},
      {kbAltD, stDrawAgreed, "DRAW agreed"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.status);
    // The window is used again for each case, so the game is started afresh, without the result
    // recorded by the case before.
    window->Game().Init("", StartPosition());
    PlayMoves(*window, {"e2e4", "e7e5", "g1f3"});
    window->Game().Changed = false;
    // One step back from ply 3 leaves one later move, hence the singular in the question's second
    // line.
    Press({kbAltV});
    const std::string question = std::string("Record the result \"") + c.status +
                                 "\"?\rThis removes the move played after it.";
    // Esc, Enter on the focused Cancel, or a plain O, keeps the game as it was.
    for (const std::uint16_t answer : {std::uint16_t{kbEsc}, std::uint16_t{kbEnter}, platform::KeyForChar('o')}) {
      // The extra Esc is there for the plain o, which does not answer the box and would leave it
      // open.
      WhenAsked({answer, kbEsc}, [&] { EXPECT_EQ(MessageText(), question); });
      Press({c.key});
      EXPECT_TRUE(app.steps.empty());
      EXPECT_EQ(window->Game().Count(), 3);
      EXPECT_EQ(window->Game().EndState(), stNoSide);
      EXPECT_FALSE(window->Game().Changed);
    }
    WhenAsked({kbAltO});  // ~O~kay
    Press({c.key});
    EXPECT_EQ(window->Game().EndState(), c.state);
    // Nf3 is gone and the game ends at ply 2, which the frame shows as 2:2.
    EXPECT_EQ(window->Game().Count(), 2);  // the later move is gone
    EXPECT_TRUE(window->Game().Changed);
    EXPECT_NE(Text(*window->Board(), 20).find(c.status), std::string::npos) << Text(*window->Board(), 20);
    EXPECT_EQ(FrameBottom(), "╚═☼═[ 2:2 ]═══");
  }
  // Window 3's button has no key of its own: Alt-3 chooses windows. It answers to the mouse.
  window->Game().Init("", StartPosition());
  PlayMoves(*window, {"e2e4"});
  // There is no window 3 here, so the key finds nothing to select, and it must not fall through to
  // the repetition draw.
  Press({kbAlt3});
  EXPECT_EQ(window->Game().EndState(), stNoSide);
  EXPECT_TRUE(app.steps.empty());
  WhenAsked({kbEnter}, [this] { EXPECT_EQ(MessageText(), "Record the result \"DRAW by repetition\"?"); });
  // The displayed move is the last one, so the question has no line about removed moves.
  Click(*Buttons(*window)[7], 5, 0);
  EXPECT_EQ(window->Game().EndState(), stDrawByRepetition);
}

// The button that has the focus decides what a hasty Enter does. It accepts a result that merely
// adds something and cancels one that would overwrite or remove something.
TEST_F(ChessWindow, AResultAtTheLastMoveStartsOnOkayAndOneThatRemovesSomethingOnCancel) {
  // Returns an empty text when no choice box is open or its focus is not on a button, so a wrong
  // state shows up as a failed comparison and not as a null access.
  const auto focusedButton = [this] {
    const auto* box = dynamic_cast<const TChoiceForm*>(app.ModalView());
    const auto* button = box != nullptr ? dynamic_cast<const TButton*>(box->Current()) : nullptr;
    return button != nullptr ? button->Title() : std::string();
  };
  PlayMoves(*window, {"e2e4", "e7e5"});
  // Nothing after the last move: Okay only adds the result, and Enter records it.
  WhenAsked({kbEnter}, [&] { EXPECT_EQ(focusedButton(), " ~O~kay "); });
  Press({kbAltB});
  EXPECT_EQ(window->Game().EndState(), stBlackResigns);
  // Clearing or replacing it, or recording one that removes a move, starts on Cancel.
  WhenAsked({kbEnter}, [&] { EXPECT_EQ(focusedButton(), "~C~ancel"); });
  // The button of the result already recorded clears it. Enter lands on Cancel, so the result
  // stays.
  Press({kbAltB});
  WhenAsked({kbEnter}, [&] { EXPECT_EQ(focusedButton(), "~C~ancel"); });
  Press({kbAltR});
  Press({kbAltV});
  // One step back from ply 2, a draw would both replace the result and remove e5.
  WhenAsked({kbEnter}, [&] { EXPECT_EQ(focusedButton(), "~C~ancel"); });
  Press({kbAltD});
  EXPECT_TRUE(app.steps.empty());
  // The last three questions were cancelled, so the result and both moves from the first part are
  // still there.
  EXPECT_EQ(window->Game().EndState(), stBlackResigns);
  EXPECT_EQ(window->Game().Count(), 2);
}

TEST_F(ChessWindow, ARecordedResultIsReplacedOrClearedAfterAQuestionNamingIt) {
  PlayMoves(*window, {"e2e4", "e7e5"});
  window->Game().SetEndState(stBlackResigns);
  struct TStep {
    std::uint16_t key;
    const char* question;
    std::uint8_t after;
  };
  // The steps build on one another: another button replaces the result, the same button again
  // clears it, and with none recorded the next one records.
  const TStep steps[] = {
      {kbAltR, "Replace the result \"BLACK resigns\"\rwith \"WHITE resigns\"?", stWhiteResigns},
      {kbAltR, "Clear the result \"WHITE resigns\"?", stNoSide},
      {kbAltD, "Record the result \"DRAW agreed\"?", stDrawAgreed},
  };
  for (const TStep& step : steps) {
    SCOPED_TRACE(step.question);
    WhenAsked({kbAltO}, [&] { EXPECT_EQ(MessageText(), step.question); });
    Press({step.key});
    EXPECT_TRUE(app.steps.empty());
    EXPECT_EQ(window->Game().EndState(), step.after);
    EXPECT_EQ(window->Game().Count(), 2);
  }
  // Over a result that belongs to a later move, the question names both and the moves that go.
  Press({kbHome});
  // At ply 0 both moves lie after the displayed position, so the question counts 2 plies, although
  // the result being replaced belongs to the end of the game.
  WhenAsked({kbAltO}, [this] {
    EXPECT_EQ(MessageText(),
              "Replace the result \"DRAW agreed\"\rwith \"BLACK resigns\"?\r"
              "This removes the 2 plies played after it.");
  });
  Press({kbAltB});
  EXPECT_EQ(window->Game().Count(), 0);
  EXPECT_EQ(window->Game().EndState(), stBlackResigns);
  // A result at the start no longer locks the game: cleared, the first move can be played.
  WhenAsked({kbAltO});
  Press({kbAltB});
  EXPECT_EQ(window->Game().EndState(), stNoSide);
  // A first move into the emptied game proves that no trace of the result still blocks move entry.
  Press({"d2d4"});
  EXPECT_EQ(window->Game().Count(), 1);
  EXPECT_NE(Text(*window->Board(), 20).find("BLACK to move"), std::string::npos);
}

// Mate and stalemate follow from the position, so a result by resignation, time or agreement would
// contradict the board. The buttons answer with a message and change nothing.
TEST_F(ChessWindow, AGameThatEndedOnTheBoardTakesNoResult) {
  struct TCase {
    const char* fen;
    std::initializer_list<const char*> moves;
    const char* message;
  };
  // In the second case the queen on f7 covers g8, g7 and h7 without giving check, so the king on
  // h8 is stalemated.
  const TCase cases[] = {
      {"startpos",
       {"e2e4", "e7e5", "f1c4", "b8c6", "d1h5", "g8f6", "h5f7"},
       "The game has ended:\rBLACK is Checkmated.\rNo other result can be recorded."},
      {"7k/8/6Q1/8/8/8/8/K7 w - - 0 1",
       {"g6f7"},
       "The game has ended:\rBLACK is Stalemated.\rNo other result can be recorded."},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.message);
    if (std::string_view(c.fen) == "startpos")
      window->Game().Init("", StartPosition());
    else
      StartFrom(*window, c.fen);
    PlayMoves(*window, c.moves);
    window->Game().Changed = false;
    // A copy of the whole position, so that a change anywhere in it would show after the five
    // attempts.
    const TPosition before = window->Game().Current();
    for (const std::uint16_t key : {kbAltR, kbAltB, kbAltT, kbAltL, kbAltD}) {
      WhenAsked({kbEnter}, [&] { EXPECT_EQ(MessageText(), c.message); });
      Press({key});
      EXPECT_TRUE(app.steps.empty());
    }
    EXPECT_EQ(window->Game().Current(), before);
    EXPECT_EQ(window->Game().EndState(), stNoSide);
    EXPECT_FALSE(window->Game().Changed);
  }
}

TEST_F(ChessWindow, PlainKeysNeverPressAButton) {
  PlayMoves(*window, {"e2e4", "e7e5"});
  window->Game().Changed = false;
  // Every button's letter in both cases and a digit go to move entry; Space tries them as a move.
  WhenAsked({kbEnter},
            [this] { EXPECT_EQ(MessageText(), "rRtTdDwWnNbBlL3vVmM is not a legal move in this position."); });
  // After the refusal the entry is empty, so the two Backspaces also show that deleting from an
  // empty text does no harm to the game.
  Press({"rRtTdDwWnNbBlL3vVmM ", kbBack, kbBack});
  EXPECT_TRUE(app.steps.empty());
  EXPECT_EQ(window->Game().Count(), 2);
  EXPECT_EQ(window->Game().CurrentPly(), 2);
  EXPECT_EQ(window->Game().EndState(), stNoSide);
  EXPECT_FALSE(window->Game().Changed);
  // A plain N or M that reached its button would show here as a note or a mark on the last move.
  EXPECT_EQ(window->Game().Move(1).Note, 0);
  EXPECT_FALSE(window->Game().Move(1).Marked);
  EXPECT_NE(Text(*window->Board(), 20).find("WHITE to move"), std::string::npos);
  EXPECT_EQ(window->Panel()->Typed, "    ");
  // A click on a button presses it; the focus goes back to the board, so Space presses nothing.
  const std::vector<TButton*> buttons = Buttons(*window);
  Click(*buttons[8], 5, 0);  // << REV <<
  EXPECT_EQ(window->Game().CurrentPly(), 1);
  // If the focus stayed on the button after a click, the Space below would press it again and step
  // back to ply 0.
  EXPECT_EQ(window->Current(), window->Board());
  Press({" "});
  EXPECT_EQ(window->Game().CurrentPly(), 1);
}

TEST_F(ChessWindow, SpaceAndEnterPressTheButtonThatTabMovedTo) {
  PlayMoves(*window, {"e2e4", "e7e5"});
  Press({kbTab, kbTab, kbTab, kbTab});  // >> FWD >>, after three steps back with << REV <<
  ASSERT_EQ(window->Current(), Buttons(*window)[3]);
  // From ply 2 the two Alt-V steps lead to ply 0; Space and Enter then press the forward button
  // once each and bring it back to 2. The Alt keys must leave the focus where Tab put it.
  Press({kbAltV, kbAltV, " ", kbEnter});
  EXPECT_EQ(window->Game().CurrentPly(), 2);
  // Tab round to the board again: Enter is the board's.
  Press({kbTab, kbTab, kbTab, kbTab, kbTab, kbTab, kbTab, kbEnter});
  // Six Tabs go from the fourth button to the tenth, and the seventh returns to the board. Enter
  // there brings up the cursor on the king of the side to move, White after two plies.
  EXPECT_EQ(window->Current(), window->Board());
  EXPECT_EQ(window->Board()->Cursor, SquareOf("e1"));
}

TEST_F(ChessWindow, AMoveAtAnEarlierPlyAsksBeforeItRemovesTheLaterMoves) {
  PlayMoves(*window, {"e2e4", "e7e5", "g1f3", "b8c6"});
  // Marks the last move, Nc6. A game cut off and played again would lose the mark, so it serves as
  // evidence that nothing was removed.
  window->Game().ToggleMark();
  window->Game().Changed = false;
  // Two steps back from ply 4 leave Nf3 as the next recorded move.
  Press({kbAltV, kbAltV});
  // The move recorded next is played by stepping forward: nothing is asked and nothing goes.
  Press({"g1f3"});
  EXPECT_TRUE(app.steps.empty());
  EXPECT_EQ(window->Game().CurrentPly(), 3);
  EXPECT_EQ(window->Game().Count(), 4);
  EXPECT_TRUE(window->Game().Move(3).Marked);
  EXPECT_FALSE(window->Game().Changed);
  Press({kbAltV});
  // Back at ply 2 with another move than the recorded one: now Nf3 and Nc6 would go, and Esc has
  // to leave the game, the ply and the changed flag alone.
  WhenAsked({kbEsc}, [this] {
    EXPECT_EQ(MessageText(),
              "Playing f1c4 here replaces the 2 plies played after it.\rNew Variation keeps the moves as a variation.");
  });
  Press({"f1c4"});
  EXPECT_EQ(window->Game().Count(), 4);
  EXPECT_EQ(window->Game().CurrentPly(), 2);
  EXPECT_FALSE(window->Game().Changed);
  // Replace typed ahead with the move answers nothing: the question drops what was waiting.
  WhenAsked({kbEsc});
  // Alt-R is sent before the box exists. Were it kept, it would choose Replace and the count would
  // fall to 3, so the count of 4 shows that it was dropped.
  Press({"f1c4", kbAltR});
  EXPECT_EQ(window->Game().Count(), 4);
  // The same key typed once the box is open does replace: e4, e5 and Bc4 remain, three plies.
  WhenAsked({kbAltR});
  Press({"f1c4"});
  EXPECT_EQ(window->Game().Count(), 3);
  EXPECT_EQ(window->Game().Move(2).Algebraic.Str(), "Bc4");
  // A recorded result that would go is named too.
  window->Game().SetEndState(stBlackResigns);
  Press({kbHome});
  WhenAsked({kbEsc}, [this] {
    EXPECT_EQ(MessageText(),
              "Playing d2d4 here replaces the 3 plies played after it\rand the result \"BLACK resigns\".\r"
              "New Variation keeps the moves as a variation.");
  });
  Press({"d2d4"});
  EXPECT_EQ(window->Game().Count(), 3);
}

// Fills the record up to its limit to see that one more move is refused with a message, while
// replacing the last move still works.
TEST_F(ChessWindow, AFullGameSaysSoWhenAMoveFollows) {
  TGameRecord& game = window->Game();
  // After four plies both knights are home again, so the cycle can be repeated up to the limit
  // with legal moves.
  static constexpr const char* kShuffle[] = {"g1f3", "g8f6", "f3g1", "f6g8"};
  for (int ply = 0; ply < TGameRecord::kMaxMoves; ++ply) {
    TStoredMove move;
    move.Text = kShuffle[ply % 4];
    // Plays on the record itself instead of through the keyboard, which saves drawing the window
    // for each of the many plies.
    ASSERT_TRUE(game.PlayMove(move)) << ply;
  }
  WhenAsked({kbEnter}, [this] {
    EXPECT_EQ(MessageText(), "The game holds 32767 plies, as many as a game can.\rNo further move can be recorded.");
  });
  // Index 32766 is the last one played, and 32766 % 4 is 2, the move f3g1. So f6g8 is the next in
  // the cycle and legal, and it can be refused solely because the game is full.
  Press({"f6g8"});
  EXPECT_TRUE(app.steps.empty());
  EXPECT_EQ(game.Count(), TGameRecord::kMaxMoves);
  // One move back, another move replaces the last one.
  Press({kbAltV});
  WhenAsked({kbAltR});
  Press({"f3h4"});
  EXPECT_EQ(game.Count(), TGameRecord::kMaxMoves);
  EXPECT_EQ(game.Move(TGameRecord::kMaxMoves - 1).Coordinate.Str(), "f3h4 ");
}

TEST_F(ChessWindow, AltThreeSelectsWindowThreeWhenThereIsOne) {
  // Takes number 2, so that the next window opened gets number 3.
  Open();
  TChessWindow* third = Open();
  Press({kbAlt1});
  ASSERT_EQ(app.deskTop->Current(), window);
  Press({kbAlt3});
  EXPECT_EQ(app.deskTop->Current(), third);
  // The key has one meaning: it chose a window and recorded no draw in the first one.
  EXPECT_EQ(window->Game().EndState(), stNoSide);
}

TEST_F(ChessWindow, MarkMoveShowsTheBulletAndAddNotesTheSymbol) {
  PlayMoves(*window, {"e2e4"});
  window->Game().Changed = false;
  // Acts on the displayed move, which is index 0 here, and counts as a change to the game.
  Press({kbAltM});
  EXPECT_TRUE(window->Game().Move(0).Marked);
  EXPECT_TRUE(window->Game().Changed);
  EXPECT_EQ(Rows(*window->Panel())[6], " │   1 •e4                 │");

  // One Enter on the note chosen takes it and closes the box.
  WhenAsked({kbDown, kbDown, kbDown, kbEnter}, [this] { EXPECT_NE(Running<TMoveNoteDialog>(), nullptr); });
  Press({kbAltN});
  EXPECT_TRUE(app.steps.empty());
  // Three Downs from the starting entry lead to note 3, shown as !? behind the move.
  EXPECT_EQ(window->Game().Move(0).Note, 3);
  EXPECT_EQ(Rows(*window->Panel())[6], " │   1 •e4!?               │");
  Press({kbAltM});
  // The second press takes the mark off again; the note is stored separately and stays.
  EXPECT_EQ(Rows(*window->Panel())[6], " │   1  e4!?               │");
}

// The history holds five edits here: three moves, a mark and a result. Home is no edit, so it adds
// nothing, but it puts the display elsewhere to show that undo goes to the place of each change.
TEST_F(ChessWindow, UndoAndRedoTakeBackEveryChangeInTurnAndShowWhereItWasMade) {
  Press({"e2e4", "e7e5", "g1f3"});
  Press({kbAltM});
  WhenAsked({kbAltO});
  Press({kbAltB});
  ASSERT_EQ(window->Game().EndState(), stBlackResigns);
  Press({kbHome});

  // From the newest edit to the oldest, the order in which they are taken back.
  const char* done[] = {"result \"BLACK resigns\"", "mark Nf3", "move Nf3", "move e5", "move e4"};
  for (const char* label : done) {
    SCOPED_TRACE(label);
    EXPECT_EQ(window->History().UndoLabel(), label);
    Command(cmUndoEdit);
    // An edit taken back moves over to the redo side with its label unchanged.
    EXPECT_EQ(window->History().RedoLabel(), label);
  }
  EXPECT_EQ(window->Game().Count(), 0);
  // With the last edit undone the game equals the one the window was opened with, so the changed
  // flag is off again.
  EXPECT_FALSE(window->Game().Changed);
  EXPECT_EQ(FrameBottom(), "╚═══[ 0:0 ]═══");
  Command(cmUndoEdit);  // nothing left: nothing happens
  EXPECT_EQ(window->History().RedoLabel(), "move e4");

  // Four steps restore e4, e5, Nf3 and the mark. The result is the fifth and is redone on its own,
  // so both states can be looked at.
  for (int i = 0; i < 4; ++i) Command(cmRedoEdit);
  EXPECT_TRUE(window->Game().Move(2).Marked);
  EXPECT_EQ(FrameBottom(), "╚═☼═[ 3:3 ]═══");
  EXPECT_EQ(Rows(*window->Panel())[6], " │   2 •Nf3                │");
  Command(cmRedoEdit);
  EXPECT_EQ(window->Game().EndState(), stBlackResigns);
  EXPECT_NE(Text(*window->Board(), 20).find("BLACK resigns"), std::string::npos);
  EXPECT_FALSE(window->History().CanRedo());
}

TEST_F(ChessWindow, AMoveThatRemovedTheLaterMovesIsUndoneInOneStep) {
  Press({"e2e4", "e7e5", "g1f3", "b8c6"});
  Press({kbHome});
  WhenAsked({kbAltR});
  Press({"d2d4"});
  ASSERT_EQ(window->Game().Count(), 1);
  // The label counts what the move removed, which tells the user that undoing it brings back four
  // plies.
  EXPECT_EQ(window->History().UndoLabel(), "move d4 replacing 4 plies");
  Command(cmUndoEdit);
  EXPECT_EQ(window->Game().Count(), 4);
  // Undo returns to ply 0, where d4 was played, with the four old plies ahead. The mark stays on,
  // since they were not saved either.
  EXPECT_EQ(FrameBottom(), "╚═☼═[ 0:4 ]═══");
  // Moves the display to ply 4, so that the redo has to jump back to where the move was made.
  Press({kbEnd});
  EXPECT_EQ(Rows(*window->Panel())[6], " │   2  Nf3       Nc6      │");
  // Redone where it was made, wherever the game is shown.
  Command(cmRedoEdit);
  EXPECT_EQ(FrameBottom(), "╚═☼═[ 1:1 ]═══");
  EXPECT_EQ(Rows(*window->Panel())[6], " │   1  d4                 │");
}

TEST_F(ChessWindow, InformationAndFormatDialogsEditTheGame) {
  PlayMoves(*window, {"e2e4"});
  window->Game().Changed = false;
  // The first letter is made a capital on entry, so "ann" is stored as "Ann".
  WhenAsked({"ann", kbAltO}, [this] { EXPECT_NE(Running<TGameInfoDialog>(), nullptr); });
  Command(cmEditGameInfo);
  EXPECT_EQ(window->Game().Info.White.Str(), "Ann");
  // Coordinates and an inverted board show at once.
  WhenAsked({kbTab, kbTab, kbTab, "y", kbAltC, kbAltO}, [this] { EXPECT_NE(Running<TFormatInfoDialog>(), nullptr); });
  Command(cmEditFormatInfo);
  // The same recorded move is shown in the other notation. The view changes, and the move itself
  // is not entered again.
  EXPECT_EQ(Rows(*window->Panel())[6], " │   1  e2e4               │");
  // On the inverted board the files run from h to a.
  EXPECT_EQ(Rows(*window->Board())[0], "      h    g    f    e    d    c    b    a");
}

TEST_F(ChessWindow, InsCyclesTheDisplayModeAndPhotoAsksTheCameraWithTheWindow) {
  Command(cmCycleDisplay);
  EXPECT_EQ(BoardDisplayMode, kLineLetters);

  // A listener on the desktop stands in for the camera.
  struct TListener : TView {
    // A view gets the kinds of events named in its mask. Without the broadcast bit HandleEvent
    // would not see the request, and asker would stay null.
    TListener() : TView(TRect(0, 0, 1, 1)) { eventMask = evBroadcast; }
    void HandleEvent(TEvent& event) override {
      if (event.what == evBroadcast && event.message.command == cmPhotoRequest) asker = event.message.infoPtr;
    }
    // The sender passed along with the request; the camera needs it to know which window to take.
    void* asker = nullptr;
  };
  // The desktop takes ownership of the listener. The returned pointer is kept for looking at it
  // afterwards and has the base type, hence the cast below.
  auto* listener = app.deskTop->InsertBefore(std::make_unique<TListener>(), nullptr);
  Command(cmTakePhoto);
  EXPECT_EQ(static_cast<TListener*>(listener)->asker, window);
}

}  // namespace

namespace {

// Adds a temporary folder and helpers for the boxes that appear around saving, so tests can
// compare whole files byte by byte.
class ChessWindowFiles : public ChessWindow {
 protected:
  // The bytes SaveGame writes for the window's game, saved from a copy to a file of its own.
  std::vector<std::uint8_t> ExpectedFile() {
    // Working on a copy keeps the window's own file name and changed flag out of it, as the helper
    // gives the copy another name and saves it.
    TGameRecord copy = window->Game();
    copy.FileName = dir / "expected.VM5";
    EXPECT_TRUE(SaveGame(copy).Ok());
    return ReadBytes(copy.FileName);
  }
  // Returns a check for WhenAsked to run when the box is up. The text is captured by value, since
  // the caller's string may be gone by then.
  std::function<void()> Shows(std::string text) {
    return [this, text] { EXPECT_EQ(MessageText(), text); };
  }
  // WhenAsked for a box that follows the progress box of a save, which takes input steps too.
  void WhenAskedAfterSaving(const Keys& keys, std::function<void()> look = nullptr) {
    // Queues a first try that is allowed to repeat up to 1000 times, enough for the save to get
    // from its progress box to the question.
    Step([this, keys, look] { AnswerOnceAsked(keys, look, 1000); });
  }
  // Waits without blocking: while nothing is modal it puts itself back into the queue with one try
  // fewer and lets the program go on. Once a box is up it runs the check, then types the keys.
  void AnswerOnceAsked(const Keys& keys, const std::function<void()>& look, int triesLeft) {
    if (app.ModalView() == nullptr && triesLeft > 0) {
      // Goes to the front so that answers queued for later boxes stay behind it. Keys and check
      // are captured by value, as this call has returned when the step runs.
      app.steps.push_front([this, keys, look, triesLeft] { AnswerOnceAsked(keys, look, triesLeft - 1); });
      return;
    }
    // Reached without a box when the tries ran out. The ASSERT leaves the function, so the keys
    // are not typed into the chess window by mistake.
    ASSERT_NE(app.ModalView(), nullptr) << "nothing asked";
    if (look) look();
    Type(keys);
  }

  TTempDir dir;
};

TEST_F(ChessWindowFiles, CloseAsksAboutUnsavedChangesAndCancelKeepsEverything) {
  PlayMoves(*window, {"e2e4"});
  // Esc cancels the closing, so the window, its game and its number have to be there afterwards.
  WhenAsked({kbEsc}, [this] {
    EXPECT_NE(Running<TChoiceForm>(), nullptr);
    EXPECT_EQ(MessageText(), "Game 1 : New Game\rChanges made since last Save...");
    EXPECT_TRUE(ScreenShows(" WARNING "));
  });
  Command(cmClose);
  ASSERT_EQ(ChessWindows[1], window);
  EXPECT_EQ(window->Game().Count(), 1);
  EXPECT_EQ(FirstFreeWindowNumber(), 2);

  // A plain C closes nothing; Alt-C does.
  WhenAsked({"c", kbAltC});  // ~C~lose
  Command(cmClose);
  // From here the window is gone: its slot is empty and its number can be given out again.
  EXPECT_EQ(ChessWindows[1], nullptr);
  EXPECT_EQ(app.deskTop->Current(), nullptr);
  EXPECT_EQ(FirstFreeWindowNumber(), 1);
}

TEST_F(ChessWindowFiles, AGameWithoutChangesClosesAtOnce) {
  Command(cmClose);
  EXPECT_EQ(ChessWindows[1], nullptr);
  // No answer was queued, and closing has to go through without one, since nothing was changed.
  EXPECT_TRUE(app.steps.empty());
}

TEST_F(ChessWindowFiles, SaveInTheClosePromptWritesWithoutAskingAndCloses) {
  PlayMoves(*window, {"e2e4", "e7e5"});
  window->Game().FileName = dir / "GAME.VM5";
  window->SetWindowTitle(window->Game().FileName);
  // Must be worked out before the window closes, as the helper copies the window's game.
  const std::vector<std::uint8_t> expected = ExpectedFile();
  WhenAsked({kbEnter},
            Shows("Game 1 : " + dir / "GAME.VM5" + "\rChanges made since last Save..."));  // Save has the focus
  window->Close();
  EXPECT_TRUE(app.steps.empty());
  EXPECT_EQ(ChessWindows[1], nullptr);
  EXPECT_EQ(ReadBytes(dir / "GAME.VM5"), expected);
  // Each move takes 42 bytes after a header of 264, and one byte ends the file: two moves give 264
  // + 84 + 1 = 349.
  EXPECT_EQ(expected.size(), 265u + 42u * 2u);
}

TEST_F(ChessWindowFiles, ASaveInTheClosePromptThatWritesNothingKeepsTheWindow) {
  // A game that was never saved, with the file-name dialog cancelled, stays with its changes.
  PlayMoves(*window, {"e2e4"});
  // Two boxes come one after the other, so two answers are queued in that order: the close prompt,
  // then the file-name dialog that Save opens for a game without a name.
  WhenAsked({kbEnter});  // Save
  WhenAsked({kbEsc}, [this] { EXPECT_NE(Running<TFileDialog>(), nullptr); });
  window->Close();
  EXPECT_TRUE(app.steps.empty());
  ASSERT_EQ(ChessWindows[1], window);
  EXPECT_TRUE(window->Game().Changed);

  // A save cancelled while it writes keeps the window, its changes and the file as it was.
  window->Game().FileName = dir / "GAME.VM5";
  // Alt-C follows the Enter at once, so that it is waiting when the progress box opens and stops
  // the save.
  WhenAsked({kbEnter, kbAltC});  // Save, then Cancel in the progress box
  WhenAsked({kbEnter}, [this] { EXPECT_TRUE(ScreenShows("Verify CANCEL or choose to RESUME.")); });
  window->Close();
  EXPECT_TRUE(app.steps.empty());
  ASSERT_EQ(ChessWindows[1], window);
  EXPECT_TRUE(window->Game().Changed);
  // There was no file before, so a cancelled save must not leave a part of one under the game's
  // name.
  EXPECT_FALSE(std::filesystem::exists(dir / "GAME.VM5"));
}

TEST_F(ChessWindowFiles, SaveAsksOkayToSaveAndWritesTheGameFile) {
  PlayMoves(*window, {"e2e4"});
  window->Game().FileName = dir / "GAME.VM5";
  WhenAsked({kbEsc}, Shows("Game File : " + dir / "GAME.VM5" + "\rOkay to Save?"));
  Command(cmSaveGame);
  // Saying no to the question writes nothing, and the changed flag stays on.
  EXPECT_FALSE(std::filesystem::exists(dir / "GAME.VM5"));
  EXPECT_TRUE(window->Game().Changed);

  WhenAsked({kbEnter});
  Command(cmSaveGame);
  // ExpectedFile saves the same game under another name, so equal bytes also mean that the name of
  // the file is not part of its contents.
  EXPECT_EQ(ReadBytes(dir / "GAME.VM5"), ExpectedFile());
  EXPECT_FALSE(window->Game().Changed);
  EXPECT_EQ(FrameBottom(), "╚═══[ 1:1 ]═══");
}

// The changed mark tells whether the game differs from the saved one, not whether something was
// ever edited. Saved at ply 2, it is on at 3, off at 2, on again at 1, and off once the redo
// reaches 2.
TEST_F(ChessWindowFiles, UndoingToTheSavedGameClearsTheChangedMark) {
  // With a name given, saving asks a single question, so one queued Enter is enough below.
  window->Game().FileName = dir / "GAME.VM5";
  Press({"e2e4", "e7e5"});
  WhenAsked({kbEnter});
  Command(cmSaveGame);
  ASSERT_FALSE(window->Game().Changed);
  Press({"g1f3"});
  EXPECT_EQ(FrameBottom(), "╚═☼═[ 3:3 ]═══");
  Command(cmUndoEdit);
  EXPECT_EQ(FrameBottom(), "╚═══[ 2:2 ]═══");
  Command(cmUndoEdit);
  EXPECT_EQ(FrameBottom(), "╚═☼═[ 1:1 ]═══");
  Command(cmRedoEdit);
  EXPECT_FALSE(window->Game().Changed);
}

TEST_F(ChessWindowFiles, SaveOfANewGameAsksForAFileNameFirst) {
  PlayMoves(*window, {"e2e4"});
  // The name is typed without an extension, and the dialog adds .VM5 to it.
  WhenAsked({(dir / "club").c_str(), kbEnter}, [this] {
    auto* dialog = Running<TFileDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->title, "Choose File Name");
  });
  WhenAsked({kbEnter}, Shows("Game File : " + dir / "club.VM5" + "\rOkay to Save?"));
  Command(cmSaveGame);
  // The chosen name goes into both the record and the title, so the next save knows where to
  // write.
  EXPECT_EQ(window->Game().FileName, dir / "club.VM5");
  EXPECT_EQ(window->title, dir / "club.VM5");
  EXPECT_EQ(ReadBytes(dir / "club.VM5"), ExpectedFile());
}

TEST_F(ChessWindowFiles, SaveAsCancelledKeepsTheOldNameAndStillAsksToSave) {
  window->Game().FileName = dir / "OLD.VM5";
  window->SetWindowTitle(window->Game().FileName);
  WhenAsked({kbEsc}, [this] { EXPECT_NE(Running<TFileDialog>(), nullptr); });
  // Giving up the new name does not end the command: it goes on with the old one, and the second
  // Esc declines that as well.
  WhenAsked({kbEsc}, Shows("Game File : " + dir / "OLD.VM5" + "\rOkay to Save?"));
  Command(cmSaveGameAs);
  EXPECT_TRUE(app.steps.empty());
  EXPECT_EQ(window->Game().FileName, dir / "OLD.VM5");
}

TEST_F(ChessWindowFiles, AFailedSaveIsReportedAndTheWindowKeepsItsChanges) {
  PlayMoves(*window, {"e2e4"});
  // The folder is not there, so the file cannot be created and the save fails without needing
  // special rights.
  const std::string name = dir / "missing/GAME.VM5";
  window->Game().FileName = name;
  WhenAsked({kbEnter});  // Save
  WhenAsked({kbEnter}, [this, name] {
    EXPECT_NE(Running<TDialog>(), nullptr);
    EXPECT_EQ(MessageText(), "Game File : " + name + "\rNot saved: Path Not Found");
  });
  window->Close();
  EXPECT_TRUE(app.steps.empty());
  // Closing gives way to the failed save. If the window went away here, the move would be lost.
  ASSERT_EQ(ChessWindows[1], window);
  EXPECT_TRUE(window->Game().Changed);
  EXPECT_EQ(FrameBottom(), "╚═☼═[ 1:1 ]═══");
}

TEST_F(ChessWindowFiles, AFailedSaveAsKeepsTheOldNameAndTitle) {
  PlayMoves(*window, {"e2e4"});
  // The folder is there when the dialog takes the name and gone when the game is written.
  std::filesystem::create_directory(dir / "gone");
  const std::string name = dir / "gone/GAME.VM5";
  WhenAsked({name.c_str(), kbEnter});
  // Removed while the question is open, after the dialog has accepted the path and before the
  // write begins.
  WhenAsked({kbEnter}, [this] { std::filesystem::remove(dir / "gone"); });  // Okay to Save?
  WhenAsked({kbEnter},
            [this, name] { EXPECT_EQ(MessageText(), "Game File : " + name + "\rNot saved: Path Not Found"); });
  Command(cmSaveGameAs);
  EXPECT_TRUE(app.steps.empty());
  // The new name is taken over when the file is written, not when it is chosen, so after the
  // failure the game is still without a name.
  EXPECT_EQ(window->Game().FileName, "");
  EXPECT_EQ(window->title, "New Game");
  EXPECT_TRUE(window->Game().Changed);
}

TEST_F(ChessWindowFiles, AGivenGameIsLoadedFromItsFile) {
  TGameRecord saved(dir / "GAME.VM5", StartPosition());
  for (const char* text : kFoolsMate) {
    TStoredMove move;
    move.Text = text;
    saved.PlayMove(move);
  }
  ASSERT_TRUE(SaveGame(saved).Ok());
  // The game is handed over with a name and an empty board; the window reads the position and the
  // moves from the file.
  TChessWindow* loaded = Open(std::make_unique<TGameRecord>(dir / "GAME.VM5", EmptyBoard()));
  EXPECT_EQ(loaded->number, 2);
  EXPECT_EQ(loaded->title, dir / "GAME.VM5");
  EXPECT_TRUE(loaded->LoadResult().Ok());
  EXPECT_EQ(loaded->Game().Count(), 4);
  // Loading plays moves into the record, but they come from the file, so the game does not count
  // as changed.
  EXPECT_FALSE(loaded->Game().Changed);
  EXPECT_NE(Text(*loaded->Board(), 20).find("WHITE is Checkmated"), std::string::npos);
  EXPECT_EQ(FrameBottom(), "╚═══[ 4:4 ]═══");

  // A directory is no game file.
  TChessWindow* unreadable = Open(std::make_unique<TGameRecord>(dir.Path(), EmptyBoard()));
  // The window still opens after a failed load and keeps the outcome, from which the message is
  // built.
  EXPECT_EQ(unreadable->LoadResult().outcome, TFileOutcome::Failed);
  EXPECT_EQ(GameFileErrorText(dir.Path(), unreadable->LoadResult(), TGameFileAction::Load),
            "Game File : " + dir.Path() + "\rNot loaded: " + ErrorWords(unreadable->LoadResult().error));
}

TEST_F(ChessWindowFiles, APartlyReadGameSaysHowMuchAndReplacesItsFileOnlyWhenTold) {
  TGameRecord whole = test_support::GameOf(2000);
  whole.FileName = dir / "LONG.VM5";
  ASSERT_TRUE(SaveGame(whole).Ok());
  std::vector<std::uint8_t> damaged = ReadBytes(whole.FileName);
  // With a header of 264 bytes and 42 for each move, the 19th move starts at 264 + 18 * 42 = 1020,
  // so this is its third byte. Reading stops at the start of that move and keeps the 18 before it.
  damaged[1022] = '9';  // in the move text of the 19th move, which no longer reads as a move
  test_support::WriteBytes(whole.FileName, damaged);

  TChessWindow* loaded = Open(std::make_unique<TGameRecord>(whole.FileName, EmptyBoard()));
  EXPECT_EQ(loaded->Game().Count(), 18);
  EXPECT_EQ(GameFileErrorText(whole.FileName, loaded->LoadResult(), TGameFileAction::Load),
            "Game File : " + whole.FileName +
                "\rOnly part of the game could be read: 18 moves; reading stopped at byte 1020");
  EXPECT_NE(Text(*loaded, 0).find(" (partly read) "), std::string::npos) << Text(*loaded, 0);

  // Cancel, where the focus starts, goes to Save As, and cancelling that leaves the file as it was.
  WhenAsked({kbEnter},
            Shows("Game File : " + whole.FileName +
                  "\rThe file was read only in part (18 moves).\rReplace the whole file with the part read?"));
  WhenAsked({kbEsc}, [this] { EXPECT_NE(Running<TFileDialog>(), nullptr); });
  Command(cmSaveGame);
  // Two boxes used up both answers, and the checks that follow show that neither the file nor a
  // backup was written.
  EXPECT_TRUE(app.steps.empty());
  EXPECT_EQ(ReadBytes(whole.FileName), damaged);
  EXPECT_FALSE(std::filesystem::exists(dir / "LONG.BAK"));

  // Replace: the part read is the file, and the whole damaged file its backup, for good.
  WhenAsked({kbAltR});
  Command(cmSaveGame);
  EXPECT_TRUE(app.steps.empty());
  EXPECT_EQ(ReadBytes(dir / "LONG.BAK"), damaged);
  // 264 + 756 + 1 = 1021 bytes: the part that was read has become a complete, shorter file.
  EXPECT_EQ(ReadBytes(whole.FileName).size(), kGameHeaderSize + 18 * 42 + 1);
  // The file now matches the game, so the title drops its warning and the next save asks the
  // ordinary question.
  EXPECT_EQ(Text(*loaded, 0).find("partly read"), std::string::npos);
  PlayMoves(*loaded, {"b1c3"});
  WhenAsked({kbEnter}, Shows("Game File : " + whole.FileName + "\rOkay to Save?"));
  Command(cmSaveGame);
  EXPECT_EQ(ReadBytes(whole.FileName).size(), kGameHeaderSize + 19 * 42 + 1);
  // The second save must not put the short file over the backup, which is the one place where the
  // damaged original still exists with all its bytes.
  EXPECT_EQ(ReadBytes(dir / "LONG.BAK"), damaged);
}

TEST_F(ChessWindowFiles, ASaveOverAFileAnotherProgramChangedAsksFirst) {
  PlayMoves(*window, {"e2e4"});
  window->Game().FileName = dir / "GAME.VM5";
  WhenAsked({kbEnter});
  Command(cmSaveGame);
  // Writes to the same path through a record of its own, so the window does not learn of it and
  // finds the file different at its next save.
  TGameRecord theirs(dir / "GAME.VM5", StartPosition());  // another copy of the program saves
  test_support::PlayAll(theirs, {"d2d4"});
  ASSERT_TRUE(SaveGame(theirs).Ok());
  const std::vector<std::uint8_t> theirFile = ReadBytes(dir / "GAME.VM5");

  PlayMoves(*window, {"e7e5"});
  const std::string question = "Game File : " + dir / "GAME.VM5" +
                               "\rAnother program changed the file since it was read or saved here...";
  WhenAsked({kbEnter});
  // The question comes up after the save has started, and the progress box would use up a plain
  // queued answer, so this one waits for the question itself.
  WhenAskedAfterSaving({kbAltC}, Shows(question));
  Command(cmSaveGame);
  EXPECT_TRUE(app.steps.empty());
  // Cancel leaves the other program's file as it was and the window's changes unsaved.
  EXPECT_EQ(ReadBytes(dir / "GAME.VM5"), theirFile);
  EXPECT_TRUE(window->Game().Changed);

  WhenAsked({kbEnter});
  WhenAskedAfterSaving({kbAltO}, Shows(question));  // ~O~verwrite
  Command(cmSaveGame);
  EXPECT_TRUE(app.steps.empty());
  EXPECT_EQ(ReadBytes(dir / "GAME.VM5"), ExpectedFile());
  // Overwriting still keeps the other program's version, as the backup.
  EXPECT_EQ(ReadBytes(dir / "GAME.BAK"), theirFile);
  EXPECT_FALSE(window->Game().Changed);
}

// Replacing such a node with a file, or opening a FIFO that nobody reads, would break or hang
// something outside the program, so the name is refused as soon as it is chosen.
TEST_F(ChessWindowFiles, SaveAsOntoAFifoOrADeviceIsRefusedAndLeavesItAlone) {
  PlayMoves(*window, {"e2e4"});
  // The mode is octal, read and write for the owner. Without the FIFO the first case has no
  // subject, hence the ASSERT.
  ASSERT_EQ(::mkfifo((dir / "PIPE.VM5").c_str(), 0600), 0);
  std::vector<std::pair<std::string, std::string>> nodes = {{dir / "PIPE.VM5", "a FIFO"}};
  // A device node can be made only with the right to; /dev/null's numbers are 1, 3.
  if (::mknod((dir / "NULL.VM5").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0)
    nodes.push_back({dir / "NULL.VM5", "a device"});
  for (const auto& [node, kind] : nodes) {
    SCOPED_TRACE(node);
    struct stat before {};
    ASSERT_EQ(::stat(node.c_str(), &before), 0);
    WhenAsked({node.c_str(), kbEnter});
    WhenAsked({kbEnter}, Shows(node + " is " + kind + ", not a regular file"));
    Command(cmSaveGameAs);
    EXPECT_TRUE(app.steps.empty());
    struct stat after {};
    ASSERT_EQ(::stat(node.c_str(), &after), 0);
    // The same inode number and mode mean that the node was not deleted and made again, nor turned
    // into a regular file.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(window->Game().FileName, "");
    EXPECT_EQ(window->title, "New Game");
    EXPECT_TRUE(window->Game().Changed);
  }
  EXPECT_EQ(dir.Names().size(), nodes.size()) << "no backup, no new file";
}

TEST_F(ChessWindowFiles, FourWindowsAtMostAndAFreedNumberIsTakenAgain) {
  // Window 1 comes from the fixture, so three more fill the four places.
  for (int n = 2; n <= 4; ++n) EXPECT_EQ(Open()->number, n);
  // 0 means that no number is free. It cannot be mistaken for a window, as the numbers start at 1.
  EXPECT_EQ(FirstFreeWindowNumber(), 0);
  EXPECT_FALSE(TView::CommandEnabled(cmNew));
  EXPECT_FALSE(TView::CommandEnabled(cmOpen));
  ChessWindows[2]->Close();
  // Closing a window has to switch the commands back on by itself, since nothing else runs in
  // between.
  EXPECT_TRUE(TView::CommandEnabled(cmNew));
  EXPECT_TRUE(TView::CommandEnabled(cmOpen));
  EXPECT_EQ(FirstFreeWindowNumber(), 2);
  TChessWindow* again = Open();
  EXPECT_EQ(again->number, 2);
  EXPECT_EQ(ChessWindows[2], again);
  EXPECT_FALSE(TView::CommandEnabled(cmNew));
}

}  // namespace
