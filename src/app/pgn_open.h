// Opening a game of a PGN file: a file of one game opens it, a file of several lists them to
// choose from. The game comes in as vmtool pgn-import reads it, with everything else its PGN
// carries kept beside the record, and opens in a new Chess Window titled with the file and the
// game number; the window has no game file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "pgn/pgn_listing.h"

// True for a name ending in .PGN, in any letter case.
bool IsPgnFileName(std::string_view name);

// The widths of a list line's columns: the number, White - Black, and the event or chapter.
struct TPickColumns {
  std::size_t number = 1;
  std::size_t players = 0;
  std::size_t event = 0;
  bool chapters = false;  // a study file: the chapter stands in the place of the event
};

// Columns that give the lines of `entries` at most `width` characters: the players and the event
// as long as the longest, or else shared out, the players first up to half. The chapters show
// when every game has one and the events before their colons are all the same.
TPickColumns PickColumns(const std::vector<TPgnListEntry>& entries, std::size_t width);
// The line of a game in the list: its number, White - Black, event (or chapter), year and result.
std::string PgnPickLine(const TPgnListEntry& entry, const TPickColumns& columns);

// Reads the PGN file `name` and opens the game chosen; a file that cannot be read, holds no game
// or a game that cannot be taken gets a message box instead, and what a game lost on the way in a
// message box after it opened. Call it while a window number is free.
void OpenPgnFile(const std::string& name);
