// Opening a game of a PGN file: a file of one game opens it, a file of several lists them to
// choose from. The game comes in as vmtool pgn-import brings it and opens in a new Chess Window
// titled with the file and the game number; the window has no game file, so it never writes into
// the PGN file.
#pragma once

#include <string>
#include <string_view>

#include "pgn/pgn_listing.h"


// True for a name ending in .PGN, in any letter case.
bool IsPgnFileName(std::string_view name);

// The line of a game in the list: its number, White - Black, event, year and result in columns.
std::string PgnPickLine(const TPgnListEntry& entry);

// Reads the PGN file `name` and opens the game chosen; a file that cannot be read, holds no game
// or a game that cannot be taken gets a message box instead. Call it while a window number is free.
void OpenPgnFile(const std::string& name);
