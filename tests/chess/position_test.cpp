/*
 * Pins down the board's basic numbers and forms with written-out values: square numbers, piece and
 * state codes, the ready-made positions, the half-turn and the compact bytes. The later tests
 * stand on the earlier ones, as the frame checks trust IsBoardSquare to tell squares from frame
 * cells and the compact tests go from a position to bytes and back. The tests share no generator
 * or changeable board and can run in any order; where they use random numbers, a fixed seed lets a
 * failure be repeated.
 */
#include <gtest/gtest.h>

#include "chess_test_support.h"

namespace chess_test {
namespace {

// A square's number is ten times its rank plus its file plus one, so e2 is 20 + 5 + 1 = 26 and h8
// is 80 + 8 + 1 = 89. The index leaves out the frame: g8, number 88, is 7 * 8 + 6 = 62.
TEST(SquareTest, NamesAndNumbers) {
  EXPECT_EQ(SquareOf("e2"), 26);
  EXPECT_EQ(SquareOf("E2"), 26);
  EXPECT_EQ(SquareOf("a1"), 12);
  EXPECT_EQ(SquareOf("H8"), 89);
  // Bad names give 0, which is no square. Several cases sit just past a limit: i after h, ranks 0
  // and 9, and @, the ASCII character before A.
  for (const char* bad : {"i1", "a9", "a", "a10", "", "a0", "@1"}) EXPECT_EQ(SquareOf(bad), 0) << bad;
  EXPECT_EQ(SquareName(46), "e4");
  EXPECT_EQ(SquareName(12), "a1");
  EXPECT_EQ(SquareName(89), "h8");
  for (const int cell : {0, 11, 20, 90, 100, 101, 255}) EXPECT_EQ(SquareName(static_cast<std::uint8_t>(cell)), "");
  EXPECT_EQ(SquareIndex(12), 0);
  EXPECT_EQ(SquareIndex(19), 7);
  EXPECT_EQ(SquareIndex(89), 63);
  EXPECT_EQ(SquareFromIndex(62), 88);
  int boardSquares = 0;
  // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would never
  // end.
  for (int cell = 0; cell < 256; ++cell) {
    const auto square = static_cast<std::uint8_t>(cell);
    if (!IsBoardSquare(square)) continue;
    ++boardSquares;
    EXPECT_EQ(SquareFromIndex(SquareIndex(square)), square);
    EXPECT_EQ(SquareOf(SquareName(square)), square);
  }
  EXPECT_EQ(boardSquares, 64);
}

TEST(SquareTest, RanksFilesColoursAndSteps) {
  const struct {
    const char* square;
    int file;
    int rank;
    bool dark;
    const char* turned;
  } squares[] = {
      {"a1", 1, 1, true, "h8"}, {"h1", 8, 1, false, "a8"}, {"e4", 5, 4, false, "d5"},
      {"d4", 4, 4, true, "e5"}, {"h8", 8, 8, true, "a1"},
  };
  // A square is dark when file plus rank is even: a1 gives 2, while e4 gives 9 and is light. The
  // turned square is 101 minus the number, so e4, 46, becomes 55, which is d5.
  for (const auto& c : squares) {
    const std::uint8_t square = SquareOf(c.square);
    EXPECT_EQ(SquareFile(square), c.file) << c.square;
    EXPECT_EQ(SquareRank(square), c.rank) << c.square;
    EXPECT_EQ(SquareNumber(c.file, c.rank), square) << c.square;
    EXPECT_EQ(IsDarkSquare(square), c.dark) << c.square;
    EXPECT_EQ(SquareName(TurnedSquare(square)), c.turned) << c.square;
  }
  for (const int number : {-1, 0, 11, 90, 256, 1000}) EXPECT_FALSE(IsBoardSquareNumber(number)) << number;
  EXPECT_TRUE(IsBoardSquareNumber(SquareNumber(1, 1)));
  // Steps wrap from one edge of the board to the other, on the same rank or file.
  const struct {
    const char* from;
    int step;
    const char* to;
  } steps[] = {
      {"e4", kFileStep, "f4"},  {"e4", -kRankStep, "e3"}, {"h4", kFileStep, "a4"},
      {"a4", -kFileStep, "h4"}, {"e8", kRankStep, "e1"},  {"e1", -kRankStep, "e8"},
  };
  // A step off the edge must come out on the far side instead of on the frame: one file on from
  // h4, 49, is the frame cell 50, and the answer is a4, 42.
  for (const auto& c : steps) EXPECT_EQ(SquareName(WrappedStep(SquareOf(c.from), c.step)), c.to) << c.from << c.step;
}

TEST(PieceTest, LettersAndColours) {
  std::string letters;
  // The codes run by kind: 1 to 4 pawns, 5 and 6 knights, 7 and 8 bishops, 9 to 12 rooks, 13 and
  // 14 queens, 15 to 18 kings. TReferenceGenerator chooses its rules by the same ranges, so a
  // renumbering must reach it too.
  for (int code = 1; code <= 18; ++code) letters += PieceLetter(static_cast<std::uint8_t>(code));
  EXPECT_EQ(letters, "PPPPNNBBRRRRQQKKKK");
  for (const int code : {0, 19, 0x5A, 255}) EXPECT_EQ(PieceLetter(static_cast<std::uint8_t>(code)), '\0');
  std::string white, black;
  for (int code = 0; code < 256; ++code) {
    if (IsWhitePiece(static_cast<std::uint8_t>(code))) white += std::to_string(code) + " ";
    if (IsBlackPiece(static_cast<std::uint8_t>(code))) black += std::to_string(code) + " ";
  }
  // The two lists share no code and together cover 1 to 18, so 0 and the bytes from 19 up belong
  // to neither side.
  EXPECT_EQ(white, "1 2 5 7 9 10 13 15 16 ");
  EXPECT_EQ(black, "3 4 6 8 11 12 14 17 18 ");
  std::string whiteSide, blackSide;
  for (int state = 0; state < 256; ++state) {
    if (IsWhiteSideState(static_cast<std::uint8_t>(state))) whiteSide += std::to_string(state) + " ";
    if (IsBlackSideState(static_cast<std::uint8_t>(state))) blackSide += std::to_string(state) + " ";
  }
  // States 37 and 38 stand in both lists, so a state that is White's is not thereby ruled out as
  // Black's.
  EXPECT_EQ(whiteSide, "31 33 35 37 38 39 41 ");
  EXPECT_EQ(blackSide, "32 34 36 37 38 40 42 ");
}

TEST(ConstantPositionTest, FramesPiecesAndStates) {
  const TPosition& start = StartPosition();
  EXPECT_EQ(start.cell[0], 101);
  EXPECT_EQ(start.State(), stWhiteToMove);
  EXPECT_EQ(start.cell[12], pcWhiteRookUnmoved);
  EXPECT_EQ(start.cell[16], pcWhiteKingUnmoved);
  EXPECT_EQ(start.cell[86], pcBlackKingUnmoved);
  EXPECT_EQ(start.cell[89], pcBlackRookUnmoved);
  EXPECT_EQ(start.cell[1], fcBottomLeft);
  EXPECT_EQ(start.cell[10], fcBottomRight);
  EXPECT_EQ(start.cell[91], fcTopLeft);
  EXPECT_EQ(start.cell[100], fcTopRight);
  EXPECT_EQ(start.cell[5], fcBottomEdge);
  EXPECT_EQ(start.cell[95], fcTopEdge);
  EXPECT_EQ(start.cell[41], fcLeftEdge);
  EXPECT_EQ(start.cell[50], fcRightEdge);
  EXPECT_EQ(PositionToFen(start), "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");

  const TPosition& empty = EmptyBoard();
  EXPECT_EQ(empty.State(), stNoSide);
  for (int index = 0; index < 64; ++index) EXPECT_EQ(empty.cell[SquareFromIndex(index)], pcEmpty);
  for (std::size_t cell = 0; cell <= 100; ++cell) {
    if (!IsBoardSquare(static_cast<std::uint8_t>(cell))) {
      EXPECT_EQ(empty.cell[cell], start.cell[cell]) << cell;
    }
  }

  const TPosition& blank = BlankPosition();
  EXPECT_EQ(blank.cell[0], 101);
  EXPECT_EQ(blank.State(), stNoSide);
  for (std::size_t cell = 1; cell <= 100; ++cell) {
    // Cells 1 to 100 form rows of ten: cell 11 gives column 1 and cell 20 gives column 10, the two
    // side columns.
    const std::size_t column = (cell - 1) % 10 + 1;
    EXPECT_EQ(blank.cell[cell], column == 1 || column == 10 ? fcBlankSide : fcBlankCell) << cell;
  }
}

// Pieces change squares but keep their codes and colours, and the side to move stays: White is
// still to move, now with its king on d8.
TEST(RotateTest, TurnsTheBoardAndKeepsTheRest) {
  const TPosition turned = RotatePosition(StartPosition());
  EXPECT_EQ(turned.cell[12], pcBlackRookUnmoved);  // h8's rook now on a1
  EXPECT_EQ(turned.cell[15], pcBlackKingUnmoved);  // e8 -> d1
  EXPECT_EQ(turned.cell[85], pcWhiteKingUnmoved);  // e1 -> d8
  EXPECT_EQ(turned.State(), stWhiteToMove);
  for (std::size_t cell = 0; cell <= 100; ++cell) {
    if (!IsBoardSquare(static_cast<std::uint8_t>(cell))) {
      EXPECT_EQ(turned.cell[cell], StartPosition().cell[cell]);
    }
  }
  std::mt19937 random(7);
  for (const TPosition& pos : RandomGame(Fen(kKiwipete), 40, random))
    EXPECT_EQ(RotatePosition(RotatePosition(pos)), pos);
}

std::string Hex(const TCompactPosition& compact, std::size_t first, std::size_t last) {
  std::string text;
  for (std::size_t i = first; i <= last; ++i) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    if (!text.empty()) text += ' ';
    text += kDigits[compact[i] >> 4];
    text += kDigits[compact[i] & 15];
  }
  return text;
}

TEST(CompactFormTest, EncodesTheStartPositionAndTheFirstMove) {
  const TCompactPosition start = EncodePosition(StartPosition());
  // Byte 0 holds 33, and byte 33 is the state: 1F is 31, one of the White states above, and after
  // e2e4 it is 20, or 32, a Black one.
  EXPECT_EQ(start[0], 33);
  EXPECT_EQ(Hex(start, 1, 33),
            "88 09 0A 0B 0C 0D 0E 0F B0 31 32 33 34 35 36 37 81 06 B9 3E 82 05 BA 3D C0 47 F8 7F 83 BB C4 FC 1F");
  const TCompactPosition afterE4 = EncodePosition(MakeMove(StartPosition(), "e2e4 ", false));
  EXPECT_EQ(Hex(afterE4, 1, 8), "88 09 0A 0B 0D 0E 0F 5C");
  EXPECT_EQ(afterE4[33], 0x20);
}

TEST(CompactFormTest, AbsentKindsAndRoundTrips) {
  const TPosition noQueen = Fen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNB1KBNR w KQkq - 0 1");
  const TCompactPosition compact = EncodePosition(noQueen);
  EXPECT_EQ(Hex(compact, 29, 30), "FE BB");  // no White queen, then the Black queen
  EXPECT_EQ(DecodePosition(compact), noQueen);

  for (const char* fen : {kKiwipete, kPromotions, kDiscovered, kRookEndgame}) {
    std::mt19937 random(11);
    for (const TPosition& pos : RandomGame(Fen(fen), 80, random)) {
      ASSERT_TRUE(FitsCompactForm(pos));
      EXPECT_EQ(DecodePosition(EncodePosition(pos)), pos) << PositionToFen(pos);
    }
  }
  EXPECT_EQ(DecodePosition(EncodePosition(EmptyBoard())), EmptyBoard());
}

TEST(CompactFormTest, OverfullPositionsAreCutAndAnyBytesDecodeSafely) {
  // Ranks 3 to 6 take 32 queens on top of the 32 pieces, 64 in all, while only bytes 1 to 32 lie
  // between the first byte and the state byte.
  TPosition crowded = StartPosition();
  for (std::size_t cell = 32; cell <= 69; ++cell) {
    if (IsBoardSquare(static_cast<std::uint8_t>(cell))) crowded.cell[cell] = pcWhiteQueen;
  }
  EXPECT_FALSE(FitsCompactForm(crowded));
  EXPECT_EQ(EncodePosition(crowded)[33], stWhiteToMove);  // the state byte is kept even then

  // An unmoved White rook on g8 as the first of its kind would encode as the absent-kind byte.
  TPosition rookOnG8 = EmptyBoard();
  rookOnG8.cell[88] = pcWhiteRookUnmoved;
  EXPECT_FALSE(FitsCompactForm(rookOnG8));
  rookOnG8.cell[12] = pcWhiteRook;  // now a1 comes first and g8 is no longer first of its kind
  EXPECT_TRUE(FitsCompactForm(rookOnG8));
  EXPECT_EQ(DecodePosition(EncodePosition(rookOnG8)), rookOnG8);

  // Random bytes need not describe a real position, yet the state must come through unchanged, the
  // squares must hold no code above 18, and the frame, cell 0 included, must match the empty
  // board's.
  std::mt19937 random(3);
  std::uniform_int_distribution<int> anyByte(0, 255);
  for (int round = 0; round < 2000; ++round) {
    TCompactPosition bytes;
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(anyByte(random));
    const TPosition pos = DecodePosition(bytes);
    EXPECT_EQ(pos.State(), bytes[33]);
    for (std::size_t cell = 0; cell <= 100; ++cell) {
      if (IsBoardSquare(static_cast<std::uint8_t>(cell))) {
        EXPECT_LE(pos.cell[cell], 18);
      } else {
        EXPECT_EQ(pos.cell[cell], EmptyBoard().cell[cell]);
      }
    }
  }
}

}  // namespace
}  // namespace chess_test
