// PGN games as game records and game records as PGN: moves, notes, marks, start positions,
// results, what stops a game, and the round trip that gives the same game file back.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "game/game_file.h"
#include "pgn/pgn_export.h"
#include "pgn/pgn_import.h"
#include "pgn/pgn_reader.h"

namespace {

// Later games in the text are ignored. The check is an EXPECT because ASSERT macros need a
// function returning void; if no game is found, the failure is recorded and the caller goes on
// with what Next left.
TPgnGame FirstGame(std::string_view text) {
  TPgnReader reader(text);
  TPgnGame game;
  EXPECT_TRUE(reader.Next(game));
  return game;
}

// A game cut short at a bad move also passes, since Ok() covers the error field and not partial;
// tests that need every move check Count() themselves.
TGameRecord Imported(std::string_view text) {
  TGameRecord game;
  const TPgnImport result = ImportPgnGame(FirstGame(text), game);
  EXPECT_TRUE(result.Ok()) << result.error;
  return game;
}

// Why the game could not be taken, or why only in part.
std::string ImportError(std::string_view text) {
  TGameRecord game;
  const TPgnImport imported = ImportPgnGame(FirstGame(text), game);
  return imported.Ok() ? imported.partial : imported.error;
}

std::vector<std::uint8_t> FileBytes(const TGameRecord& game) {
  TMemorySink sink;
  TNoProgress none;
  EXPECT_TRUE(WriteGame(game, sink, none).Ok());
  return sink.Bytes();
}

// Binary mode keeps the line ends as stored. A file that cannot be opened gives an empty string,
// not a failure, so callers have to test for that.
std::string ReadFixture(const char* name) {
  std::ifstream in(std::string(VM_TEST_DATA_DIR) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(PgnImport, PlaysTheMainLineWithNotesAndMarks) {
  const TGameRecord game = Imported(
      "[White \"Morphy\"]\n1. e4! e5!! 2. Nf3 !? d6 ?! 3. d4 ? Bg4 ?? $19 {[#]} 4. dxe5 $220 $1 $4 *");
  ASSERT_EQ(game.Count(), 7);
  std::vector<int> notes;
  std::vector<bool> marks;
  for (int i = 0; i < game.Count(); ++i) {
    notes.push_back(game.Move(i).Note);
    marks.push_back(game.Move(i).Marked);
  }
  EXPECT_EQ(notes, (std::vector<int>{2, 1, 3, 4, 5, 6, 2}));  // the first of several notes counts
  EXPECT_EQ(marks, (std::vector<bool>{false, false, false, false, false, true, true}));
  EXPECT_EQ(game.Move(6).Coordinate.View(), "d4e5 ");
  EXPECT_EQ(game.Info.White.View(), "Morphy");
  EXPECT_EQ(game.EndState(), stNoSide);
  EXPECT_FALSE(game.Changed);

  TGameRecord again;
  // $1 becomes the note; $19 has no note code and $4 finds the note taken, which makes two.
  EXPECT_EQ(ImportPgnGame(FirstGame("1. e4 $19 $1 $4 *"), again).droppedNags, 2);
}

TEST(PgnImport, StartsFromTheFenTag) {
  const TGameRecord game = Imported("[FEN \"4k3/8/8/8/8/8/4P3/4K3 b - - 0 40\"]\n40... Kd7 41. e4 *");
  EXPECT_EQ(game.StartPos().State(), stBlackToMove);
  ASSERT_EQ(game.Count(), 2);
  EXPECT_EQ(game.Move(1).Coordinate.View(), "e2e4 ");
}

TEST(PgnImport, RepairsTheFenTagAndSaysSo) {
  TGameRecord game;
  const TPgnImport imported = ImportPgnGame(FirstGame("[FEN \"4k3/8/8/8/8/8/4P3/4K3 w K - 0 0\"]\n1. e4 *"), game);
  ASSERT_TRUE(imported.Ok()) << imported.error;
  // A repair does not refuse the game: h1 is empty, so the right K goes, while the king stays on
  // e1 and e4 is still played.
  EXPECT_EQ(imported.repairs,
            (std::vector<std::string>{
                "FEN tag castling right K dropped: it needs the White king on e1 and a White rook on h1",
                "FEN tag fullmove number 0 taken as 1"}));
  EXPECT_EQ(game.Count(), 1);
  EXPECT_EQ(game.StartPos().cell[SquareOf("e1")], pcWhiteKing);
}

TEST(PgnImport, RecordsTheResultTheBoardDoesNotShow) {
  // The end states name the loser: 1-0 is a resignation by Black, or a loss on time when the
  // Termination tag says time forfeit.
  const std::pair<const char*, std::uint8_t> cases[] = {
      {"1. e4 e5 1-0", stBlackResigns},
      {"1. e4 e5 0-1", stWhiteResigns},
      {"1. e4 e5 1/2-1/2", stDrawAgreed},
      {"1. e4 e5 *", stNoSide},
      {"[Result \"0-1\"]\n1. e4 e5", stWhiteResigns},  // no marker: the tag
      {"[Result \"1-0\"]\n[Termination \"time forfeit\"]\n1. e4 1-0", stBlackLostOnTime},
      {"[Termination \"time forfeit\"]\n1. e4 0-1", stWhiteLostOnTime},
      {"1. f3 e5 2. g4 Qh4# 1-0", stNoSide},  // mate stands, whatever the marker says
  };
  for (const auto& [text, state] : cases) {
    const TGameRecord game = Imported(text);
    EXPECT_EQ(game.EndState(), state) << text;
  }
  // Mate belongs to the position after the last move, so it is read from Current().State() and not
  // from EndState().
  EXPECT_EQ(Imported("1. f3 e5 2. g4 Qh4# 0-1").Current().State(), stWhiteCheckmated);
}

TEST(PgnImport, NamesTheMoveThatStopsAGame) {
  // Black's moves are named with three dots after the number. Nd2 is ambiguous because the knights
  // on f3 and b1 both reach d2, and the last FEN has a second white queen beside eight pawns.
  const std::pair<const char*, const char*> cases[] = {
      {"1. e4 e5 2. Nf3 Nf6 3. Ke3 *", "illegal move 3. Ke3"},
      {"1. f3 e5 2. g4 Qh4# 3. a3 *", "illegal move 3. a3"},  // after mate
      {"1. e4 \x01\xFE *", "unreadable move 1... ??"},
      {"[FEN \"4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 7\"]\n7. Nd2 *", "ambiguous move 7. Nd2"},
      {"1. e4 -- 2. d4 *", "null move 1... --"},
      {"[FEN \"8/8/8 w - - 0 1\"]\n*", "bad FEN tag: "},
      {"[FEN \"rnbqkbnr/pppppppp/8/8/8/Q7/PPPPPPPP/RNBQKBNR w KQkq - 0 1\"]\n*",
       "the FEN position has more pieces of a kind than a game file holds"},
  };
  // A prefix is enough, as the bad FEN case leaves open what follows its colon.
  for (const auto& [text, error] : cases) EXPECT_TRUE(ImportError(text).starts_with(error)) << text;
}

TEST(PgnExport, WritesTheExportFormat) {
  TGameRecord game = Imported(
      "[Event \"Club \\\"Open\\\"\"]\n[Date \"1994.03.15\"]\n[Round \"2\"]\n[White \"White\"]\n[Black \"Black\"]\n"
      "[WhiteElo \"2200\"]\n[Opening \"Petrov\"]\n"
      "1. e4 e5 {[#]} 2. Nf3 Nf6 $2 3. Nxe5 d6 4. Nf3 Nxe4 5. d3 Nf6 6. d4 d5 *");
  // Replaces the open result read above, so 0-1 has to appear both in the Result tag and after the
  // last move.
  game.SetEndState(stWhiteResigns);
  EXPECT_EQ(ExportPgnGame(game),
            "[Event \"Club \\\"Open\\\"\"]\n[Site \"?\"]\n[Date \"1994.03.15\"]\n[Round \"2\"]\n[White \"White\"]\n"
            "[Black \"Black\"]\n[Result \"0-1\"]\n[WhiteElo \"2200\"]\n[Opening \"Petrov\"]\n\n"
            "1. e4 e5 {[#]} 2. Nf3 Nf6 $2 3. Nxe5 d6 4. Nf3 Nxe4 5. d3 Nf6 6. d4 d5 0-1\n\n");
}

TEST(PgnExport, NumbersBlackMovesAfterAMarkAndAtTheStart) {
  const TGameRecord game = Imported("[FEN \"4k3/8/8/8/8/8/4P3/4K3 b - - 0 40\"]\n40... Kd7 41. e4 {[#]} Kd6 *");
  const std::string text = ExportPgnGame(game);
  EXPECT_NE(text.find("[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/4P3/4K3 b - - 0 40\"]\n"), std::string::npos);
  // The marker stands between White's move and Black's, so the number is given again as 41...
  // before Kd6.
  EXPECT_NE(text.find("\n40... Kd7 41. e4 {[#]} 41... Kd6 *\n"), std::string::npos) << text;
}

TEST(PgnExport, KeepsLinesWithinSeventyNineCharacters) {
  std::string moves;
  for (int i = 0; i < 30; ++i) moves += "Nf3 Nf6 Ng1 Ng8 ";
  const std::string text = ExportPgnGame(Imported("1. " + moves + "*"));
  std::istringstream lines(text);
  int count = 0;
  for (std::string line; std::getline(lines, line); ++count) EXPECT_LE(line.size(), 79u) << line;
  // Seven tags, a blank line, one line of moves and the closing blank line make 10, so more than
  // 10 proves that the moves were wrapped.
  EXPECT_GT(count, 10);
}

// Every end state the game file records comes back from PGN, except that PGN has no word for a
// draw by repetition, which returns as an agreed draw.
TEST(PgnRoundTrip, EndStates) {
  const std::pair<std::uint8_t, std::uint8_t> cases[] = {
      {stDrawAgreed, stDrawAgreed},     {stDrawByRepetition, stDrawAgreed},     {stWhiteResigns, stWhiteResigns},
      {stBlackResigns, stBlackResigns}, {stWhiteLostOnTime, stWhiteLostOnTime}, {stBlackLostOnTime, stBlackLostOnTime},
  };
  for (const auto& [recorded, back] : cases) {
    TGameRecord game = Imported("1. d4 d5 *");
    game.SetEndState(recorded);
    // Resignation and loss on time give the same result, such as 0-1 for White, so the exported
    // text must also say how the game ended.
    EXPECT_EQ(Imported(ExportPgnGame(game)).EndState(), back) << int{recorded};
  }
}

// Import, export and import again give the same game file, for every fixture game.
TEST(PgnRoundTrip, GivesTheSameGameFile) {
  for (const char* fixture : {"games.pgn", "eco_sample.pgn"}) {
    const std::string text = ReadFixture(fixture);
    ASSERT_FALSE(text.empty()) << fixture;
    TPgnReader reader(text);
    TPgnGame pgn;
    int games = 0;
    while (reader.Next(pgn)) {
      TGameRecord first;
      ASSERT_TRUE(ImportPgnGame(pgn, first).Ok()) << fixture << " game " << games + 1;
      const std::string exported = ExportPgnGame(first);
      const TGameRecord second = Imported(exported);
      EXPECT_EQ(FileBytes(second), FileBytes(first)) << exported;
      EXPECT_EQ(ExportPgnGame(second), exported);
      ++games;
    }
    // Guards against a reader that stops early, which would let the loop pass with few games or
    // none.
    EXPECT_GE(games, 4) << fixture;
  }
}

}  // namespace
