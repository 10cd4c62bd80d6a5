// The fixture game of tests/game/data/fixture.VM5: castling on both wings (White short, Black
// long), an en-passant capture, a promotion to a knight, a check and a mate, with game
// information, notes, marks and extra texts.
#pragma once

#include <string>

#include "game/game_record.h"
#include "test_support.h"

namespace test_support {

inline TGameRecord FixtureGame(const std::string& fileName) {
  TGameRecord game(fileName, StartPosition());
  game.Info.White = "Whitfield, Ann";
  game.Info.Black = "Blackwood, Ben";
  game.Info.WhiteRating = "2105";
  game.Info.BlackRating = "1980";
  game.Info.Opening = "Irregular";
  game.Info.Opening = "Irr";  // the bytes after the length must survive a round trip
  game.Info.Tournament = "Club Championship";
  game.Info.RoundNum = "3";
  game.Info.TournDate = "03/15/94";
  struct Move {
    const char* text;
    std::int16_t note = 0;
    bool marked = false;
    const char* extra = "";
  };
  const Move moves[] = {
      {"e2e4"},
      {"d7d5"},
      {"e4e5"},
      {"f7f5"},
      {"e5f6", 1, true, "ep"},  // en passant
      {"b8c6"},
      {"f6g7"},
      {"c8e6"},
      {"g7h8N", 3, true},  // promotion to a knight
      {"d8d7"},
      {"d1h5", 5, false, "check"},
      {"e6f7"},
      {"h5d1"},
      {"e8c8"},  // long castling
      {"g1f3"},
      {"f7e6"},
      {"f1e2"},
      {"e6h3"},
      {"e1g1"},  // short castling
      {"d7g4"},
      {"a2a3", 6},
      {"g4g2", 1, true, "mate"},  // mate
  };
  for (const Move& move : moves) {
    TStoredMove m = Stored(move.text);
    m.Note = move.note;
    m.Marked = move.marked;
    m.Extra1 = move.extra;
    EXPECT_TRUE(game.PlayMove(m)) << move.text;
  }
  return game;
}

}  // namespace test_support
