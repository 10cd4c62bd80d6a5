// A PGN game keeps what it carries: read into a record and its annotations and written back, it is
// the same text; changes made to the record show in what is written, and everything else stays.
#include <gtest/gtest.h>

#include <string>

#include "game/edit_history.h"
#include "pgn/halfmove_clock.h"
#include "pgn/pgn_export.h"
#include "pgn/pgn_import.h"
#include "pgn/pgn_reader.h"
#include "util/real48.h"

namespace {

TGameRecord Imported(std::string_view text, TPgnImport* result = nullptr) {
  TPgnReader reader(text);
  TPgnGame pgn;
  EXPECT_TRUE(reader.Next(pgn));
  TGameRecord game;
  const TPgnImport imported = ImportPgnGame(pgn, game);
  EXPECT_TRUE(imported.Ok()) << imported.error;
  if (result != nullptr) *result = imported;
  return game;
}

// A study chapter as this program writes it: the roster, then the other tags in their order, a
// set-up position at move 10 with its own clock, comments before and after moves, a clock command,
// NAGs beyond the notes, nested variations, a line comment, a diagram mark.
const std::string kStudy =
    "[Event \"Endgame course: Chapter 1, the square of the pawn and how the king gets in\"]\n"
    "[Site \"https://example.org/study/abc/1\"]\n[Date \"1965.??.??\"]\n[Round \"?\"]\n"
    "[White \"Benk\xC5\x91, P\xC3\xA1l\"]\n[Black \"\xC5\x81ukasz\"]\n[Result \"*\"]\n"
    "[Annotator \"A. Coach\"]\n[SetUp \"1\"]\n[FEN \"8/8/1k6/8/8/8/6P1/6K1 w - - 3 10\"]\n[Termination \"study\"]\n\n"
    "{Can the king catch the pawn?} 10. g4 $1 $32 {[#]} {[%clk 0:03:00]} 10... Kc5\n"
    "11. g5 Kd5 (11... Kd6 12. g6 Ke7 13. g7 {and the pawn queens.} (13. Kg2 Kf8\n"
    "{back in time.})) ;a line comment\n"
    "12. g6 Ke6 13. g7 $18 Kf7 14. g8=Q+ *\n\n";

TEST(PgnFidelity, AGameComesBackAsItWasRead) {
  TPgnImport imported;
  const TGameRecord game = Imported(kStudy, &imported);
  EXPECT_TRUE(imported.Complete());
  EXPECT_EQ(ExportPgnGame(game), kStudy);
  // The record shows what it can hold: the Event cut, no date, stand-ins for what the screen lacks.
  EXPECT_EQ(game.Info.Tournament.View(), "Endgame course: Chapter 1, the square of the pawn");
  EXPECT_EQ(game.Info.TournDate.View(), "");
  EXPECT_EQ(game.Info.White.View(),
            "Benk\x7F"
            "C5\x7F"
            "91, P\xA0l");
  EXPECT_TRUE(game.Move(0).Marked);
  EXPECT_EQ(game.Move(0).Note, 2);                          // $1, "!"
  EXPECT_EQ(Real48ToDouble(game.Format.PlyPerDiagram), 0);  // only the marked position prints
  EXPECT_EQ(game.Annotations.FirstMoveNumber, 10);
  EXPECT_EQ(HalfmoveClockAt(game, 0), 3);
  EXPECT_EQ(HalfmoveClockAt(game, 1), 0);  // a pawn move
  EXPECT_EQ(HalfmoveClockAt(game, 2), 1);
}

TEST(PgnFidelity, WhatTheRecordChangesIsWrittenAndTheRestStays) {
  TGameRecord game = Imported(kStudy);
  game.GoToPly(1);
  game.CurrentMove()->Note = 5;  // "?", $2 in the place of $1
  game.ToggleMark();             // no longer marked: the marker goes
  game.Info.Black = "Smith";
  game.GoToPly(3);  // 11... Kd5 and its variations replaced
  TStoredMove move;
  move.Text = "c5d4 ";
  ASSERT_TRUE(game.PlayMove(move));
  const std::string text = ExportPgnGame(game);
  EXPECT_NE(text.find("[Black \"Smith\"]\n[Result \"*\"]\n[Annotator \"A. Coach\"]"), std::string::npos) << text;
  EXPECT_NE(text.find("[White \"Benk\xC5\x91, P\xC3\xA1l\"]"), std::string::npos);
  EXPECT_NE(text.find("[Date \"1965.??.??\"]"), std::string::npos);
  EXPECT_NE(text.find("\n\n{Can the king catch the pawn?} 10. g4 $2 $32 {[%clk 0:03:00]} 10... Kc5 11. g5\nKd4 *\n"),
            std::string::npos)
      << text;
}

TEST(PgnFidelity, MovesTheRecordCannotTakeAreKeptAndWrittenBack) {
  const std::pair<const char*, const char*> cases[] = {
      {"1. e4 e5 2. Nf3 -- 3. Bc4 {passed} 3... Nf6 1-0", "null move 2... --"},
      {"1. e4 e5 2. Ke3 Nc6 3. Kd3 0-1", "illegal move 2. Ke3"},
  };
  for (const auto& [moves, reason] : cases) {
    const std::string text =
        "[Event \"E\"]\n[Site \"?\"]\n[Date \"????.??.??\"]\n[Round \"?\"]\n[White \"?\"]\n"
        "[Black \"?\"]\n[Result \"*\"]\n\n" +
        std::string(moves) + "\n\n";
    TPgnImport imported;
    const TGameRecord game = Imported(text, &imported);
    EXPECT_EQ(imported.partial, reason);
    EXPECT_FALSE(imported.Complete());
    EXPECT_EQ(game.Annotations.UnreadReason, reason);
    EXPECT_EQ(ExportPgnGame(game), text) << moves;
  }
  // Playing on from the last move read replaces the moves that were not.
  TGameRecord game = Imported("1. e4 e5 2. Ke3 Nc6 0-1");
  TStoredMove move;
  move.Text = "g1f3 ";
  ASSERT_TRUE(game.PlayMove(move));
  EXPECT_NE(ExportPgnGame(game).find("\n\n1. e4 e5 2. Nf3 *\n"), std::string::npos) << ExportPgnGame(game);
}

TEST(PgnFidelity, CommentsAndVariationsAreWrittenAsEditedWithTheNags) {
  TGameRecord game = Imported(kStudy);
  TEditHistory history(game);
  TStoredMove kingMove;
  kingMove.Text = "g1f2";
  ASSERT_TRUE(history.Do(game, TSetComment{4, "the king is near", {}}));
  ASSERT_TRUE(history.Do(game, TSetComment{0, "", {}}));
  ASSERT_TRUE(history.Do(game, TPlayVariation{6, kingMove, {}}));
  const std::string written = ExportPgnGame(game);
  EXPECT_NE(written.find("\n\n10. g4 $1 $32 {[#]} {[%clk 0:03:00]} 10... Kc5 11. g5 Kd5 {the king is near} (\n"
                         "11... Kd6 12. g6 Ke7 13. g7 {and the pawn queens.} (13. Kg2 Kf8 {back in time.}\n"
                         ")) ;a line comment\n12. g6 Ke6 13. Kf2 (13. g7 $18 Kf7 14. g8=Q+) *\n"),
            std::string::npos)
      << written;
  // Read again, it is the same game, and written again the same text.
  const TGameRecord again = Imported(written);
  EXPECT_EQ(again.Annotations.CommentText(4), "the king is near");
  EXPECT_EQ(again.Annotations.FindPly(7)->variations, game.Annotations.FindPly(7)->variations);
  EXPECT_EQ(ExportPgnGame(again), written);
  // Undone, the game is written as it was read.
  while (history.Undo(game)) {
  }
  EXPECT_EQ(ExportPgnGame(game), kStudy);
}

TEST(PgnFidelity, AGameTypedHereIsWrittenWithItsCommentsAndVariations) {
  TGameRecord game;
  TEditHistory history(game);
  for (const char* text : {"e2e4", "e7e5", "g1f3", "b8c6"}) {
    TStoredMove move;
    move.Text = text;
    move.Note = std::string_view(text) == "g1f3" ? 2 : 0;  // "!"
    ASSERT_TRUE(history.Do(game, TPlayMove{game.Count(), move, {}}));
  }
  TStoredMove bishop;
  bishop.Text = "f1c4";
  ASSERT_TRUE(history.Do(game, TSetComment{2, "a classic", {}}));
  ASSERT_TRUE(history.Do(game, TSetComment{0, "opens\nwell", {}}));
  ASSERT_TRUE(history.Do(game, TPlayVariation{2, bishop, {}}));
  const std::string written = ExportPgnGame(game);
  EXPECT_NE(written.find("\n\n{opens\nwell} 1. e4 e5 {a classic} 2. Bc4 (2. Nf3 $1 Nc6) *\n"), std::string::npos)
      << written;
  EXPECT_EQ(ExportPgnGame(Imported(written)), written);
}

TEST(PgnFidelity, VariationMovesAreCheckedAndWrittenInSan) {
  TPgnImport imported;
  const TGameRecord game = Imported("1. e4 (1. d2d4 Ng8f6 (1... Ke7 2. Ke3 c5) 2. Kd3) 1... e5 *", &imported);
  EXPECT_EQ(imported.uncheckedVariationMoves, 2);  // 2. Ke3 is not legal, c5 not checked after it
  EXPECT_NE(ExportPgnGame(game).find("\n\n1. e4 (1. d4 Nf6 (1... Ke7 2. Ke3 c5) 2. Kd3) 1... e5 *\n"),
            std::string::npos)
      << ExportPgnGame(game);
}

}  // namespace

namespace {

std::string Rewritten(std::string_view text) {
  TPgnReader reader(text);
  TPgnGame pgn;
  EXPECT_TRUE(reader.Next(pgn));
  TGameRecord game;
  ImportPgnGame(pgn, game);
  return ExportPgnGame(game);
}

// What is written reads back as the same game: texts that look like numbers, results or escapes,
// comments with runs of blanks, braces and commands, line comments with CR LF ends, an "e.p." with
// its move's annotation glued to it.
TEST(PgnFidelity, WhatIsWrittenReadsBackTheSame) {
  const std::string cases[] = {
      "1. e4 e5 2. Ke3 ...1 6?! 1-0?! 1.0-1 e.p. 4.ep %x\n",
      "1. e4 (1. d4 Nf6 2. Kd3 1.0-1 1-0?!) *",
      "1. e4 {a  b" + std::string(90, ' ') + "c} e5 {x {[%clk 0:01:00] 1855 { [%clk 0:02" + std::string(80, '9') +
          "]} *",
      "1. e4 ;\r\r\r\n e5 ; two words\r\n *",
      "[Result \"1-1\"]\n1. e4 e5 2. Ke3 *",
      "1. e4 e5 2. Ke3 " + std::string(70, 'x') + " %y *",
      "[FEN \"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1\"]\n1. e5xd6 e.p.! Ke8-d7 2. Kd2 *",
  };
  for (const std::string& text : cases) {
    const std::string once = Rewritten(text);
    EXPECT_EQ(Rewritten(once), once) << text;
  }
}

}  // namespace
