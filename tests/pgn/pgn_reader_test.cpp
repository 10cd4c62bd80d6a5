// Reading PGN text into games: tags, the main line with its annotations, what is dropped and
// what is skipped, and where one game ends and the next begins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pgn/pgn_reader.h"

namespace {

// One TPgnGame is passed to every call of Next, so the reader has to clear what the game before
// left in it. The copy in the list keeps each game apart from the later ones.
std::vector<TPgnGame> ReadAll(std::string_view text) {
  TPgnReader reader(text);
  std::vector<TPgnGame> games;
  TPgnGame game;
  while (reader.Next(game)) games.push_back(game);
  return games;
}

std::vector<std::string> MoveTexts(const TPgnGame& game) {
  std::vector<std::string> texts;
  for (const TPgnMove& move : game.moves) texts.push_back(move.text);
  return texts;
}

TEST(PgnReader, ReadsTagsWithEscapesAndTheMainLine) {
  // A number may touch its move, as in "2.Nf3". "3...a6" comes right after Black's Nc6, with no
  // White move between them, and is read all the same: the reader drops the numbers without
  // checking them.
  const auto games = ReadAll(
      "[Event \"The \\\"Big\\\" One \\\\ 2\"]\n[White \"Kasparov, Garry\"]\n\n"
      "1. e4 e5 2.Nf3 Nc6 3...a6 1-0\n");
  ASSERT_EQ(games.size(), 1u);
  const TPgnGame& game = games[0];
  EXPECT_EQ(game.Tag("Event"), "The \"Big\" One \\ 2");
  EXPECT_EQ(game.Tag("White"), "Kasparov, Garry");
  // A tag that was not given is an empty optional, which differs from a tag with an empty value.
  EXPECT_FALSE(game.Tag("Black").has_value());
  EXPECT_EQ(MoveTexts(game), (std::vector<std::string>{"e4", "e5", "Nf3", "Nc6", "a6"}));
  EXPECT_EQ(game.result, "1-0");
  EXPECT_TRUE(game.problems.empty());
}

TEST(PgnReader, KeepsNagsAndDiagramMarkersAndCountsWhatItDrops) {
  const auto games = ReadAll(
      "{before} 1. e4! $14 e5?? {[#]} 2. Nf3 $220 ; to the end of the line\n"
      "(2. f4 (2. d4) exf4) Nc6 {[#] and a word} 3. Bb5!? *");
  ASSERT_EQ(games.size(), 1u);
  const TPgnGame& game = games[0];
  ASSERT_EQ(MoveTexts(game), (std::vector<std::string>{"e4", "e5", "Nf3", "Nc6", "Bb5"}));
  // The "!" written on the move becomes NAG 1 and goes before the $14 that follows it.
  EXPECT_EQ(game.moves[0].nags, (std::vector<int>{1, 14}));
  EXPECT_EQ(game.moves[1].nags, (std::vector<int>{4}));
  EXPECT_EQ(game.moves[4].nags, (std::vector<int>{5}));
  std::vector<bool> diagrams;
  for (const TPgnMove& move : game.moves) diagrams.push_back(move.diagram);
  // A diagram marker belongs to the move before it: {[#]} to e5, $220 to Nf3. The one before the
  // third move number belongs to Nc6, although the comment has other words too.
  EXPECT_EQ(diagrams, (std::vector<bool>{false, true, true, true, false}));
  EXPECT_EQ(game.comments, 3);    // {before}, the line comment, the words beside a marker
  EXPECT_EQ(game.variations, 2);  // one inside the other
  EXPECT_EQ(game.result, "*");
}

TEST(PgnReader, SeparatesGamesEvenWithoutResults) {
  // The line starting with % is skipped whole, so the tag inside it opens no game. A tag pair
  // after moves starts a new game, with or without a blank line or a result before it.
  const auto games = ReadAll(
      "% an escaped line [Event \"no\"]\n"
      "[Event \"A\"]\n1. e4 e5\n\n[Event \"B\"]\n1. d4 1/2-1/2\n[Event \"C\"]\n\n1. c4");
  ASSERT_EQ(games.size(), 3u);
  EXPECT_EQ(games[0].Tag("Event"), "A");
  EXPECT_EQ(games[0].result, "");
  EXPECT_EQ(MoveTexts(games[0]).size(), 2u);
  EXPECT_EQ(games[1].result, "1/2-1/2");
  EXPECT_EQ(games[1].line, 5);
  EXPECT_EQ(MoveTexts(games[2]), (std::vector<std::string>{"c4"}));
}

TEST(PgnReader, SkipsBrokenTagsAndStrayCharactersAndNamesThem) {
  // A tag whose quote is not closed ends with its line, which keeps the Black tag on the next line
  // readable.
  const auto games = ReadAll(
      "[Event \"fine\"]\n[Broken no quotes]\n[White \"unclosed\n[Black \"B\"]\n"
      "1. e4 ) e5 $ {never closed");
  ASSERT_EQ(games.size(), 1u);
  const TPgnGame& game = games[0];
  EXPECT_EQ(game.Tag("Event"), "fine");
  EXPECT_EQ(game.Tag("Black"), "B");
  EXPECT_FALSE(game.Tag("White").has_value());
  // The problems are listed in the order in which they stand in the text.
  EXPECT_EQ(game.problems,
            (std::vector<std::string>{"the tag pair [Broken no quotes]", "the tag pair [White \"unclosed",
                                      "a stray ')'", "a '$' without a number", "a comment that is not closed"}));
  EXPECT_EQ(MoveTexts(game), (std::vector<std::string>{"e4", "e5"}));
}

TEST(PgnReader, NamesTheFirstFewProblemsAndCountsTheRest) {
  // Seven stray brackets: the first five are named and the other two only counted, so kMaxProblems
  // has to be 5.
  const auto games = ReadAll("1. e4 ) ) ) ) ) ) ) e5 *");
  ASSERT_EQ(games.size(), 1u);
  EXPECT_EQ(games[0].problems.size(), TPgnGame::kMaxProblems);
  EXPECT_EQ(games[0].moreProblems, 2);
}

TEST(PgnReader, AnUnclosedVariationEndsAtTheNextTagPair) {
  // The "*" belongs to the open variation and does not end the game. Only the tag pair on the next
  // line does, so a missing bracket cannot swallow the games behind it.
  const auto games = ReadAll("1. e4 (1. d4 d5 *\n[Event \"next\"]\n1. c4 *");
  ASSERT_EQ(games.size(), 2u);
  EXPECT_EQ(games[0].problems, (std::vector<std::string>{"a variation that is not closed"}));
  EXPECT_EQ(games[1].Tag("Event"), "next");
  EXPECT_EQ(MoveTexts(games[1]), (std::vector<std::string>{"c4"}));
}

TEST(PgnReader, NothingButBlanksAndCommentsIsNoGame) {
  EXPECT_TRUE(ReadAll("").empty());
  EXPECT_TRUE(ReadAll("  \n\t{just a comment}\n; and a line\n").empty());
  // The three bytes at the start are the UTF-8 byte order mark, which must not hide the first tag.
  // A tag and a result are enough for a game, even without moves.
  EXPECT_EQ(ReadAll("\xEF\xBB\xBF[Event \"E\"]\n*").at(0).Tag("Event"), "E");
}

}  // namespace
