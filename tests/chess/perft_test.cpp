// Move path counts of well-known positions, and the split by root move.
#include <gtest/gtest.h>

#include "chess/perft.h"
#include "chess_test_support.h"

namespace chess_test {
namespace {

struct TPerftCase {
  const char* fen;
  int depth;
  std::uint64_t count;
};

// Deeper counts (startpos 6: 119060324) are left to the benchmark.
const TPerftCase kCases[] = {
    {"startpos", 1, 20},      {"startpos", 2, 400},     {"startpos", 3, 8902},   {"startpos", 4, 197281},
    {kKiwipete, 1, 48},       {kKiwipete, 2, 2039},     {kKiwipete, 3, 97862},   {kRookEndgame, 1, 14},
    {kRookEndgame, 2, 191},   {kRookEndgame, 3, 2812},  {kRookEndgame, 4, 43238}, {kRookEndgame, 5, 674624},
    {kPromotions, 1, 6},      {kPromotions, 2, 264},    {kPromotions, 3, 9467},  {kDiscovered, 1, 44},
    {kDiscovered, 2, 1486},   {kDiscovered, 3, 62379},
};

class PerftTest : public testing::TestWithParam<TPerftCase> {};

TEST_P(PerftTest, CountsTheKnownNumberOfPositions) {
  const TPerftCase& c = GetParam();
  const TPosition pos = std::string_view(c.fen) == "startpos" ? StartPosition() : Fen(c.fen);
  EXPECT_EQ(Perft(pos, c.depth), c.count);
}

INSTANTIATE_TEST_SUITE_P(KnownCounts, PerftTest, testing::ValuesIn(kCases));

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
