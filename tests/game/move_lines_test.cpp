// Lines of moves read as a variation, and a variation played as a game of its own.
#include "game/move_lines.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace {

using test_support::PlayAll;

TEST(MoveLines, AVariationReadsWithItsMoveNumbersFromTheMoveItReplaces) {
  TGameRecord game;
  PlayAll(game, {"e2e4", "e7e5", "g1f3", "b8c6"});
  const TMoveLine line = {{"d6", {}}, {"d4", {}}, {"exd4", {}}, {"Nxd4", {}}};
  const struct {
    int ply;
    std::size_t moves;
    const char* text;
  } cases[] = {
      {2, 4, "1... d6 2. d4 exd4 3. Nxd4"},  // instead of a Black move
      {2, 2, "1... d6 2. d4 ..."},           // cut after two moves
      {3, 1, "2. d6 ..."},                   // instead of a White move
  };
  for (const auto& c : cases) EXPECT_EQ(LineText(game, c.ply, line, c.moves), c.text) << c.text;
}

TEST(MoveLines, AVariationGameHasTheMainLineUpToItsMoveThenTheVariation) {
  TGameRecord game;
  PlayAll(game, {"e2e4", "e7e5", "g1f3", "b8c6"});
  TLineMove knight{"Nf6", {}};
  knight.notes.after = {{"two knights"}};
  game.Annotations.Ply(4).variations = {{knight, {"Nxe5", {}}}};
  const TGameRecord shown = VariationGame(game, 4, 0);
  ASSERT_EQ(shown.Count(), 5);
  EXPECT_EQ(shown.CurrentPly(), 4);
  EXPECT_EQ(shown.Move(2).Coordinate.Str(), "g1f3 ");
  EXPECT_EQ(shown.Move(3).Coordinate.Str(), "g8f6 ");
  EXPECT_EQ(shown.Annotations.CommentText(4), "two knights");
  EXPECT_EQ(VariationGame(game, 4, 1).Count(), 0);  // no such variation
  EXPECT_EQ(VariationGame(game, 3, 0).Count(), 0);
}

}  // namespace
