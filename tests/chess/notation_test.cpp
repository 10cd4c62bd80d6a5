/*
 * Checks the texts shown to a player: moves in coordinate, algebraic and descriptive notation,
 * square names, and the status line. A notation is built from the position before the move, since
 * captures, twin pieces and the mover's side are read from there. MoveNotation takes its move text
 * by reference and may pad it, so the tests pass variables and look at them afterwards. Once a
 * position is in a final state, the result replaces the move in every notation.
 */
#include <gtest/gtest.h>

#include "chess/notation.h"
#include "chess_test_support.h"

namespace chess_test {
namespace {

struct TNotationCase {
  const char* fen;  // or "startpos", or "startpos e2e4" for the position after 1. e4
  // Written without the trailing blank; IsLegalMove adds it in the test before the notations are
  // asked for.
  const char* move;
  const char* algebraic;
  const char* descriptive;
};

// The two named positions save spelling out a record, and the second one gives Black the move for
// replies such as "e7e5".
TPosition CasePosition(std::string_view fen) {
  if (fen == "startpos") return StartPosition();
  if (fen == "startpos e2e4") return MakeMove(StartPosition(), "e2e4 ", false);
  return Fen(fen);
}

class NotationTest : public testing::TestWithParam<TNotationCase> {};

TEST_P(NotationTest, AlgebraicAndDescriptive) {
  const TNotationCase& c = GetParam();
  const TPosition pos = CasePosition(c.fen);
  std::string text = c.move;
  ASSERT_TRUE(IsLegalMove(pos, text)) << c.move;
  EXPECT_EQ(MoveNotation(ntAlgebraic, pos, text), c.algebraic);
  EXPECT_EQ(MoveNotation(ntDescriptive, pos, text), c.descriptive);
  // The coordinate form is the text itself, compared here after IsLegalMove has padded it, blank
  // included.
  EXPECT_EQ(MoveNotation(ntCoordinate, pos, text), text);
  EXPECT_EQ(MoveNotation(7, pos, text), text);  // unknown types read as coordinate
}

// Algebraic notation tells twins apart and descriptive leaves them alone: "Nbd2" is plain "N-Q2".
// With queens on a1, a3 and c1 all reaching b2, the one on a1 shares its file with a3 and its rank
// with c1, so it needs both and gives "Qa1b2", while c1 is alone on its file and gives "Qcb2".
INSTANTIATE_TEST_SUITE_P(
    Table, NotationTest,
    testing::Values(TNotationCase{"startpos", "e2e4", "e4", "P-K4"}, TNotationCase{"startpos", "g1f3", "Nf3", "N-KB3"},
                    TNotationCase{"startpos e2e4", "e7e5", "e5", "P-K4"},
                    TNotationCase{"startpos e2e4", "b8c6", "Nc6", "N-QB3"},
                    TNotationCase{"4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", "e4d5", "exd5", "PxP"},
                    TNotationCase{"4k3/8/8/3b4/5N2/8/8/4K3 w - - 0 1", "f4d5", "Nxd5", "NxB"},
                    TNotationCase{"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5d6", "exd6 ep", "PxP ep"},
                    TNotationCase{"8/4P3/8/8/8/8/k7/4K3 w - - 0 1", "e7e8Q", "e8=Q", "P-K8/Q"},
                    TNotationCase{"1k6/4P3/8/8/8/8/8/4K3 w - - 0 1", "e7e8Q", "e8=Q+", "P-K8/Qch"},
                    TNotationCase{"2r4k/3P4/8/8/8/8/8/4K3 w - - 0 1", "d7c8N", "dxc8=N", "PxR/N"},
                    TNotationCase{"4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1", "b1d2", "Nbd2", "N-Q2"},
                    TNotationCase{"4k3/8/8/8/8/R7/8/R3K3 w - - 0 1", "a1a2", "R1a2", "R-QR2"},
                    TNotationCase{"4k3/8/8/8/8/8/8/4KB2 w - - 0 1", "f1b5", "Bb5+", "B-QN5ch"},
                    TNotationCase{"5k2/8/8/8/8/8/8/4K2R w K - 0 1", "e1g1", "O-O+", "O-Och"},
                    TNotationCase{"r3k3/8/8/8/8/8/8/4K3 b q - 0 1", "e8c8", "O-O-O", "O-O-O"},
                    // a knight pinned to its king is no twin
                    TNotationCase{"4k3/8/8/3b4/8/5N2/8/1N5K w - - 0 1", "b1d2", "Nd2", "N-Q2"},
                    // a moved and an unmoved rook are twins
                    TNotationCase{"4k3/8/8/5R2/8/8/8/4K2R w K - 0 1", "h1f1", "Rhf1", "R-KB1"},
                    // three twins: the file when it alone tells the mover apart, else the rank, else both
                    TNotationCase{"4k3/8/8/8/8/5N2/8/1N2KN2 w - - 0 1", "f3d2", "N3d2", "N-Q2"},
                    TNotationCase{"4k3/8/8/8/8/5N2/8/1N2KN2 w - - 0 1", "b1d2", "Nbd2", "N-Q2"},
                    TNotationCase{"4k3/8/8/8/8/Q7/8/Q1Q1K3 w - - 0 1", "a1b2", "Qa1b2", "Q-QN2"},
                    TNotationCase{"4k3/8/8/8/8/Q7/8/Q1Q1K3 w - - 0 1", "c1b2", "Qcb2", "Q-QN2"},
                    // Black's moves are named from Black's side
                    TNotationCase{"4k3/8/8/8/8/2n5/8/4K3 b - - 0 1", "c3e4", "Ne4", "N-K5"}));

TEST(NotationTest, PadsTheMoveTextExceptForCastling) {
  std::string text = "e2e4";
  // The returned notation is not used; what counts is the side effect on the text, which grows to
  // five characters.
  MoveNotation(ntAlgebraic, StartPosition(), text);
  EXPECT_EQ(text, "e2e4 ");
  const TPosition castling = Fen("4k3/8/8/8/8/8/8/4K2R w K - 0 1");
  std::string castle = "e1g1";
  EXPECT_EQ(MoveNotation(ntDescriptive, castling, castle), "O-O");
  // Castling gives its answer without touching the text, so a caller cannot count on five
  // characters after the call.
  EXPECT_EQ(castle, "e1g1");
  std::string coordinate = "e2e4";
  EXPECT_EQ(MoveNotation(ntCoordinate, StartPosition(), coordinate), "e2e4");
  EXPECT_EQ(coordinate, "e2e4");
}

TEST(NotationTest, FinalStatesGiveTheResult) {
  // The result goes against the side named in the state: a White mate, resignation or loss on time
  // gives "0-1", the same for Black gives "1-0", and the stalemates and draws give "Draw".
  const struct {
    std::uint8_t state;
    const char* result;
  } kCases[] = {{stWhiteStalemated, "Draw"},  {stBlackStalemated, "Draw"}, {stDrawAgreed, "Draw"},
                {stDrawByRepetition, "Draw"}, {stWhiteCheckmated, "0-1"},  {stWhiteResigns, "0-1"},
                {stWhiteLostOnTime, "0-1"},   {stBlackCheckmated, "1-0"},  {stBlackResigns, "1-0"},
                {stBlackLostOnTime, "1-0"}};
  for (const auto& c : kCases) {
    TPosition pos = StartPosition();
    pos.SetState(c.state);
    for (const std::uint16_t type : {ntCoordinate, ntAlgebraic, ntDescriptive}) {
      std::string text = "e2e4 ";
      // The state is widened to int for the failure message because a std::uint8_t would be
      // streamed as a character.
      EXPECT_EQ(MoveNotation(type, pos, text), c.result) << int{c.state};
    }
  }
}

TEST(NotationTest, DisambiguationOfSquaresThatHoldNoPieceOrLieOffTheBoard) {
  const TPosition pos = Fen("4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1");
  // The knight on f3 also reaches d2, so the file letter is needed there. It cannot reach c3, so
  // nothing is added for that target.
  EXPECT_EQ(Disambiguation(pos, SquareOf("b1"), SquareOf("d2")), "b");
  EXPECT_EQ(Disambiguation(pos, SquareOf("b1"), SquareOf("c3")), "");
  // An empty origin square has no piece to find twins for, and cells 0 and 255 are not on the
  // board; both must give an empty text.
  EXPECT_EQ(Disambiguation(pos, SquareOf("d4"), SquareOf("d2")), "");
  EXPECT_EQ(Disambiguation(pos, 0, SquareOf("d2")), "");
  EXPECT_EQ(Disambiguation(pos, 255, 255), "");
}

TEST(DescriptiveSquareTest, NamesFromEitherSide) {
  // The rank is counted from the side asked for: e4 is cell 46, K4 for White and, as 9 - 4, K5 for
  // Black. The file name stays the same from both sides.
  EXPECT_EQ(DescriptiveSquare(46, true), "K4");
  EXPECT_EQ(DescriptiveSquare(46, false), "K5");
  EXPECT_EQ(DescriptiveSquare(82, true), "QR8");
  EXPECT_EQ(DescriptiveSquare(19, false), "KR8");
  EXPECT_EQ(DescriptiveSquare(41, true), "4");  // a frame cell has no file
  EXPECT_EQ(DescriptiveSquare(255, true), "");
}

TEST(StatusTextTest, TextsOfEveryState) {
  const char* kTexts[] = {"WHITE to move",       "BLACK to move",       "WHITE is Stalemated", "BLACK is Stalemated",
                          "WHITE is Checkmated", "BLACK is Checkmated", "DRAW agreed",         "DRAW by repetition",
                          "WHITE resigns",       "BLACK resigns",       "WHITE lost on time.", "BLACK lost on time."};
  // The texts stand in the order of the state codes, so state 33 is entry 2, "WHITE is
  // Stalemated". A new or moved state code shifts this mapping and the table has to follow.
  for (int state = 31; state <= 42; ++state)
    EXPECT_EQ(StatusText(static_cast<std::uint8_t>(state)), kTexts[state - 31]);
  // 30 and 43 lie just outside the range on either side. An unknown state gives one blank, not an
  // empty text.
  for (const int state : {0, 30, 43, 255}) EXPECT_EQ(StatusText(static_cast<std::uint8_t>(state)), " ");
}

}  // namespace
}  // namespace chess_test
