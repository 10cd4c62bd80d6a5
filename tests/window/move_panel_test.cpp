/*
 * Tests the panel that lists the score of a game and takes typed moves, by comparing its drawn
 * rows and colours with rows built from short texts. Moves reach the game in two ways: PlayFirst
 * plays them on the record itself, while Type sends keys through the window to the panel. A test
 * that changes the record directly must call Redraw before it reads the rows.
 */
#include "window/move_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "window_screen.h"

namespace {

using window_test::kColor1;
using window_test::kColor2;
using window_test::Repeat;

const std::string kBlankSlot(10, ' ');

// Repeats a string, not a char, because a frame character such as "─" takes several bytes in
// UTF-8.
std::string Times(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}
// A score row as the panel shows it, between its frame sides.
std::string ScoreRow(const std::string& score) { return " │" + score + "│"; }
// The move number and two move slots of a score row.
std::string Score(const char* number, const char* white, const char* black) {
  // Padding first and cutting after gives ten bytes for any text: " e4" gets seven spaces. With a
  // five-character number, two slots fill the 25 columns. The count is in bytes, so the text must
  // be ASCII.
  auto slot = [](const char* text) { return (std::string(text) + kBlankSlot).substr(0, 10); };
  return std::string(number) + slot(white) + slot(black);
}

// 1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6 5. O-O Be7 6. Re1 b5
const std::vector<const char*> kRuyLopez = {"e2e4", "e7e5", "g1f3", "b8c6", "f1b5", "a7a6",
                                            "b5a4", "g8f6", "e1g1", "f8e7", "f1e1", "b7b5"};

class MovePanel : public window_test::WindowScreen {
 protected:
  TMovePanel& Panel() { return *window->panel; }
  // Plays from the start position and takes at most the 12 plies of kRuyLopez.
  void PlayFirst(std::size_t plies) {
    for (std::size_t i = 0; i < plies; ++i) {
      TStoredMove move;
      move.Text = kRuyLopez[i];
      ASSERT_TRUE(game.PlayMove(move)) << kRuyLopez[i];
    }
    Redraw();
  }
  // Rows 2 to 6 are the five score rows, between the top of the frame in row 1 and the divider in
  // row 7.
  std::vector<std::string> ScoreRows() {
    std::vector<std::string> rows;
    for (int y = 2; y <= 6; ++y) rows.push_back(PanelRow(y));
    return rows;
  }
  std::vector<std::string> EmptyScore() { return std::vector<std::string>(5, ScoreRow(std::string(25, ' '))); }
};

TEST_F(MovePanel, FramePictureOfAnEmptyGame) {
  const std::vector<std::string> expected = {
      std::string(28, ' '),           " ┌" + Times("─", 25) + "┐",    ScoreRow(std::string(25, ' ')),
      ScoreRow(std::string(25, ' ')), ScoreRow(std::string(25, ' ')), ScoreRow(std::string(25, ' ')),
      ScoreRow(std::string(25, ' ')), " ├" + Times("─", 25) + "┤",    " │ > _" + std::string(21, ' ') + "│",
      " └" + Times("─", 25) + "┘",
  };
  // The expected list needs one entry for each of the kHeight rows, as it is indexed without a
  // check.
  for (int y = 0; y < TMovePanel::kHeight; ++y)
    EXPECT_EQ(PanelRow(y), expected[static_cast<std::size_t>(y)]) << "row " << y;
  const auto o = window_test::kPanelOrigin;
  // The frame in colour 1 of the panel (the window's colour 2), the text in the window's colour 1.
  EXPECT_EQ(Attrs(o, 1, 0, 28), Repeat(kColor2, 28));
  EXPECT_EQ(Attrs(o, 2, 0, 28), Repeat(kColor2, 2) + Repeat(kColor1, 25) + Repeat(kColor2, 1));
  // Five cells lead up to the input, then come the cursor cell with 0x80 added and the other three
  // cells of the four-character field. The last 19 are back in the frame's colour.
  EXPECT_EQ(Attrs(o, 8, 0, 28),
            Repeat(kColor2, 5) + Repeat(kColor1 | 0x80, 1) + Repeat(kColor1, 3) + Repeat(kColor2, 19));
}

TEST_F(MovePanel, FirstMoveStandsInTheBottomRow) {
  PlayFirst(1);
  auto expected = EmptyScore();
  expected[4] = ScoreRow(Score("   1 ", " e4", ""));
  EXPECT_EQ(ScoreRows(), expected);
}

// Five rows hold five move numbers, the latest at the bottom. Both 11 and 12 plies end in move 6
// and so start at move 2; with 11 the last Black slot is empty. Three plies leave the upper three
// rows blank, without numbers.
TEST_F(MovePanel, ShowsTheLastTenPlies) {
  const struct {
    std::size_t plies;
    std::vector<std::string> rows;
  } cases[] = {
      {11,
       {Score("   2 ", " Nf3", " Nc6"), Score("   3 ", " Bb5", " a6"), Score("   4 ", " Ba4", " Nf6"),
        Score("   5 ", " O-O", " Be7"), Score("   6 ", " Re1", "")}},
      {12,
       {Score("   2 ", " Nf3", " Nc6"), Score("   3 ", " Bb5", " a6"), Score("   4 ", " Ba4", " Nf6"),
        Score("   5 ", " O-O", " Be7"), Score("   6 ", " Re1", " b5")}},
      {3,
       {Score("     ", "", ""), Score("     ", "", ""), Score("     ", "", ""), Score("   1 ", " e4", " e5"),
        Score("   2 ", " Nf3", "")}},
  };
  for (const auto& c : cases) {
    // The moves of the case before must go, since PlayFirst begins with e2e4 again.
    game.Init("", StartPosition());
    PlayFirst(c.plies);
    std::vector<std::string> expected;
    for (const auto& row : c.rows) expected.push_back(ScoreRow(row));
    EXPECT_EQ(ScoreRows(), expected) << c.plies << " plies";
  }
}

TEST_F(MovePanel, FollowsTheDisplayedPositionAndTheNotation) {
  PlayFirst(12);
  // Three steps back from ply 12 show ply 9, White's fifth move, so Black's slot stays empty
  // although the game still holds f8e7.
  game.StepBack();
  game.StepBack();
  game.StepBack();
  game.Format.NotationType = ntCoordinate;
  Redraw();
  auto rows = ScoreRows();
  EXPECT_EQ(rows[3], ScoreRow(Score("   4 ", " b5a4", " g8f6")));
  EXPECT_EQ(rows[4], ScoreRow(Score("   5 ", " e1g1", "")));
  game.Format.NotationType = ntDescriptive;
  Redraw();
  // Row 0 is now move 1, four above move 5. Descriptive notation counts ranks from each player's
  // side, so e4 and e5 are both P-K4.
  EXPECT_EQ(ScoreRows()[0], ScoreRow(Score("   1 ", " P-K4", " P-K4")));
  game.GoToStart();
  Redraw();
  EXPECT_EQ(ScoreRows(), EmptyScore());
}

TEST_F(MovePanel, NotesFollowUserNotesAndMarksShowEitherWay) {
  PlayFirst(12);
  game.CurrentMove()->Note = 1;  // b5!!
  // The mark goes on the current move, b5, so it must be set before stepping back to Re1.
  game.ToggleMark();
  game.StepBack();
  game.CurrentMove()->Note = 6;  // Re1??
  game.StepForward();
  Redraw();
  // The bullet is character 7.
  EXPECT_EQ(Bytes(window_test::kPanelOrigin, 6, 2, 25), Score("   6 ", " Re1??",
                                                              "\x07"
                                                              "b5!!"));
  game.Format.UserNotes = false;
  Redraw();
  EXPECT_EQ(PanelRow(6), " │   6  Re1      •b5       │");
}

TEST_F(MovePanel, GameStartingWithBlackNumbersFromTheBlackColumn) {
  StartFrom("4k3/8/8/8/8/8/8/4K3 b - - 0 1");
  PlayMoves({"e8d8"});
  // Black's first move is number 1 with White's slot empty, and White's reply opens number 2.
  EXPECT_EQ(ScoreRows()[4], ScoreRow(Score("   1 ", "", " Kd8")));
  PlayMoves({"e1d1"});
  const auto rows = ScoreRows();
  EXPECT_EQ(rows[3], ScoreRow(Score("   1 ", "", " Kd8")));
  EXPECT_EQ(rows[4], ScoreRow(Score("   2 ", " Kd1", "")));
}

TEST_F(MovePanel, AGameFromASetUpPositionNumbersFromItsOwnMoveNumber) {
  StartFrom("4k3/8/8/8/8/8/8/4K3 w - - 0 10");
  game.Annotations.FirstMoveNumber = 10;
  PlayMoves({"e1d1", "e8d8", "d1e1"});
  const auto rows = ScoreRows();
  // The row above move 10 is blank rather than numbered 9.
  EXPECT_EQ(rows[2], ScoreRow(Score("     ", "", "")));
  EXPECT_EQ(rows[3], ScoreRow(Score("  10 ", " Kd1", " Kd8")));
  EXPECT_EQ(rows[4], ScoreRow(Score("  11 ", " Ke1", "")));
}

TEST_F(MovePanel, FourDigitMoveNumbersKeepTheFrame) {
  // Four plies bring the knights home again, so the moves stay legal for all 2000 plies, which
  // make 1000 full moves. The number stands right-aligned in four columns before a space.
  const char* shuffle[] = {"g1f3", "g8f6", "f3g1", "f6g8"};
  for (int ply = 0; ply < 2000; ++ply) {
    TStoredMove move;
    move.Text = shuffle[ply % 4];
    ASSERT_TRUE(game.PlayMove(move));
  }
  Redraw();
  const auto rows = ScoreRows();
  EXPECT_EQ(rows[3], ScoreRow(Score(" 999 ", " Nf3", " Nf6")));
  EXPECT_EQ(rows[4], ScoreRow(Score("1000 ", " Ng1", " Ng8")));
}

TEST_F(MovePanel, TypedInput) {
  const struct {
    const char* keys;
    const char* typed;
    // The texts handed over as moves, in order, including the spaces that pad them to four
    // characters.
    std::vector<std::string> entered;
    std::vector<std::uint16_t> passedOn;
  } cases[] = {
      {"e2e4", "    ", {"e2e4"}, {}},
      {"E2E4", "    ", {"E2E4"}, {}},
      {"e2e", "e2e ", {}, {}},
      {"2", "2   ", {}, {}},  // a text that makes no move waits, as typed, for Enter
      {"e22", "e22 ", {}, {}},
      {"e22\r", "    ", {"e22 "}, {}},
      {"Nf3", "    ", {"Nf3 "}, {}},      // SAN: tried once it names one move
      {"nf3", "    ", {"nf3 "}, {}},      // a piece letter in either case
      {"g1f3!\r", "    ", {"g1f3"}, {}},  // a note after a move played belongs to it, and so does Enter
      {"Ng", "Ng  ", {}, {}},
      {"Ng ", "    ", {"Ng  "}, {}},  // Space tries it too
      {"NgNxe", "NgNxe", {}, {}},
      {"i9e0", "i9e0", {}, {}},
      {"e2\b", "e   ", {}, {}},
      {"\b", "    ", {}, {}},
      {" ", "    ", {}, {kbSpace & 0xFF}},  // with nothing typed: not the panel's
  };
  for (const auto& c : cases) {
    window->entered.clear();
    window->unhandledKeys.clear();
    // Four spaces mean an empty input; a case such as "e2e" leaves its text behind.
    Panel().Typed = "    ";
    Type(c.keys);
    EXPECT_EQ(Panel().Typed, c.typed) << c.keys;
    EXPECT_EQ(window->entered, c.entered) << c.keys;
    std::vector<std::uint16_t> passedOn;
    // Only the low byte, the character of the key, is compared.
    for (std::uint16_t key : window->unhandledKeys) passedOn.push_back(key & 0xFF);
    EXPECT_EQ(passedOn, c.passedOn) << c.keys;
    game.Init("", StartPosition());
  }
}

TEST_F(MovePanel, TypedMoveIsPlayedAndTheInputRowEmptied) {
  Type("d2d");
  EXPECT_EQ(PanelRow(8), " │ > d2d_" + std::string(18, ' ') + "│");
  // Three typed characters, the cursor in the fourth and last cell of the field, then the first
  // cell beyond it.
  EXPECT_EQ(Attrs(window_test::kPanelOrigin, 8, 5, 5),
            Repeat(kColor1, 3) + Repeat(kColor1 | 0x80, 1) + Repeat(kColor2, 1));
  // The fourth character completes the move, which is played without Enter.
  Type("4");
  ASSERT_EQ(window->played, std::vector<bool>{true});
  EXPECT_EQ(PanelRow(8), " │ > _" + std::string(21, ' ') + "│");
  EXPECT_EQ(ScoreRows()[4], ScoreRow(Score("   1 ", " d4", "")));
  // Del on the emptied input has no effect on what follows; after "e2" it removes the last
  // character, as Backspace does.
  Keys({kbDel});
  Type("e2");
  Keys({kbDel});
  EXPECT_EQ(Panel().Typed, "e   ");
}

}  // namespace
