/*
 * Checks the text lines that show a game's score, made of a move number and one or two moves in
 * fixed columns. Each ScoreLine test plays a short game and asks for the line holding a given ply,
 * at one or two moves per line. Notation, note symbols, the side that starts and the first move
 * number all alter the text. Strings are compared whole, so trailing blanks count.
 */
#include <gtest/gtest.h>

#include "chess/fen.h"
#include "game/game_record.h"
#include "test_support.h"

namespace {

using test_support::PlayAll;

TEST(NoteSymbol, GivesTwoCharactersForEveryValue) {
  const char* const expected[] = {"  ", "!!", "! ", "!?", "?!", "? ", "??", "  "};
  for (std::int16_t note = 0; note <= 7; ++note) EXPECT_EQ(NoteSymbol(note), expected[note]) << note;
  // Like 0 and 7, a negative value gives two blanks instead of indexing outside the symbols.
  EXPECT_EQ(NoteSymbol(-1), "  ");
}

struct ScoreCase {
  int ply;
  int perLine;
  const char* expected;
};

TEST(ScoreLine, NumbersPairsOfPliesInTheGamesNotation) {
  TGameRecord game;
  PlayAll(game, {"e2e4", "e7e5", "g1f3"});
  game.Format.UserNotes = false;
  // The number takes five characters and each move ten. At two per line, plies 1 and 2 give the
  // same line; at one per line, ply 2 stands behind an ellipsis in White's place.
  const ScoreCase cases[] = {
      {1, 2, "  1. e4        e5        "}, {2, 2, "  1. e4        e5        "}, {2, 1, "  1. ...       e5        "},
      {1, 1, "  1. e4        "},           {3, 2, "  2. Nf3       "},
  };
  for (const auto& c : cases) EXPECT_EQ(game.ScoreLine(c.ply, c.perLine), c.expected) << c.ply << "/" << c.perLine;

  game.Format.NotationType = ntDescriptive;
  EXPECT_EQ(game.ScoreLine(3, 2), "  2. N-KB3     ");
  game.Format.NotationType = 7;  // unknown types show coordinates
  EXPECT_EQ(game.ScoreLine(1, 2), "  1. e2e4      e7e5      ");
}

TEST(ScoreLine, AppendsNoteSymbolsWhenNotesAreOn) {
  TGameRecord game;
  PlayAll(game, {"e2e4", "e7e5"});
  game.CurrentMove()->Note = 6;
  EXPECT_EQ(game.ScoreLine(1, 2), "  1. e4        e5??      ");
  EXPECT_EQ(game.ScoreLine(2, 1), "  1. ...       e5??      ");
}

TEST(ScoreLine, AGameStartingWithBlackBeginsWithAnEllipsis) {
  const TFenResult fen = ParseFen("4k3/8/8/8/8/8/4P3/4K3 b - - 0 1");
  ASSERT_TRUE(fen.Ok()) << fen.error;
  TGameRecord game("", fen.position);
  game.Format.UserNotes = false;
  PlayAll(game, {"e8d7", "e2e4", "d7d6"});
  EXPECT_EQ(game.ScoreLine(1, 2), "  1. ...       Kd7       ");
  EXPECT_EQ(game.ScoreLine(2, 2), "  2. e4        Kd6       ");
  EXPECT_EQ(game.ScoreLine(3, 2), "  2. e4        Kd6       ");
}

TEST(ScoreLine, AGameFromASetUpPositionCountsOnFromItsOwnMoveNumber) {
  const TFenResult fen = ParseFen("4k3/8/8/8/8/8/4P3/4K3 b - - 0 10");
  ASSERT_TRUE(fen.Ok()) << fen.error;
  TGameRecord game("", fen.position);
  // The game is built from the position alone, so the FEN's move number is set here. Black's ply
  // is 10 and White's next one 11.
  game.Annotations.FirstMoveNumber = 10;
  game.Format.UserNotes = false;
  PlayAll(game, {"e8d7", "e2e4"});
  EXPECT_EQ(game.ScoreLine(1, 2), " 10. ...       Kd7       ");
  EXPECT_EQ(game.ScoreLine(2, 2), " 11. e4        ");
}

}  // namespace
