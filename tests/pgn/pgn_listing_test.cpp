/*
 * Checks the listing of a PGN text, one entry per game numbered from 1, and the taking out of a
 * single game by that same number.
 */
#include "pgn/pgn_listing.h"

#include <gtest/gtest.h>

namespace {

TEST(PgnListing, ListsEachGameWithItsPlayersEventYearAndResult) {
  // The second game has no tags: the result that ends the first one sets it apart, and its players
  // come out as ? with event and year empty.
  const std::vector<TPgnListEntry> entries = ListPgnGames(
      "[Event \"Club\"]\n[Date \"1999.05.11\"]\n[White \"M\xC3\xBCller\"]\n[Black \"B\"]\n[Result \"1-0\"]\n\n1. e4 "
      "1-0\n\n"
      "1. c4 1/2-1/2\n\n"
      "[Event \"?\"]\n[Date \"????.??.??\"]\n[White \"?\"]\n[Result \"*\"]\n\n1. d4\n");
  ASSERT_EQ(entries.size(), 3u);
  const auto shown = [](const TPgnListEntry& e) {
    return std::to_string(e.number) + "|" + e.white + "|" + e.black + "|" + e.event + "|" + e.year + "|" + e.result;
  };
  EXPECT_EQ(shown(entries[0]), "1|M\x81ller|B|Club|1999|1-0");  // CP437 u-umlaut
  EXPECT_EQ(shown(entries[1]), "2|?|?|||1/2-1/2");
  EXPECT_EQ(shown(entries[2]), "3|?|?|||*");  // no marker: the Result tag
}

TEST(PgnListing, TakesOutAGameByItsNumber) {
  const char* text = "[White \"A\"]\n\n1. e4 *\n\n[White \"B\"]\n\n1. d4 *\n";
  ASSERT_TRUE(PgnGameNumber(text, 2).has_value());
  EXPECT_EQ(PgnGameNumber(text, 2)->Tag("White"), "B");
  EXPECT_EQ(PgnGameNumber(text, 2)->moves.at(0).text, "d4");
  // Numbers start at 1, so with two games neither 3 nor 0 names one.
  EXPECT_FALSE(PgnGameNumber(text, 3).has_value());
  EXPECT_FALSE(PgnGameNumber(text, 0).has_value());
}

}  // namespace
