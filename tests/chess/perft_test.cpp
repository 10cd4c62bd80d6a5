// Move path counts of well-known positions, the same counts as the reference generator gives ply
// by ply, and the split by root move.
#include <gtest/gtest.h>

#include "chess/perft.h"
#include "chess_test_support.h"
#include "reference_generator.h"

namespace chess_test {
namespace {

struct TPerftCase {
  const char* fen;
  int depth;
  std::uint64_t count;
};

// Deeper counts (startpos 6: 119060324) are left to the benchmark.
const TPerftCase kCases[] = {
    {"startpos", 1, 20},
    {"startpos", 2, 400},
    {"startpos", 3, 8902},
    {"startpos", 4, 197281},
    {kKiwipete, 1, 48},
    {kKiwipete, 2, 2039},
    {kKiwipete, 3, 97862},
    {kRookEndgame, 1, 14},
    {kRookEndgame, 2, 191},
    {kRookEndgame, 3, 2812},
    {kRookEndgame, 4, 43238},
    {kRookEndgame, 5, 674624},
    {kPromotions, 1, 6},
    {kPromotions, 2, 264},
    {kPromotions, 3, 9467},
    {kDiscovered, 1, 44},
    {kDiscovered, 2, 1486},
    {kDiscovered, 3, 62379},
    // en passant that would expose the king along a rank or a diagonal, or that must not be offered
    {"3k4/3p4/8/K1P4r/8/8/8/8 b - - 0 1", 6, 1134888},
    {"8/8/1k6/2b5/2pP4/8/5K2/8 b - d3 0 1", 6, 1440467},
    {"8/8/4k3/8/2p5/8/B2P2K1/8 w - - 0 1", 6, 1015133},
    {"8/5bk1/8/2Pp4/8/1K6/8/8 w - d6 0 1", 6, 824064},
    // castling out of, through and into check, castling that gives check, rights lost on the way
    {"r3k2r/8/3Q4/8/8/5q2/8/R3K2R b KQkq - 0 1", 4, 1720476},
    {"r3k2r/1b4bq/8/8/8/8/7B/R3K2R w KQkq - 0 1", 4, 1274206},
    {"5k2/8/8/8/8/8/8/4K2R w K - 0 1", 6, 661072},
    {"3k4/8/8/8/8/8/8/R3K3 w Q - 0 1", 6, 803711},
    // promotions, by step and by capture, for both sides
    {"2K2r2/4P3/8/8/8/8/8/3k4 w - - 0 1", 6, 3821001},
    {"8/P1k5/K7/8/8/8/8/8 w - - 0 1", 6, 92683},
    {"n1n5/PPPk4/8/8/8/8/4Kppp/5N1N b - - 0 1", 5, 3605103},
    {kCornerPromotions, 4, 764007},
};

class PerftTest : public testing::TestWithParam<TPerftCase> {};

TEST_P(PerftTest, CountsTheKnownNumberOfPositions) {
  const TPerftCase& c = GetParam();
  const TPosition pos = std::string_view(c.fen) == "startpos" ? StartPosition() : Fen(c.fen);
  EXPECT_EQ(Perft(pos, c.depth), c.count);
  EXPECT_EQ(Perft(pos, c.depth, TSquareCount::kPortable), c.count);
}

INSTANTIATE_TEST_SUITE_P(KnownCounts, PerftTest, testing::ValuesIn(kCases));

// The count of the reference generator's moves, every ply listed and played: what Perft must equal.
std::uint64_t ListedPaths(const TPosition& pos, int depth) {
  if (depth == 0) return 1;
  std::uint64_t total = 0;
  for (const std::string& move : TReferenceGenerator(pos).Moves(0))
    total += ListedPaths(MakeMove(pos, move, true), depth - 1);
  return total;
}

TEST(PerftTest, CountsAsTheReferenceGeneratorOnPositionsOfPlay) {
  const std::vector<TPosition> positions = PositionsOfPlay();
  for (std::size_t n = 0; n < positions.size(); ++n) {
    const int depth = n % 32 == 0 ? 3 : 2;
    ASSERT_EQ(Perft(positions[n], depth), ListedPaths(positions[n], depth)) << PositionToFen(positions[n]);
  }
}

// A position no play reaches: a FEN record with cells overwritten (and the side to move swapped).
struct TUnplayedCase {
  const char* fen;
  std::vector<std::pair<std::uint8_t, std::uint8_t>> cells;  // cell, byte
  bool swapSides;
};

const TUnplayedCase kUnplayedCases[] = {
    // an unmoved king off its home square, castling with an unmoved rook four files away
    {"4k3/8/8/8/8/8/8/5K2 w - - 0 1", {{17, pcWhiteKingUnmoved}, {13, pcWhiteRookUnmoved}}, false},
    // an en-passant pawn whose passed-over square is taken
    {"4k3/8/8/4P3/8/8/8/4K3 w - - 0 1", {{55, pcBlackPawnEP}, {65, pcBlackKnight}}, false},
    // an en-passant pawn on the seventh rank, beside a pawn that would promote taking it
    {"k7/4P3/8/8/8/8/8/4K3 w - - 0 1", {{75, pcBlackPawnEP}}, false},
    // the side not to move in check: its king can be taken
    {"4k3/8/8/8/8/8/8/4R2K b - - 0 1", {}, true},
    // two kings of one side, and a byte that is no piece
    {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", {{46, pcWhiteKing}, {55, fcBlankCell}}, false},
};

TEST(PerftTest, CountsAsTheReferenceGeneratorOnPositionsNoPlayReaches) {
  for (const TUnplayedCase& c : kUnplayedCases) {
    TPosition pos = Fen(c.fen);
    for (const auto& [cell, byte] : c.cells) pos.cell[cell] = byte;
    if (c.swapSides) pos.SetState(pos.State() == stWhiteToMove ? stBlackToMove : stWhiteToMove);
    EXPECT_EQ(Perft(pos, 3), ListedPaths(pos, 3)) << c.fen;
  }
}

TEST(PerftTest, CountsAsTheReferenceGeneratorOnAlteredPositions) {
  const std::vector<TPosition> positions = PositionsOfPlay();
  std::mt19937 random(21);
  for (int round = 0; round < 300; ++round) {
    const TPosition pos = AlteredPosition(positions, random);
    ASSERT_EQ(Perft(pos, 2), ListedPaths(pos, 2)) << PositionToFen(pos);
  }
}

TEST(DivideTest, SplitsByRootMoveInGenerationOrder) {
  const std::vector<TDivideLine> lines = Divide(StartPosition(), 3);
  ASSERT_EQ(lines.size(), 20u);
  EXPECT_EQ(lines.front().move, "b1a3 ");
  EXPECT_EQ(lines.front().count, 400u);
  EXPECT_EQ(lines.back().move, "h2h4 ");
  std::uint64_t total = 0;
  for (const TDivideLine& line : lines) total += line.count;
  EXPECT_EQ(total, 8902u);
  EXPECT_TRUE(Divide(StartPosition(), 0).empty());
  EXPECT_EQ(Perft(StartPosition(), 0), 1u);
}

}  // namespace
}  // namespace chess_test
