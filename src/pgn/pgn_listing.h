// The games of a PGN file as a list to choose from, and one of them taken out by its number.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pgn/pgn_reader.h"

// What a list shows of one game, in code page 437 ("?" for an unknown player, "" for the rest).
struct TPgnListEntry {
  int number = 0;  // from 1, in file order
  std::string white;
  std::string black;
  std::string event;
  std::string year;    // the date's first four characters when they are digits
  std::string result;  // the termination marker, or the Result tag
};

// One entry per game of the text, in file order.
std::vector<TPgnListEntry> ListPgnGames(std::string_view text);
// Game `number` (from 1) of the text; nothing when the text has fewer games.
std::optional<TPgnGame> PgnGameNumber(std::string_view text, int number);
