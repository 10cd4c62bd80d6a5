/*
 * Walks a PGN text with TPgnReader, either to summarise its games or to stop at one of them and
 * return it whole. Both functions count the games that Next yields from 1, so a number taken from
 * the list picks the same game as long as the text is unchanged.
 */
#include "pgn/pgn_listing.h"

#include <algorithm>

#include "pgn/pgn_charset.h"

namespace {

std::string TagText(const TPgnGame& pgn, std::string_view name, std::string_view unknown) {
  const auto value = pgn.Tag(name);
  if (!value || value->empty() || *value == "?" || *value == "-") return std::string(unknown);
  return PgnTextToCp437(*value);
}

std::string YearOf(const TPgnGame& pgn) {
  const auto date = pgn.Tag("Date");
  if (!date || date->size() < 4) return {};
  const std::string_view year = date->substr(0, 4);
  return std::all_of(year.begin(), year.end(), [](char c) { return c >= '0' && c <= '9'; }) ? std::string(year)
                                                                                            : std::string();
}

}  // namespace

std::vector<TPgnListEntry> ListPgnGames(std::string_view text) {
  std::vector<TPgnListEntry> entries;
  TPgnReader reader(text);
  TPgnGame pgn;
  while (reader.Next(pgn)) {
    TPgnListEntry entry;
    entry.number = static_cast<int>(entries.size()) + 1;
    entry.white = TagText(pgn, "White", "?");
    entry.black = TagText(pgn, "Black", "?");
    entry.event = TagText(pgn, "Event", "");
    entry.year = YearOf(pgn);
    entry.result = pgn.result.empty() ? TagText(pgn, "Result", "") : pgn.result;
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::optional<TPgnGame> PgnGameNumber(std::string_view text, int number) {
  TPgnReader reader(text);
  TPgnGame pgn;
  // A number below 1 matches no game, so the whole text is read before nothing is returned.
  for (int n = 1; reader.Next(pgn); ++n) {
    if (n == number) return pgn;
  }
  return std::nullopt;
}
