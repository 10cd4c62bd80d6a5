/*
 * Turns PGN text into rows of a list and finds one game again, by its number or by the byte range
 * its row kept. Listing and lookup by number both step through the text with TPgnReader from its
 * start, so a row's number and a number asked for count the same games. Player, event and chapter
 * texts go through UTF-8 into the record's text form on the way to a row.
 */
#include "pgn/pgn_listing.h"

#include <algorithm>

#include "pgn/pgn_charset.h"
#include "util/text.h"

namespace {

std::string TagText(const TPgnGame& pgn, std::string_view name, std::string_view unknown) {
  const auto value = pgn.Tag(name);
  if (!value || value->empty() || *value == "?" || *value == "-") return std::string(unknown);
  return Utf8ToRecordText(PgnTextToUtf8(*value));
}

std::string YearOf(const TPgnGame& pgn) {
  const auto date = pgn.Tag("Date");
  if (!date || date->size() < 4) return {};
  const std::string_view year = date->substr(0, 4);
  return std::all_of(year.begin(), year.end(), [](char c) { return c >= '0' && c <= '9'; }) ? std::string(year)
                                                                                            : std::string();
}

std::string ChapterOf(const TPgnGame& pgn, const std::string& event) {
  // A ChapterName of "?" or "-" counts as none, so the event "Club: Round 2: A" then gives "Round
  // 2: A".
  if (std::string chapter = TagText(pgn, "ChapterName", ""); !chapter.empty()) return chapter;
  const std::size_t colon = event.find(':');
  return colon == std::string::npos ? "" : Trim(std::string_view(event).substr(colon + 1));
}

std::string AllTags(const TPgnGame& pgn) {
  std::string text;
  for (const TPgnTag& tag : pgn.tags) text += (text.empty() ? "" : " ") + Utf8ToRecordText(PgnTextToUtf8(tag.value));
  return text;
}

}  // namespace

std::vector<TPgnListEntry> ListPgnGames(std::string_view text) {
  std::vector<TPgnListEntry> entries;
  TPgnReader reader(text);
  TPgnGame pgn;
  while (reader.Next(pgn)) {
    TPgnListEntry entry;
    entry.number = static_cast<int>(entries.size()) + 1;
    entry.offset = pgn.offset;
    entry.length = pgn.length;
    entry.white = TagText(pgn, "White", "?");
    entry.black = TagText(pgn, "Black", "?");
    entry.event = TagText(pgn, "Event", "");
    entry.chapter = ChapterOf(pgn, entry.event);
    entry.year = YearOf(pgn);
    entry.result = pgn.result.empty() ? TagText(pgn, "Result", "") : pgn.result;
    entry.tags = AllTags(pgn);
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

TPgnGame ListedGame(std::string_view text, const TPgnListEntry& entry) {
  // The clamp keeps substr from throwing when the entry's offset lies past the end of the text.
  TPgnReader reader(text.substr(std::min(entry.offset, text.size()), entry.length));
  TPgnGame pgn;
  reader.Next(pgn);
  // The reader counted from the start of the cut-out piece.
  pgn.offset = entry.offset;
  return pgn;
}
