#include "window/board_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cell_glyph.h"
#include "window/board_squares.h"
#include "window/piece_text.h"
#include "window_screen.h"

namespace {

using window_test::kColor1;
using window_test::kColor2;
using window_test::Repeat;

// The two rows of each piece in line pictures (display mode 0), as the screen shows them.
const std::string kEmpty = "     ";
const std::string kPawnTop = "  ┬  ", kPawnBase = " ╘╧╛ ";
const std::string kKnightTop = "  ┌Γ ", kBishopTop = " ┌Ω┐ ", kRookTop = " ╒╤╕ ";
const std::string kQueenTop = " ╞╩╡ ", kKingTop = " ╖┼╓ ";
const std::string kBase = " ╘═╛ ", kQueenBase = " └─┘ ", kKingBase = " ╙─╜ ";

std::string Times(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}
std::string Rank(char digit, const std::string& squares) {
  return std::string(" ") + digit + " │" + squares + "│ " + digit + " ";
}

// Attributes of the 40 square cells of a rank row: five cells per square.
std::string SquareAttrs(std::initializer_list<std::uint8_t> squares) {
  std::string out;
  for (std::uint8_t a : squares) out += Repeat(a, 5);
  return out;
}
// A rank row's attributes: coordinates in colour 1, frame and blanks in colour 2.
std::string RankAttrs(const std::string& squares) {
  return Repeat(kColor2, 1) + Repeat(kColor1, 1) + Repeat(kColor2, 2) + squares + Repeat(kColor2, 2) +
         Repeat(kColor1, 1) + Repeat(kColor2, 1);
}

class BoardView : public window_test::WindowScreen {
 protected:
  TBoardView& Board() { return *window->board; }
  std::uint8_t SquareAttr(std::string_view name) {
    const std::uint8_t s = SquareOf(name);
    return static_cast<std::uint8_t>(Attrs(window_test::kBoardOrigin, 2 * (9 - s / 10), 5 * (s % 10 - 1) - 1, 1)[0]);
  }
};

TEST_F(BoardView, StartPositionLayout) {
  const std::string backTop = kRookTop + kKnightTop + kBishopTop + kQueenTop + kKingTop + kBishopTop + kKnightTop +
                              kRookTop;
  const std::string backBase = kBase + kBase + kBase + kQueenBase + kKingBase + kBase + kBase + kBase;
  const std::string letters = "      a    b    c    d    e    f    g    h      ";
  const std::string blankRank = Times(kEmpty, 8);
  const std::vector<std::string> expected = {
      letters,
      "   ┌" + Times("─", 40) + "┐   ",
      Rank('8', backTop),
      Rank(' ', backBase),
      Rank('7', Times(kPawnTop, 8)),
      Rank(' ', Times(kPawnBase, 8)),
      Rank('6', blankRank),
      Rank(' ', blankRank),
      Rank('5', blankRank),
      Rank(' ', blankRank),
      Rank('4', blankRank),
      Rank(' ', blankRank),
      Rank('3', blankRank),
      Rank(' ', blankRank),
      Rank('2', Times(kPawnTop, 8)),
      Rank(' ', Times(kPawnBase, 8)),
      Rank('1', backTop),
      Rank(' ', backBase),
      "   └" + Times("─", 40) + "┘   ",
      letters,
      std::string(11, ' ') + "      WHITE to move      " + std::string(12, ' '),
  };
  for (int y = 0; y < TBoardView::kHeight; ++y)
    EXPECT_EQ(BoardRow(y), expected[static_cast<std::size_t>(y)]) << "row " << y;
}

TEST_F(BoardView, AttributesOfSquaresCoordinatesAndFrame) {
  const auto o = window_test::kBoardOrigin;
  // Black pieces and empty squares dark grey, White pieces bright white; a8 is light (grey), b8 dark (green).
  const std::string blackRank = SquareAttrs({0x70, 0x20, 0x70, 0x20, 0x70, 0x20, 0x70, 0x20});
  const std::string whiteRank = SquareAttrs({0x2F, 0x7F, 0x2F, 0x7F, 0x2F, 0x7F, 0x2F, 0x7F});
  const std::string emptyRank = SquareAttrs({0x20, 0x70, 0x20, 0x70, 0x20, 0x70, 0x20, 0x70});
  EXPECT_EQ(Attrs(o, 2, 0, 48), RankAttrs(blackRank));
  EXPECT_EQ(Attrs(o, 3, 0, 48), RankAttrs(blackRank));
  EXPECT_EQ(Attrs(o, 13, 0, 48), RankAttrs(emptyRank));  // rank 3
  EXPECT_EQ(Attrs(o, 17, 0, 48), RankAttrs(whiteRank));  // rank 1
  EXPECT_EQ(Attrs(o, 0, 0, 48), Repeat(kColor1, 48));
  EXPECT_EQ(Attrs(o, 18, 0, 48),
            Repeat(kColor2, 1) + Repeat(kColor1, 1) + Repeat(kColor2, 44) + Repeat(kColor1, 1) + Repeat(kColor2, 1));
  EXPECT_EQ(Attrs(o, 20, 11, 25), Repeat(kColor2, 25));
}

// Only the squares may show the loaded glyph pictures: their cells are picture cells, the
// coordinates, frame and status are text.
TEST_F(BoardView, OnlyTheSquaresArePictureCells) {
  const auto o = window_test::kBoardOrigin;
  const auto pictures = [&](int y) {
    std::string marks;
    for (int x = 0; x < 48; ++x) marks += terminal.CellAt(o.x + x, o.y + y).picture ? 'P' : '.';
    return marks;
  };
  const std::string rank = "...." + std::string(40, 'P') + "....";
  EXPECT_EQ(pictures(2), rank);
  EXPECT_EQ(pictures(17), rank);
  for (const int y : {0, 1, 18, 19, 20}) EXPECT_EQ(pictures(y), std::string(48, '.')) << "row " << y;
}

TEST_F(BoardView, InvertedBoardIsSeenFromBlack) {
  game.Format.InvertDiagrams = true;
  PlayMoves({"e2e4"});
  EXPECT_EQ(BoardRow(0), "      h    g    f    e    d    c    b    a      ");
  const std::string backTop = kRookTop + kKnightTop + kBishopTop + kKingTop + kQueenTop + kBishopTop + kKnightTop +
                              kRookTop;
  EXPECT_EQ(BoardRow(2), Rank('1', backTop));
  EXPECT_EQ(BoardRow(16), Rank('8', backTop));
  // e4 is the fourth square from the left on the fourth rank from the top.
  EXPECT_EQ(BoardRow(8), Rank('4', kEmpty + kEmpty + kEmpty + kPawnTop + Times(kEmpty, 4)));
  const auto o = window_test::kBoardOrigin;
  EXPECT_EQ(Attrs(o, 2, 0, 48), RankAttrs(SquareAttrs({0x7F, 0x2F, 0x7F, 0x2F, 0x7F, 0x2F, 0x7F, 0x2F})));
  EXPECT_EQ(Shown(window_test::kBoardOrigin, 20, 11, 25), "      BLACK to move      ");
}

TEST_F(BoardView, DisplayModesDrawTheirPictures) {
  struct Case {
    std::uint8_t mode;
    int row;
    std::string squares;  // CP437 bytes of the 40 square cells
  };
  const Case cases[] = {
      // Piece letters in the middle of the base; the upper rows stay the line pictures.
      {kLineLetters, 3,
       " \xD4R\xBE  \xD4N\xBE  \xD4"
       "B\xBE  \xC0Q\xD9  \xD3K\xBD  \xD4"
       "B\xBE  \xD4N\xBE  \xD4R\xBE "},
      {kLineLetters, 5, Times(" \xD4P\xBE ", 8)},
      {kLineLetters, 2,
       " \xD5\xD1\xB8   \xDA\xE2  \xDA\xEA\xBF  \xC6\xCA\xB5  \xB7\xC5\xD6  \xDA\xEA\xBF   \xDA\xE2  \xD5\xD1\xB8 "},
      // Glyph pictures: blocks of piece-part codes.
      {kGlyphPictures, 2,
       " \x8B\x8C\x8D \x08\x09\x0A\x0B\x0C \x83\x84\x85 \x93\x94\x95\x96\x97\x9D\x9E\x9F\xA0\xA1"
       " \x83\x84\x85 \x08\x09\x0A\x0B\x0C \x8B\x8C\x8D "},
      {kGlyphPictures, 3,
       "\x8E\x8F\x90\x91\x92\x0D\x0E\x80\x81\x82\x86\x87\x88\x89\x8A\x98\x99\x9A\x9B\x9C"
       "\xA2\xA3\xA4\xA5\xA6\x86\x87\x88\x89\x8A\x0D\x0E\x80\x81\x82\x8E\x8F\x90\x91\x92"},
      {kGlyphPictures, 4, Times(" \x01\x02\x03 ", 8)},
      {kGlyphPictures, 5, Times(" \x04\x05\x06 ", 8)},
      {kGlyphPictures, 6, Times(kEmpty, 8)},
  };
  for (const Case& c : cases) {
    BoardDisplayMode = c.mode;
    Redraw();
    EXPECT_EQ(Bytes(window_test::kBoardOrigin, c.row, 4, 40), c.squares) << "mode " << int{c.mode} << " row " << c.row;
  }
}

TEST(PieceText, EveryCodeDrawsItsKind) {
  // The first and last code of each kind, and codes that are no piece.
  const std::pair<std::uint8_t, const char*> cases[] = {
      {0, "     "},           {1, " \xD4\xCF\xBE "},  {4, " \xD4\xCF\xBE "},  {5, " \xD4\xCD\xBE "},
      {6, " \xD4\xCD\xBE "},  {7, " \xD4\xCD\xBE "},  {12, " \xD4\xCD\xBE "}, {13, " \xC0\xC4\xD9 "},
      {14, " \xC0\xC4\xD9 "}, {15, " \xD3\xC4\xBD "}, {18, " \xD3\xC4\xBD "}, {19, "     "},
      {fcTopEdge, "     "},   {255, "     "},
  };
  for (const auto& [code, lower] : cases) EXPECT_EQ(PieceText(code, 1, kLinePictures), lower) << int{code};
  EXPECT_EQ(PieceText(7, 0, kLinePictures), " \xDA\xEA\xBF ");  // bishop, not knight
  EXPECT_EQ(PieceText(6, 0, kGlyphPictures), "\x08\x09\x0A\x0B\x0C");
  EXPECT_EQ(PieceText(9, 1, 7), " \xD4\xCD\xBE ");  // an unknown mode draws line pictures
}

TEST(SquareColor, PieceColourSquareColourCursorPickAndLastMove) {
  const TPosition pos = StartPosition();
  struct Case {
    const char* square;
    const char* cursor;
    const char* picked;
    const char* last;  // the last move's from- and to-square
    std::uint8_t attr;
  };
  const Case cases[] = {
      {"b1", "", "", "", 0x7F},
      {"b1", "b1", "", "", 0x3F},
      {"a1", "", "", "", 0x2F},
      {"a1", "a1", "", "", 0x3F},
      {"a8", "", "", "", 0x70},
      {"a8", "a8", "", "", 0x30},
      {"b8", "", "", "", 0x20},
      {"b8", "b8", "", "", 0x30},
      {"a3", "", "", "", 0x20},
      {"b3", "", "", "", 0x70},
      {"e2", "e3", "e4", "", 0x7F},
      // the picked square blinks in the cursor's colour
      {"e2", "", "e2", "", 0xBF},
      {"e2", "e2", "e2", "", 0xBF},
      {"e7", "", "e7", "", 0xB0},
      // the last move's squares on brown; the cursor and the pick come first
      {"e2", "", "", "e2e4", 0x6F},
      {"e4", "", "", "e2e4", 0x60},
      {"e7", "", "", "e7e5", 0x60},
      {"e2", "e2", "", "e2e4", 0x3F},
      {"e7", "", "e7", "e7e5", 0xB0},
      {"d2", "", "", "e2e4", 0x2F},
  };
  for (const Case& c : cases) {
    const std::string last = c.last;
    const TSquareMarks marks{SquareOf(c.cursor), SquareOf(c.picked),
                             last.empty() ? std::uint8_t{0} : SquareOf(last.substr(0, 2)),
                             last.empty() ? std::uint8_t{0} : SquareOf(last.substr(2, 2))};
    EXPECT_EQ(SquareColor(pos, SquareOf(c.square), marks), c.attr)
        << c.square << " cursor " << c.cursor << " picked " << c.picked << " last " << c.last;
  }
}

TEST(SquareBlinkColor, ThePickedSquareBlinksToItsOwnColour) {
  const TPosition pos = StartPosition();
  struct Case {
    const char* square;
    const char* cursor;
    const char* picked;
    const char* last;
    std::uint8_t blinkAttr;
  };
  const Case cases[] = {
      {"e2", "", "e2", "", 0x7F},   {"e2", "e2", "e2", "", 0x7F},   {"e7", "", "e7", "", 0x20},
      {"g1", "e4", "g1", "", 0x2F}, {"e2", "", "e2", "e2e4", 0x6F}, {"e2", "e2", "", "", 0x00},
      {"d2", "", "e2", "", 0x00},
  };
  for (const Case& c : cases) {
    const std::string last = c.last;
    const TSquareMarks marks{SquareOf(c.cursor), SquareOf(c.picked),
                             last.empty() ? std::uint8_t{0} : SquareOf(last.substr(0, 2)),
                             last.empty() ? std::uint8_t{0} : SquareOf(last.substr(2, 2))};
    EXPECT_EQ(SquareBlinkColor(pos, SquareOf(c.square), marks), c.blinkAttr)
        << c.square << " cursor " << c.cursor << " picked " << c.picked << " last " << c.last;
  }
}

TEST(MoveCursor, StepsWrapAroundTheBoard) {
  struct Case {
    const char* from;
    int step;
    bool inverted;
    const char* to;
  };
  const Case cases[] = {
      {"e2", kStepUp, false, "e3"},   {"e2", kStepRight, false, "f2"}, {"h4", kStepRight, false, "a4"},
      {"a4", kStepLeft, false, "h4"}, {"e8", kStepUp, false, "e1"},    {"e1", kStepDown, false, "e8"},
      {"h8", kStepUp, false, "h1"},   {"a1", kStepLeft, false, "h1"},  {"a4", kStepRight, true, "h4"},
      {"e1", kStepUp, true, "e8"},    {"e8", kStepDown, true, "e1"},   {"h4", kStepLeft, true, "a4"},
      {"e5", kStepUp, true, "e4"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SquareName(MoveCursor(StartPosition(), SquareOf(c.from), c.step, c.inverted)), c.to)
        << c.from << " step " << c.step << (c.inverted ? " inverted" : "");
  // A cursor that is no square goes to the king.
  EXPECT_EQ(MoveCursor(StartPosition(), 200, kStepUp, false), SquareOf("e1"));
}

TEST(FirstKingSquare, KingOfTheSideToMove) {
  TPosition twoKings = EmptyBoard();
  twoKings.SetState(stWhiteToMove);
  twoKings.cell[SquareOf("e1")] = pcWhiteKingUnmoved;
  twoKings.cell[SquareOf("h2")] = pcWhiteKing;
  TPosition blackMated = StartPosition();
  blackMated.SetState(stBlackCheckmated);
  TPosition blackToMove = StartPosition();
  blackToMove.SetState(stBlackToMove);
  const std::pair<TPosition, const char*> cases[] = {
      {StartPosition(), "e1"}, {blackToMove, "e8"}, {blackMated, "e1"},  // only stBlackToMove means Black
      {twoKings, "h2"},                                                  // a moved king first
      {EmptyBoard(), ""},
  };
  for (const auto& [pos, king] : cases) EXPECT_EQ(SquareName(FirstKingSquare(pos)), king);
}

TEST(SquareAt, OnlyTheSquareCellsGiveSquares) {
  const struct {
    int x, y;
    bool inverted;
    const char* square;
  } cases[] = {
      {4, 2, false, "a8"}, {8, 3, false, "a8"}, {9, 2, false, "b8"}, {43, 17, false, "h1"},
      {3, 2, false, ""},   {44, 2, false, ""},  {4, 1, false, ""},   {4, 18, false, ""},
      {-1, 5, false, ""},  {20, 52, false, ""}, {4, 2, true, "h1"},  {43, 17, true, "a8"},
  };
  for (const auto& c : cases) EXPECT_EQ(SquareName(SquareAt(c.x, c.y, c.inverted)), c.square) << c.x << "," << c.y;
}

TEST_F(BoardView, FirstArrowPutsTheCursorOnTheKingWithoutMovingIt) {
  Keys({kbLeft});
  EXPECT_EQ(SquareName(Board().Cursor), "e1");
  EXPECT_EQ(SquareAttr("e1"), 0x3F);
  Keys({kbLeft, kbLeft, kbUp});
  EXPECT_EQ(SquareName(Board().Cursor), "c2");
  EXPECT_EQ(SquareAttr("c2"), 0x3F);
  EXPECT_EQ(SquareAttr("e1"), 0x2F);
  Keys({kbLeft, kbLeft, kbLeft, kbDown, kbDown});  // off the a-file to h2, off the first rank to h8
  EXPECT_EQ(SquareName(Board().Cursor), "h8");
  EXPECT_EQ(SquareAttr("h8"), 0x30);
  Keys({kbEsc});
  EXPECT_EQ(Board().Cursor, 0);
  EXPECT_EQ(SquareAttr("h8"), 0x20);
  EXPECT_TRUE(window->unhandledKeys.empty());
}

TEST_F(BoardView, CursorFollowsScreenDirectionsWhenInverted) {
  game.Format.InvertDiagrams = true;
  PlayMoves({"e2e4"});
  Keys({kbEnter});  // Black to move: the cursor goes to e8
  EXPECT_EQ(SquareName(Board().Cursor), "e8");
  // e8 is on the bottom row of the screen: Down wraps to the top row (e1), Right goes on to d1.
  Keys({kbDown, kbRight});
  EXPECT_EQ(SquareName(Board().Cursor), "d1");
  // d1 on the inverted board: fifth square from the left in the top rank.
  EXPECT_EQ(Attrs(window_test::kBoardOrigin, 2, 5 * 5 - 1, 5), Repeat(0x3F, 5));
}

TEST_F(BoardView, ClickingPicksFromAndToSquares) {
  ClickSquare("e4");  // an empty square picks nothing
  EXPECT_EQ(Board().FromSquare, 0);
  ClickSquare("e2");
  EXPECT_EQ(SquareName(Board().FromSquare), "e2");
  EXPECT_EQ(SquareAttr("e2"), 0xBF);  // the picked piece blinks, in the cursor's colour
  EXPECT_EQ(Attrs(window_test::kBoardOrigin, 15, 24, 5), Repeat(0xBF, 5));
  // ... in its cells' colours: the square blinks to its own grey, and the pawn stays in view.
  for (const int y : {14, 15}) {
    for (int x = 24; x < 29; ++x) {
      const TCell& cell = terminal.CellAt(window_test::kBoardOrigin.x + x, window_test::kBoardOrigin.y + y);
      EXPECT_EQ(cell.blinkAttr, 0x7F);
      EXPECT_EQ(platform::ShownAttribute(cell, false), 0x3F);
      EXPECT_EQ(platform::ShownAttribute(cell, true), 0x7F);
    }
  }
  ClickSquare("e4");
  ASSERT_EQ(window->entered, std::vector<std::string>{"e2e4"});
  EXPECT_TRUE(window->played[0]);
  EXPECT_EQ(Shown(window_test::kBoardOrigin, 10, 24, 5), kPawnTop);
  EXPECT_EQ(SquareAttr("e2"), 0x70);  // empty now, and no longer blinking
  EXPECT_EQ(Shown(window_test::kBoardOrigin, 20, 11, 25), "      BLACK to move      ");
}

TEST_F(BoardView, ClickingThePickedPieceDropsItAndAnotherOwnPieceIsPickedInstead) {
  ClickSquare("g1");
  ClickSquare("g1");
  EXPECT_EQ(Board().FromSquare, 0);
  ClickSquare("b1");
  ClickSquare("g1");  // another piece of the side to move
  EXPECT_EQ(SquareName(Board().FromSquare), "g1");
  EXPECT_TRUE(window->entered.empty());
  ClickSquare("f3");
  EXPECT_EQ(window->entered, std::vector<std::string>{"g1f3"});
  // With a piece picked, a piece of the other side is the to-square.
  ClickSquare("b8");
  ClickSquare("b1");
  EXPECT_EQ(window->entered, (std::vector<std::string>{"g1f3", "b8b1"}));
}

TEST_F(BoardView, APieceOfTheSideNotToMovePicksNothingAndTheStatusLineSaysWhy) {
  ClickSquare("e7");
  EXPECT_EQ(Board().FromSquare, 0);
  EXPECT_EQ(terminal.RowText(24).substr(0, 36), " WHITE to move: pick a white piece. ");
  ClickSquare("e5");  // the next click is no to-square either
  EXPECT_TRUE(window->entered.empty());
  Keys({kbLeft});  // a key ends the notice
  EXPECT_EQ(terminal.RowText(24).find("pick a"), std::string::npos);
  // Black to move: a white piece picks nothing.
  PlayMoves({"e2e4"});
  ClickSquare("d2");
  EXPECT_EQ(Board().FromSquare, 0);
  EXPECT_EQ(terminal.RowText(24).substr(0, 36), " BLACK to move: pick a black piece. ");
  // Once the game is over any piece is picked, so that the move is refused with the reason.
  StartFrom("7k/6Q1/6K1/8/8/8/8/8 b - - 0 1");
  ClickSquare("g7");
  EXPECT_EQ(SquareName(Board().FromSquare), "g7");
}

TEST_F(BoardView, APieceIsDraggedToItsSquare) {
  // Press on e2 (column 24 of rank 2's upper row), move over e3, let go on e4.
  const auto row = [](int rank) { return 2 * (8 - rank) + 2; };
  const auto drag = [&](int fromRank, std::initializer_list<int> overRanks) {
    terminal.ManualClock().Advance(1000);
    const TPoint start = window->board->MakeGlobal({26, row(fromRank)});
    terminal.InjectMouse(platform::TInputKind::MouseDown, start.x, start.y, mbLeftButton);
    TPoint at = start;
    for (const int rank : overRanks) {
      at = window->board->MakeGlobal({26, row(rank)});
      terminal.InjectMouse(platform::TInputKind::MouseMove, at.x, at.y, mbLeftButton);
    }
    terminal.InjectMouse(platform::TInputKind::MouseUp, at.x, at.y, 0);
    Pump();
  };
  drag(2, {3, 4});
  EXPECT_EQ(window->entered, std::vector<std::string>{"e2e4"});
  EXPECT_EQ(Board().FromSquare, 0);
  // Let go where it was pressed: a click, which leaves the piece picked.
  drag(7, {});
  EXPECT_EQ(SquareName(Board().FromSquare), "e7");
  EXPECT_EQ(window->entered.size(), 1u);
}

TEST_F(BoardView, ClickOutsideTheSquaresDropsThePickAndTheCursor) {
  Keys({kbUp});
  ClickSquare("b1");
  ASSERT_EQ(SquareName(Board().FromSquare), "b1");
  ClickBoard(2, 5);  // the rank digits' column
  EXPECT_EQ(Board().FromSquare, 0);
  EXPECT_EQ(Board().Cursor, 0);
  EXPECT_EQ(SquareAttr("b1"), 0x7F);
  EXPECT_TRUE(window->entered.empty());
}

TEST_F(BoardView, InvertedClickOnTheTopLeftSquarePicksH1) {
  game.Format.InvertDiagrams = true;
  Redraw();
  ClickBoard(4, 2);
  EXPECT_EQ(SquareName(Board().FromSquare), "h1");
}

TEST_F(BoardView, KeysPickAMove) {
  Keys({kbEnter});  // no cursor yet: Enter places it on the king
  EXPECT_EQ(SquareName(Board().Cursor), "e1");
  EXPECT_EQ(Board().FromSquare, 0);
  Keys({kbRight, kbRight, kbUp, kbUp, kbEnter});  // g3 is empty: Enter picks nothing
  EXPECT_EQ(Board().FromSquare, 0);
  Keys({kbDown, kbDown, kbEnter});  // the knight on g1
  EXPECT_EQ(SquareName(Board().FromSquare), "g1");
  EXPECT_EQ(SquareAttr("g1"), 0xBF);  // cursor and blink on a dark square
  Keys({kbUp, kbUp, kbLeft, kbEnter});
  EXPECT_EQ(window->entered, std::vector<std::string>{"g1f3"});
  EXPECT_EQ(Board().Cursor, 0);  // the owner clears everything
  EXPECT_EQ(Shown(window_test::kBoardOrigin, 12, 29, 5), kKnightTop);
}

TEST_F(BoardView, EscDropsThePick) {
  ClickSquare("d2");
  Keys({kbEsc});
  EXPECT_EQ(Board().FromSquare, 0);
  ClickSquare("d4");
  EXPECT_EQ(Board().FromSquare, 0);
  EXPECT_TRUE(window->entered.empty());
}

TEST_F(BoardView, NoKingOfTheSideToMoveGivesNoCursor) {
  TPosition noWhiteKing = EmptyBoard();
  noWhiteKing.SetState(stWhiteToMove);
  noWhiteKing.cell[SquareOf("e8")] = pcBlackKing;
  game.Init("", noWhiteKing);
  Redraw();
  Keys({kbEnter, kbUp});
  EXPECT_EQ(Board().Cursor, 0);
}

TEST_F(BoardView, OtherKeysPassOn) {
  const std::uint16_t keys[] = {kbTab, kbHome, kbIns, 'x'};
  for (std::uint16_t key : keys) {
    TEvent event = TEvent::Key(key);
    Board().HandleEvent(event);
    EXPECT_EQ(event.what, evKeyDown) << key;
  }
}

TEST_F(BoardView, CycleDisplayModeSteps) {
  // Where the pieces' colours are too faint, the board starts with letters.
  const struct {
    bool vga;
    bool coloursStandOut;
    std::vector<int> modes;
  } cases[] = {{false, true, {0, 1, 0, 1}},
               {true, true, {2, 0, 1, 2}},
               {false, false, {1, 0, 1, 0}},
               {true, false, {1, 2, 0, 1}}};
  for (const auto& c : cases) {
    InitBoardDisplay(c.vga, c.coloursStandOut);
    std::vector<int> seen;
    for (std::size_t i = 0; i < c.modes.size(); ++i) {
      seen.push_back(BoardDisplayMode);
      Board().CycleDisplayMode();
    }
    EXPECT_EQ(seen, c.modes) << (c.vga ? "VGA" : "no VGA") << (c.coloursStandOut ? "" : ", faint colours");
  }
  // With solid pictures too: they come first, unless the glyph pictures do (images), and they are
  // the fourth step of the cycle.
  const struct {
    TBoardScreen screen;
    std::vector<int> modes;
  } solid[] = {{{true, true, true, false}, {3, 0, 1, 2, 3}},
               {{false, true, true, false}, {3, 0, 1, 3}},
               {{true, true, true, true}, {2, 3, 0, 1, 2}},
               {{true, true, false, false}, {1, 2, 3, 0, 1}},
               {{false, true, true, true}, {3, 0, 1, 3}}};
  for (const auto& c : solid) {
    InitBoardDisplay(c.screen);
    std::vector<int> seen;
    for (std::size_t i = 0; i < c.modes.size(); ++i) {
      seen.push_back(BoardDisplayMode);
      Board().CycleDisplayMode();
    }
    EXPECT_EQ(seen, c.modes) << c.screen.glyphPictures << c.screen.coloursStandOut << c.screen.glyphsFirst;
  }
  InitBoardDisplay(false);
  Board().CycleDisplayMode();
  app.Present();
  EXPECT_EQ(BoardRow(5), Rank(' ', Times(" ╘P╛ ", 8)));  // redrawn in mode 1 at once
}

// The camera's board: its event mask is cleared, so it only displays.
TEST_F(BoardView, WithItsEventMaskClearedTheBoardOnlyDisplays) {
  Board().eventMask = 0;
  ClickSquare("e2");
  Keys({kbUp, kbEnter});
  EXPECT_EQ(Board().FromSquare, 0);
  EXPECT_EQ(Board().Cursor, 0);
  EXPECT_EQ(window->unhandledKeys, (std::vector<std::uint16_t>{kbUp, kbEnter}));
  PlayMoves({"d2d4"});
  EXPECT_EQ(Shown(window_test::kBoardOrigin, 10, 19, 5), kPawnTop);
}

}  // namespace
