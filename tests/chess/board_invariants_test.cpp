// The debug checks that the square sets agree with the mailbox position: each kind of
// disagreement is caught, and a caller handing over a board that does not match stops the program.
#include <gtest/gtest.h>

#ifndef NDEBUG

#include <functional>

#include "chess/board.h"

#include "chess/board_invariants.h"
#include "chess/kept_position.h"
#include "chess_test_support.h"

namespace chess_test {
namespace {

using namespace chess_detail;

// Takes a good board of the starting position, spoils one thing in it and checks which test
// notices. BoardWellFormed looks at the board alone, while BoardAgrees compares it with the
// mailbox position. ReadOrFail supplies the board for both tests, which are built only when NDEBUG
// is not defined.
TBoard ReadOrFail(const TPosition& pos) {
  TBoard board;
  EXPECT_TRUE(ReadBoard(pos, board));
  return board;
}

TEST(BoardInvariants, EveryKindOfDisagreementIsCaught) {
  const TPosition start = StartPosition();
  struct TCase {
    const char* what;
    bool wellFormed;
    std::function<void(TBoard&)> spoil;
  };
  // Squares count from a1 = 0, so 7 is h1, 12 is e2, 20 is e3 and 28 is e4. Cases marked true
  // leave a board consistent in itself, such as en passant on e3, and only the comparison finds
  // them.
  const TCase cases[] = {
      {"a pawn in its side's set but in no kind", false, [](TBoard& b) { b.kind[kPawn] &= ~Bit(12); }},
      {"a square of both sides", false, [](TBoard& b) { b.side[kBlack] |= Bit(12); }},
      {"a square of two kinds", false, [](TBoard& b) { b.kind[kKnight] |= Bit(12); }},
      {"a second White king", false, [](TBoard& b) { b.kind[kKing] |= Bit(28), b.side[kWhite] |= Bit(28); }},
      {"castling without the rook at home", false,
       [](TBoard& b) { b.kind[kRook] &= ~Bit(7), b.side[kWhite] &= ~Bit(7); }},
      {"an en-passant square off the third and sixth ranks", false, [](TBoard& b) { b.enPassant = 28; }},
      {"a pawn moved e2-e4 on the sets only", true,
       [](TBoard& b) { b.kind[kPawn] ^= Bit(12) | Bit(28), b.side[kWhite] ^= Bit(12) | Bit(28); }},
      {"the other side to move", true, [](TBoard& b) { b.toMove = kBlack; }},
      {"a castling right lost", true,
       [](TBoard& b) { b.castling &= static_cast<std::uint8_t>(~ShortCastling(kWhite)); }},
      {"an en-passant square no pawn passed over", true, [](TBoard& b) { b.enPassant = 20; }},
  };
  const TBoard good = ReadOrFail(start);
  ASSERT_TRUE(BoardAgrees(start, good));
  for (const TCase& c : cases) {
    // A fresh copy, so faults do not add up.
    TBoard spoilt = good;
    c.spoil(spoilt);
    EXPECT_EQ(BoardWellFormed(spoilt), c.wellFormed) << c.what;
    EXPECT_FALSE(BoardAgrees(start, spoilt)) << c.what;
  }
}

TEST(BoardInvariantsDeathTest, KeepingABoardOfAnotherPositionStops) {
  TBoard other = ReadOrFail(StartPosition());
  other.toMove = kBlack;
  // The statement runs in a child process, which must die with "BoardAgrees" in its error output.
  EXPECT_DEATH(KeepPosition(StartPosition(), other), "BoardAgrees");
}

}  // namespace
}  // namespace chess_test

#endif
