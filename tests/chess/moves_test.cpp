// The rules at their edges: move order, pins, checks, castling, en passant, promotion, the
// legality test and the final states.
#include <gtest/gtest.h>

#include <algorithm>

#include "chess_test_support.h"
#include "reference_generator.h"

namespace chess_test {
namespace {

using Texts = std::vector<std::string>;

// Plays the moves in full mode, so a mate or stalemate at the end shows in the state. Each move is
// copied because IsLegalMove rewrites its text: "e2e4" becomes "e2e4 ", the five-character form
// that is then handed to MakeMove. An illegal move is reported but does not stop the play.
TPosition Play(TPosition pos, const std::vector<std::string>& moves) {
  for (std::string move : moves) {
    EXPECT_TRUE(IsLegalMove(pos, move)) << move;
    pos = MakeMove(pos, move, false);
  }
  return pos;
}

// The comparison is exact, so a move without promotion must be given with its trailing blank.
bool Lists(const TPosition& pos, const std::string& move) {
  const Texts moves = MoveTexts(pos);
  return std::find(moves.begin(), moves.end(), move) != moves.end();
}

TEST(GenerateMovesTest, StartPositionInGenerationOrder) {
  // Moves come by rising origin cell, which is ten times the rank plus the file counted from a =
  // 2. The knights on b1 (13) and g1 (18) therefore precede the pawn on a2 (22).
  EXPECT_EQ(MoveTexts(StartPosition()),
            (Texts{"b1a3 ", "b1c3 ", "g1f3 ", "g1h3 ", "a2a3 ", "a2a4 ", "b2b3 ", "b2b4 ", "c2c3 ", "c2c4 ",
                   "d2d3 ", "d2d4 ", "e2e3 ", "e2e4 ", "f2f3 ", "f2f4 ", "g2g3 ", "g2g4 ", "h2h3 ", "h2h4 "}));
  // A cell as second argument limits the list to moves from there. Cell 12 is a1, where the rook
  // is shut in by its own pieces.
  EXPECT_EQ(MoveTexts(StartPosition(), 13), (Texts{"b1a3 ", "b1c3 "}));
  EXPECT_TRUE(MoveTexts(StartPosition(), 12).empty());
  EXPECT_TRUE(MoveTexts(StartPosition(), 72).empty());  // a Black pawn while White is to move
}

TEST(GenerateMovesTest, PinsAndChecks) {
  // A pinned knight has no move; a pinned rook moves only along the pin.
  EXPECT_TRUE(MoveTexts(Fen("4r1k1/8/8/8/8/8/4N3/4K3 w - - 0 1"), SquareOf("e2")).empty());
  EXPECT_EQ(MoveTexts(Fen("4r1k1/8/8/8/8/8/4R3/4K3 w - - 0 1"), SquareOf("e2")),
            (Texts{"e2e3 ", "e2e4 ", "e2e5 ", "e2e6 ", "e2e7 ", "e2e8 "}));
  // The king keeps off attacked squares, including the one behind it on the checking line.
  EXPECT_EQ(MoveTexts(Fen("4k3/8/8/8/8/8/r7/4K3 w - - 0 1")), (Texts{"e1d1 ", "e1f1 "}));
  EXPECT_EQ(MoveTexts(Fen("4k3/8/8/8/8/8/8/r3K3 w - - 0 1")), (Texts{"e1d2 ", "e1e2 ", "e1f2 "}));
  // In check only moves that end the check: here the two blocks.
  EXPECT_EQ(MoveTexts(Fen("4k3/8/8/8/8/2N5/3PPP2/r3K3 w - - 0 1")), (Texts{"c3b1 ", "c3d1 "}));
  // Double check: only the king moves.
  EXPECT_EQ(MoveTexts(Fen("4k3/8/8/8/8/3n3R/8/r3K3 w - - 0 1")), (Texts{"e1d2 ", "e1e2 "}));
  // En passant that would uncover the king along the rank is refused.
  EXPECT_FALSE(Lists(Fen("4k3/8/8/KPp4r/8/8/8/8 w - c6 0 1"), "b5c6 "));
}

struct TCastlingCase {
  const char* fen;
  bool longCastling;
  bool shortCastling;
};

class CastlingTest : public testing::TestWithParam<TCastlingCase> {};

// Both castlings are looked up as king moves of two files in the full move list, so a row fails if
// castling is offered wrongly as well as if it is missing.
TEST_P(CastlingTest, OffersCastlingOnlyWhenAllowed) {
  const TPosition pos = Fen(GetParam().fen);
  EXPECT_EQ(Lists(pos, "e1c1 "), GetParam().longCastling) << GetParam().fen;
  EXPECT_EQ(Lists(pos, "e1g1 "), GetParam().shortCastling) << GetParam().fen;
}

// Six rows slide one Black rook along the open fourth rank, from e4 to b4, so that it bears on a
// different first-rank square each time. Those on the king's path, start and goal included, forbid
// castling; b1 is crossed by the rook alone and does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, CastlingTest,
    testing::Values(TCastlingCase{"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", true, true},
                    TCastlingCase{"r3k2r/8/8/8/4r3/8/8/R3K2R w KQkq - 0 1", false, false},  // in check
                    TCastlingCase{"r3k2r/8/8/8/5r2/8/8/R3K2R w KQkq - 0 1", true, false},   // f1 crossed
                    TCastlingCase{"r3k2r/8/8/8/6r1/8/8/R3K2R w KQkq - 0 1", true, false},   // g1 landed on
                    TCastlingCase{"r3k2r/8/8/8/3r4/8/8/R3K2R w KQkq - 0 1", false, true},   // d1 crossed
                    TCastlingCase{"r3k2r/8/8/8/2r5/8/8/R3K2R w KQkq - 0 1", false, true},   // c1 landed on
                    TCastlingCase{"r3k2r/8/8/8/1r6/8/8/R3K2R w KQkq - 0 1", true, true},    // b1 attacked only
                    TCastlingCase{"r3k2r/8/8/8/8/8/8/RN2K1NR w KQkq - 0 1", false, false},  // b1, g1 occupied
                    TCastlingCase{"r3k2r/8/8/8/8/8/8/R3K2R w Qkq - 0 1", true, false},      // rights gone
                    TCastlingCase{"r3k2r/8/8/8/8/8/8/R3K2R w - - 0 1", false, false}));

TEST(CastlingTest, MovedPiecesLoseTheRightAndCastlingMovesTheRook) {
  const TPosition start = Fen("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
  // King and rooks stand on their home squares again, yet the king now has the moved code. The
  // right is read from the codes, so standing at home is not enough.
  const TPosition kingMoved = Play(start, {"e1f1", "e8f8", "f1e1", "f8e8"});
  EXPECT_FALSE(Lists(kingMoved, "e1g1 "));
  EXPECT_FALSE(Lists(kingMoved, "e1c1 "));
  // A rook's trip costs its own side of the board alone: the a1 rook still has its unmoved code,
  // so long castling stays.
  const TPosition rookMoved = Play(start, {"h1h2", "a8a7", "h2h1", "a7a8"});
  EXPECT_FALSE(Lists(rookMoved, "e1g1 "));
  EXPECT_TRUE(Lists(rookMoved, "e1c1 "));
  EXPECT_EQ(MoveTexts(start, 16).back(), "e1g1 ");  // castling last, long before short
  EXPECT_EQ(MoveTexts(start, 16)[MoveTexts(start, 16).size() - 2], "e1c1 ");
  EXPECT_EQ(MoveTexts(start, 12),
            (Texts{"a1a2 ", "a1a3 ", "a1a4 ", "a1a5 ", "a1a6 ", "a1a7 ", "a1a8 ", "a1b1 ", "a1c1 ", "a1d1 "}));
  // The single move text carries both pieces: the king goes from e1 to g1 (18) and the rook from
  // h1 (19) to f1 (17). Both end up with moved codes, which rules out castling a second time.
  const TPosition castled = MakeMove(start, "e1g1 ", false);
  EXPECT_EQ(castled.cell[18], pcWhiteKing);
  EXPECT_EQ(castled.cell[17], pcWhiteRook);
  EXPECT_EQ(castled.cell[19], pcEmpty);
  const TPosition castledLong = MakeMove(start, "e1c1 ", false);
  EXPECT_EQ(castledLong.cell[14], pcWhiteKing);
  EXPECT_EQ(castledLong.cell[15], pcWhiteRook);
  EXPECT_EQ(castledLong.cell[12], pcEmpty);
  // A pawn promoting to a rook on the opponent's corner gives a moved rook and no castling.
  const TPosition promoted = MakeMove(Fen("4k2r/6P1/8/8/8/8/8/4K3 w k - 0 1"), "g7h8R", false);
  // Cell 89 is h8. If the new rook got the unmoved code, or Black's rook were left there, a
  // castling right could survive the capture.
  EXPECT_EQ(promoted.cell[89], pcWhiteRook);
  EXPECT_FALSE(Lists(promoted, "e8g8 "));
}

TEST(EnPassantTest, MarkLastsOneMove) {
  const TPosition afterE4 = MakeMove(StartPosition(), "e2e4 ", false);
  EXPECT_EQ(afterE4.cell[46], pcWhitePawnEP);
  // Every one of Black's replies must turn the marked pawn on e4 (46) back into a plain one, not
  // just those near it. A mark left standing would allow a late en-passant capture.
  for (const std::string& reply : MoveTexts(afterE4))
    EXPECT_EQ(MakeMove(afterE4, reply, false).cell[46], pcWhitePawn) << reply;

  const TPosition afterD5 = MakeMove(Fen("4k3/3p4/8/4P3/8/8/8/4K3 b - - 0 1"), "d7d5 ", false);
  EXPECT_TRUE(Lists(afterD5, "e5d6 "));
  const TPosition taken = MakeMove(afterD5, "e5d6 ", false);
  // The captured pawn stands beside the capturer, on d5, and not on the target square d6, so
  // MakeMove has to empty a third cell.
  EXPECT_EQ(taken.cell[SquareOf("d5")], pcEmpty);
  EXPECT_EQ(taken.cell[SquareOf("d6")], pcWhitePawn);
  const TPosition later = Play(afterD5, {"e1e2", "e8e7"});
  EXPECT_FALSE(Lists(later, "e5d6 "));
}

TEST(PromotionTest, FourEntriesInOrderByStepAndByCapture) {
  const TPosition pos = Fen("3r3k/4P3/8/8/8/8/8/K7 w - - 0 1");
  EXPECT_EQ(MoveTexts(pos, SquareOf("e7")),
            (Texts{"e7e8Q", "e7e8R", "e7e8B", "e7e8N", "e7d8Q", "e7d8R", "e7d8B", "e7d8N"}));
  // A promotion needs its fifth character, and it must be a capital: "e7e8" and "e7e8q" are both
  // refused, with no queen assumed.
  std::string four = "e7e8";
  EXPECT_FALSE(IsLegalMove(pos, four));
  std::string lower = "e7e8q";
  EXPECT_FALSE(IsLegalMove(pos, lower));
  EXPECT_EQ(MakeMove(pos, "e7e8N", false).cell[86], pcWhiteKnight);
  EXPECT_EQ(MakeMove(pos, "e7d8Q", false).cell[85], pcWhiteQueen);
  // Cell 13 is b1: Black promotes on the first rank, and the letter R has to give a Black rook.
  EXPECT_EQ(MakeMove(Fen("7k/8/8/8/8/8/1p6/7K b - - 0 1"), "b2b1R", false).cell[13], pcBlackRook);
}

TEST(IsLegalMoveTest, NormalisesAndRejects) {
  std::string upper = "E2E4";
  EXPECT_TRUE(IsLegalMove(StartPosition(), upper));
  EXPECT_EQ(upper, "e2e4 ");
  // The rejected texts cover an unreachable square, a promotion letter without promotion, lengths
  // of three, six and zero, a file off the board, and a move of the side not to move.
  for (std::string bad : {"e2e5", "e2e4Q", "e2e", "e2e4  ", "", "i2i4", "e7e5"}) {
    EXPECT_FALSE(IsLegalMove(StartPosition(), bad)) << bad;
  }
  // A result text counts as resigning, so it is legal when it gives the game to the opponent:
  // "0-1" with White to move, "1-0" with Black to move.
  std::string resign = "0-1";
  EXPECT_TRUE(IsLegalMove(StartPosition(), resign));
  std::string win = "1-0";
  EXPECT_FALSE(IsLegalMove(StartPosition(), win));
  EXPECT_TRUE(IsLegalMove(MakeMove(StartPosition(), "e2e4 ", false), win));
  // A result text has no squares: playing it keeps the board.
  EXPECT_EQ(MakeMove(StartPosition(), "0-1", false), StartPosition());
}

TEST(FinalStateTest, MateAndStalemateOnlyOutsideQuickMode) {
  const TPosition mated = Play(StartPosition(), {"f2f3", "e7e5", "g2g4", "d8h4"});
  EXPECT_EQ(mated.State(), stWhiteCheckmated);
  // In quick mode the same mating move leaves the plain side-to-move state. A caller using it has
  // to find out for itself that no moves are left.
  EXPECT_EQ(MakeMove(Play(StartPosition(), {"f2f3", "e7e5", "g2g4"}), "d8h4 ", true).State(), stWhiteToMove);
  const TPosition before = Fen("7k/8/6K1/8/8/8/8/5Q2 w - - 0 1");
  EXPECT_EQ(MakeMove(before, "f1f7 ", false).State(), stBlackStalemated);
  EXPECT_EQ(MakeMove(before, "f1f7 ", true).State(), stBlackToMove);
  EXPECT_EQ(MakeMove(Fen("6k1/5ppp/8/8/8/8/8/K2R4 w - - 0 1"), "d1d8 ", false).State(), stBlackCheckmated);
  for (const std::uint8_t state : {stNoSide, stWhiteStalemated, stBlackCheckmated, stDrawAgreed, stBlackLostOnTime}) {
    TPosition pos = StartPosition();
    pos.SetState(state);
    TMoveTable table;
    // The first entry is filled with junk so that the loop below proves the table is blanked even
    // when no move is generated. Move counts from 1, while the entries count from 0.
    table.entry[0] = {'x', 'x', 'x', 'x', 'x'};
    EXPECT_EQ(GenerateMoves(pos, 0, table), 0);
    for (int n = 1; n <= TMoveTable::kCapacity; ++n) ASSERT_EQ(table.Move(n), "     ");
  }
}

TEST(AttackTest, FlagsIgnoreThePieceOnTheSquare) {
  const TPosition pos = Fen("4k3/8/8/3p4/8/5N2/8/4K3 w - - 0 1");
  const TAttackFlags d4 = SquareAttacked(pos, SquareOf("d4"));  // Nf3 and nothing Black
  EXPECT_TRUE(d4.byWhite);
  EXPECT_FALSE(d4.byBlack);
  const TAttackFlags e4 = SquareAttacked(pos, SquareOf("e4"));  // d5 pawn only
  EXPECT_FALSE(e4.byWhite);
  EXPECT_TRUE(e4.byBlack);
  // The pawn on d5 does not attack its own square, and no other Black piece reaches it.
  const TAttackFlags d5 = SquareAttacked(pos, SquareOf("d5"));
  EXPECT_FALSE(d5.byBlack);
  EXPECT_TRUE(KingSafe(EmptyBoard(), true));  // no king: nothing to attack
}

TEST(MoveTableTest, HoldsTheLargestKnownMoveCount) {
  const TPosition pos = Fen("R6R/3Q4/1Q4Q1/4Q3/2Q4Q/Q4Q2/pp1Q4/kBNN1KB1 w - - 0 1");
  TMoveTable table;
  // The full list must fit in the table without being cut short. The returned number and the
  // stored count have to agree, and the comparison with the oracle checks the order too.
  EXPECT_EQ(GenerateMoves(pos, 0, table), 218);
  EXPECT_EQ(table.count, 218);
  EXPECT_EQ(MoveTexts(pos), TReferenceGenerator(pos).Moves(0));
}

}  // namespace
}  // namespace chess_test
