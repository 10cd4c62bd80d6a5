// Games of any length for the printing tests: an opening of ten plies, then the knights going
// back and forth, with the given plies marked.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/game_record.h"

namespace test_support {

inline TGameRecord GameOf(int plies, const std::vector<int>& marked = {}) {
  static const char* const kOpening[] = {"e2e4", "e7e5", "g1f3", "b8c6", "f1b5",
                                         "a7a6", "b5a4", "g8f6", "e1g1", "f8e7"};
  static const char* const kShuffle[] = {"b1c3", "f6g8", "c3b1", "g8f6"};
  TGameRecord game;
  for (int ply = 1; ply <= plies; ++ply) {
    TStoredMove m;
    m.Text = ply <= 10 ? kOpening[ply - 1] : kShuffle[(ply - 11) % 4];
    m.Marked = std::find(marked.begin(), marked.end(), ply) != marked.end();
    EXPECT_TRUE(game.PlayMove(m)) << "ply " << ply;
  }
  return game;
}

}  // namespace test_support
