// The games of a PGN file as a list to choose from, and one of them taken out by its place.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pgn/pgn_reader.h"

// What a list shows of one game, in code page 437 ("?" for an unknown player, "" for the rest).
struct TPgnListEntry {
  int number = 0;          // from 1, in file order
  std::size_t offset = 0;  // the game's bytes in the text
  std::size_t length = 0;
  std::string white;
  std::string black;
  std::string event;
  std::string chapter;  // the ChapterName tag, else the Event after its first colon; "" for none
  std::string year;     // the date's first four characters when they are digits
  std::string result;   // the termination marker, or the Result tag
  std::string tags;     // the values of all tags, one blank between two, for searching
};

// One entry per game of the text, in file order.
std::vector<TPgnListEntry> ListPgnGames(std::string_view text);
// Game `number` (from 1) of the text; nothing when the text has fewer games.
std::optional<TPgnGame> PgnGameNumber(std::string_view text, int number);
// The game of a listed entry, read from its own bytes; its offset is the entry's.
TPgnGame ListedGame(std::string_view text, const TPgnListEntry& entry);
