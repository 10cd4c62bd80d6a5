// The generator against the step-by-step oracle: same moves, same order, on positions reached by
// random play and on positions made of arbitrary bytes.
#include <gtest/gtest.h>

#include "chess_test_support.h"
#include "reference_generator.h"

namespace chess_test {
namespace {

void ExpectSameAsOracle(const TPosition& pos, bool everySquare) {
  TReferenceGenerator oracle(pos);
  ASSERT_EQ(MoveTexts(pos), oracle.Moves(0)) << PositionToFen(pos);
  if (!everySquare) return;
  const std::vector<std::string> all = oracle.Moves(0);
  for (int index = 0; index < 64; ++index) {
    const std::uint8_t square = SquareFromIndex(index);
    ASSERT_EQ(MoveTexts(pos, square), oracle.Moves(square)) << PositionToFen(pos) << " from " << SquareName(square);
    // The moves to the square: the oracle's moves ending there, in its order.
    std::vector<std::string> expected;
    for (const std::string& text : all) {
      if (text.substr(2, 2) == SquareName(square)) expected.push_back(text);
    }
    TMoveList list;
    GenerateMovesTo(pos, square, list);
    std::vector<std::string> listed;
    for (int n = 0; n < list.count; ++n) listed.push_back(list.move[static_cast<std::size_t>(n)].Text());
    ASSERT_EQ(listed, expected) << PositionToFen(pos) << " to " << SquareName(square);
  }
}

class GeneratorOracleTest : public testing::TestWithParam<const char*> {};

TEST_P(GeneratorOracleTest, RandomGamesListTheSameMovesInTheSameOrder) {
  const TPosition start = std::string_view(GetParam()) == "startpos" ? StartPosition() : Fen(GetParam());
  for (unsigned seed = 1; seed <= 8; ++seed) {
    std::mt19937 random(seed);
    const std::vector<TPosition> game = RandomGame(start, 60, random);
    for (std::size_t ply = 0; ply < game.size(); ++ply) ExpectSameAsOracle(game[ply], ply % 5 == 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    StartPositions, GeneratorOracleTest,
    testing::Values("startpos", kKiwipete, kRookEndgame, kPromotions, kDiscovered,
                    // en passant next to the king, on a pinned pawn, and as the only answer to a check
                    "4k3/8/8/KPp4r/8/8/8/8 w - c6 0 1", "8/8/8/2k5/3Pp3/8/8/4K2B b - d3 0 1",
                    "8/8/3k4/2pP4/8/8/8/4K3 w - c6 0 1",
                    // promotions on both sides, with captures on the last rank
                    "n1n5/PPPk4/8/8/8/8/4Kppp/5N1N b - - 0 1", "r3k2r/1P4P1/8/8/8/8/1p4p1/R3K2R w KQkq - 0 1"));

// Positions never reached by play (several kings, none, pawns on the edge ranks, bytes that are no
// piece, marked codes anywhere): the generator still lists what the oracle lists.
TEST(GeneratorOracleTest, ArbitraryBytesListTheSameMoves) {
  std::mt19937 random(2024);
  std::uniform_int_distribution<int> anyCode(0, 24);
  std::uniform_int_distribution<int> anyByte(0, 255);
  std::bernoulli_distribution occupied(0.35);
  for (int round = 0; round < 800; ++round) {
    TPosition pos = StartPosition();
    for (std::size_t cell = 1; cell <= 100; ++cell) {
      const bool square = IsBoardSquare(static_cast<std::uint8_t>(cell));
      if (!square)
        pos.cell[cell] = static_cast<std::uint8_t>(anyByte(random));
      else
        pos.cell[cell] = occupied(random) ? static_cast<std::uint8_t>(anyCode(random)) : pcEmpty;
    }
    pos.SetState(round % 2 == 0 ? stWhiteToMove : stBlackToMove);
    ExpectSameAsOracle(pos, round % 10 == 0);
    // A few plies on from there, through MakeMove.
    for (int ply = 0; ply < 3; ++ply) {
      TMoveList list;
      if (GenerateMoveList(pos, 0, list) == 0) break;
      pos = MakeMove(pos, list.move[static_cast<std::size_t>(anyByte(random) % list.count)], true);
      ExpectSameAsOracle(pos, false);
    }
  }
}

// Positions a square or the side to move away from play, on either side of the line between the
// positions the square sets take and those left to the mailbox.
TEST(GeneratorOracleTest, AlteredPositionsListTheSameMoves) {
  const std::vector<TPosition> positions = PositionsOfPlay();
  std::mt19937 random(5);
  for (int round = 0; round < 1500; ++round) ExpectSameAsOracle(AlteredPosition(positions, random), round % 10 == 0);
}

}  // namespace
}  // namespace chess_test
