// The annotations beside a game record: the notes of plies taken away after a ply and put back,
// and deleting moves from the record deletes what stands around them.
#include "game/game_annotations.h"

#include <gtest/gtest.h>

#include "game/game_record.h"
#include "test_support.h"

namespace {

using test_support::PlayAll;
using test_support::Stored;

TMoveNotes Commented(const std::string& text) {
  TMoveNotes notes;
  notes.after.push_back({text, false});
  notes.nags.push_back(14);
  notes.variations.push_back({TLineMove{"d4", {}}});
  return notes;
}

TEST(GameAnnotations, TakesAwayWhatFollowsAPlyAndPutsItBack) {
  TGameAnnotations notes;
  EXPECT_TRUE(notes.Empty());
  for (int ply = 1; ply <= 4; ++ply) notes.Ply(ply) = Commented("ply " + std::to_string(ply));
  notes.Unread = {TLineMove{"--", {}}};
  notes.UnreadReason = "null move 3. --";
  notes.Termination = "1-0";
  notes.ResultWhenRead = "*";
  const TGameAnnotations before = notes;
  EXPECT_FALSE(notes.Empty());

  TRemovedAnnotations removed = notes.TakeAfter(2);
  EXPECT_EQ(removed.afterPly, 2);
  ASSERT_EQ(removed.plies.size(), 2u);
  EXPECT_EQ(removed.plies[0].after.at(0).text, "ply 3");
  EXPECT_EQ(notes.PlyCount(), 2);
  EXPECT_EQ(notes.FindPly(3), nullptr);
  EXPECT_TRUE(notes.Unread.empty());
  EXPECT_TRUE(notes.Termination.empty());
  EXPECT_EQ(notes.FindPly(2)->after.at(0).text, "ply 2");

  notes.PutBack(std::move(removed));
  EXPECT_EQ(notes, before);
  // Nothing after the last ply with notes: only the end goes.
  EXPECT_TRUE(notes.TakeAfter(9).plies.empty());
  EXPECT_EQ(notes.PlyCount(), 4);
}

TEST(GameAnnotations, DeletingMovesOfTheRecordDeletesTheirAnnotations) {
  TGameRecord game;
  PlayAll(game, {"e2e4", "e7e5", "g1f3", "b8c6"});
  for (int ply = 1; ply <= 4; ++ply) game.Annotations.Ply(ply) = Commented("ply " + std::to_string(ply));
  game.Annotations.Tags = {{"Site", "Here"}};

  // Another move at ply 2 replaces plies 3 and 4, and their annotations with them.
  game.GoToPly(2);
  ASSERT_TRUE(game.PlayMove(Stored("d2d4")));
  EXPECT_EQ(game.Annotations.PlyCount(), 2);
  EXPECT_EQ(game.Annotations.FindPly(2)->after.at(0).text, "ply 2");

  // A result recorded at ply 1 deletes the rest.
  game.GoToPly(1);
  game.SetEndState(stBlackResigns);
  EXPECT_EQ(game.Annotations.PlyCount(), 1);
  EXPECT_EQ(game.Annotations.Tags, (std::vector<TGameTag>{{"Site", "Here"}}));

  game.Init("", StartPosition());
  EXPECT_TRUE(game.Annotations.Empty());
}

}  // namespace
