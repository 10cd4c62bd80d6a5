// Reading PGN text into games: tags, the main line with its annotations, what is dropped and
// what is skipped, and where one game ends and the next begins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pgn/pgn_reader.h"

namespace {

// Reads until Next finds no further game. The same game object goes into every call, so moves or
// tags left over from one game would show up in the next and fail the comparisons below.
std::vector<TPgnGame> ReadAll(std::string_view text) {
  TPgnReader reader(text);
  std::vector<TPgnGame> games;
  TPgnGame game;
  while (reader.Next(game)) games.push_back(game);
  return games;
}

std::vector<std::string> MoveTexts(const TPgnGame& game) {
  std::vector<std::string> texts;
  for (const TLineMove& move : game.moves) texts.push_back(move.text);
  return texts;
}

TEST(PgnReader, ReadsTagsWithEscapesAndTheMainLine) {
  // Move numbers are dropped whether they stand alone (1.), touch the move (2.Nf3) or carry the
  // three dots of a Black move (3...a6). In a tag value a backslash keeps the quote or backslash
  // after it.
  const auto games = ReadAll(
      "[Event \"The \\\"Big\\\" One \\\\ 2\"]\n[White \"Kasparov, Garry\"]\n\n"
      "1. e4 e5 2.Nf3 Nc6 3...a6 1-0\n");
  ASSERT_EQ(games.size(), 1u);
  const TPgnGame& game = games[0];
  EXPECT_EQ(game.Tag("Event"), "The \"Big\" One \\ 2");
  EXPECT_EQ(game.Tag("White"), "Kasparov, Garry");
  EXPECT_FALSE(game.Tag("Black").has_value());
  EXPECT_EQ(MoveTexts(game), (std::vector<std::string>{"e4", "e5", "Nf3", "Nc6", "a6"}));
  EXPECT_EQ(game.result, "1-0");
  EXPECT_TRUE(game.problems.empty());
}

TEST(PgnReader, KeepsNagsCommentsAndVariationsWhereTheyStand) {
  const auto games = ReadAll(
      "{before} 1. e4! $14 e5?? {[#]} 2. Nf3 $220 ; to the end of the line\n"
      "(2. f4 {gambit} (2. d4) exf4 $6) {after it} Nc6 {[#] and a word} 3. Bb5!? *");
  ASSERT_EQ(games.size(), 1u);
  const TPgnGame& game = games[0];
  ASSERT_EQ(MoveTexts(game), (std::vector<std::string>{"e4", "e5", "Nf3", "Nc6", "Bb5"}));
  // The flag tells the two kinds of comment apart: false for one in braces, true for one that runs
  // from a semicolon to the end of its line.
  EXPECT_EQ(game.startComments, (std::vector<TGameComment>{{"before", false}}));
  EXPECT_EQ(game.moves[0].notes.nags, (std::vector<int>{1, 14}));
  EXPECT_EQ(game.moves[1].notes.nags, (std::vector<int>{4}));
  EXPECT_EQ(game.moves[1].notes.after, (std::vector<TGameComment>{{"[#]", false}}));
  EXPECT_EQ(game.moves[2].notes.nags, (std::vector<int>{kDiagramNag}));
  EXPECT_EQ(game.moves[2].notes.after, (std::vector<TGameComment>{{" to the end of the line", true}}));
  // This comment follows the variation, so it belongs before Nc6 and not after Nf3.
  EXPECT_EQ(game.moves[3].notes.before, (std::vector<TGameComment>{{"after it", false}}));
  EXPECT_EQ(game.moves[4].notes.nags, (std::vector<int>{5}));

  // The variation replaces Nf3, with its own comment, NAG and the variation inside it.
  ASSERT_EQ(game.moves[2].notes.variations.size(), 1u);
  const TMoveLine& gambit = game.moves[2].notes.variations[0];
  ASSERT_EQ(gambit.size(), 2u);
  EXPECT_EQ(gambit[0].text, "f4");
  EXPECT_EQ(gambit[0].notes.after, (std::vector<TGameComment>{{"gambit", false}}));
  // (2. d4) stands after f4 and so hangs on f4 as its alternative, while exf4 goes on with the
  // outer variation.
  ASSERT_EQ(gambit[0].notes.variations.size(), 1u);
  EXPECT_EQ(gambit[0].notes.variations[0].at(0).text, "d4");
  EXPECT_EQ(gambit[1].notes.nags, (std::vector<int>{6}));

  // Of the six comments in the text two are left out of the count: the bare {[#]} and {gambit},
  // which stands inside a variation.
  EXPECT_EQ(game.comments, 4);    // {before}, the line comment, {after it}, the words beside a marker
  EXPECT_EQ(game.variations, 2);  // one inside the other
  EXPECT_EQ(game.result, "*");
  // A comment ahead of the first move already belongs to the game, so its bytes start at 0 and run
  // to the closing *.
  EXPECT_EQ(game.offset, 0u);
  EXPECT_EQ(game.length, std::string_view("{before} 1. e4! $14 e5?? {[#]} 2. Nf3 $220 ; to the end of the line\n"
                                          "(2. f4 {gambit} (2. d4) exf4 $6) {after it} Nc6 {[#] and a word} 3. Bb5!? *")
                             .size());
}

TEST(PgnReader, ReadsNullMovesAndVariationsNestedAnyDepth) {
  std::string deep = "1. e4 ";
  // Each round opens a variation inside the one before, which makes 200 levels; the second loop
  // closes them all.
  for (int i = 0; i < 200; ++i) deep += "(1. d4 ";
  for (int i = 0; i < 200; ++i) deep += ") ";
  const auto games = ReadAll("1. e4 -- 2. d4 *\n\n" + deep + "*");
  ASSERT_EQ(games.size(), 2u);
  EXPECT_EQ(MoveTexts(games[0]), (std::vector<std::string>{"e4", "--", "d4"}));
  // Levels beyond the depth limit still count, and their closing parentheses are still matched, so
  // the * after them is read as the game's result.
  EXPECT_EQ(games[1].variations, 200);
  EXPECT_EQ(games[1].problems.at(0), "a variation nested too deep");
  EXPECT_EQ(games[1].result, "*");
}

TEST(PgnReader, SeparatesGamesEvenWithoutResults) {
  const auto games = ReadAll(
      "% an escaped line [Event \"no\"]\n"
      "[Event \"A\"]\n1. e4 e5\n\n[Event \"B\"]\n1. d4 1/2-1/2\n[Event \"C\"]\n\n1. c4");
  ASSERT_EQ(games.size(), 3u);
  EXPECT_EQ(games[0].Tag("Event"), "A");
  // Without a result in the text the field stays empty, which differs from a written *.
  EXPECT_EQ(games[0].result, "");
  EXPECT_EQ(MoveTexts(games[0]).size(), 2u);
  EXPECT_EQ(games[1].result, "1/2-1/2");
  // Lines count from 1: the escaped line, the first tag, its moves and a blank line come before
  // this tag.
  EXPECT_EQ(games[1].line, 5);
  // Each game's bytes: from its first tag pair to its last word.
  const std::string_view text =
      "% an escaped line [Event \"no\"]\n"
      "[Event \"A\"]\n1. e4 e5\n\n[Event \"B\"]\n1. d4 1/2-1/2\n[Event \"C\"]\n\n1. c4";
  EXPECT_EQ(text.substr(games[0].offset, games[0].length), "[Event \"A\"]\n1. e4 e5");
  EXPECT_EQ(text.substr(games[1].offset, games[1].length), "[Event \"B\"]\n1. d4 1/2-1/2");
  EXPECT_EQ(MoveTexts(games[2]), (std::vector<std::string>{"c4"}));
}

TEST(PgnReader, SkipsBrokenTagsAndStrayCharactersAndNamesThem) {
  // The unclosed White tag is given up at the end of its line, so the Black tag on the next line
  // is still read. The unclosed comment takes the rest of the text. Problems are listed in the
  // order they are met.
  const auto games = ReadAll(
      "[Event \"fine\"]\n[Broken no quotes]\n[White \"unclosed\n[Black \"B\"]\n"
      "1. e4 ) e5 $ {never closed");
  ASSERT_EQ(games.size(), 1u);
  const TPgnGame& game = games[0];
  EXPECT_EQ(game.Tag("Event"), "fine");
  EXPECT_EQ(game.Tag("Black"), "B");
  EXPECT_FALSE(game.Tag("White").has_value());
  EXPECT_EQ(game.problems,
            (std::vector<std::string>{"the tag pair [Broken no quotes]", "the tag pair [White \"unclosed",
                                      "a stray ')'", "a '$' without a number", "a comment that is not closed"}));
  EXPECT_EQ(MoveTexts(game), (std::vector<std::string>{"e4", "e5"}));
}

TEST(PgnReader, NamesTheFirstFewProblemsAndCountsTheRest) {
  // Seven stray parentheses: the first five are named and the other two only counted, so this text
  // must change if kMaxProblems does.
  const auto games = ReadAll("1. e4 ) ) ) ) ) ) ) e5 *");
  ASSERT_EQ(games.size(), 1u);
  EXPECT_EQ(games[0].problems.size(), TPgnGame::kMaxProblems);
  EXPECT_EQ(games[0].moreProblems, 2);
}

TEST(PgnReader, AnUnclosedVariationEndsAtTheNextTagPair) {
  // The open variation must not swallow the next game, so a tag pair ends the game even inside a
  // variation.
  const auto games = ReadAll("1. e4 (1. d4 d5 *\n[Event \"next\"]\n1. c4 *");
  ASSERT_EQ(games.size(), 2u);
  EXPECT_EQ(games[0].problems, (std::vector<std::string>{"a variation that is not closed"}));
  EXPECT_EQ(games[1].Tag("Event"), "next");
  EXPECT_EQ(MoveTexts(games[1]), (std::vector<std::string>{"c4"}));
}

TEST(PgnReader, NothingButBlanksAndCommentsIsNoGame) {
  EXPECT_TRUE(ReadAll("").empty());
  // Comments alone make no game, though the same comment before a move would be part of one.
  EXPECT_TRUE(ReadAll("  \n\t{just a comment}\n; and a line\n").empty());
  // The three bytes of a UTF-8 byte order mark are skipped, or the first tag would not be seen at
  // the start of the text. A tag and a result are enough for a game, even without moves.
  EXPECT_EQ(ReadAll("\xEF\xBB\xBF[Event \"E\"]\n*").at(0).Tag("Event"), "E");
}

}  // namespace
