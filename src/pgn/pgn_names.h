// File names for imported games.
#pragma once

#include <string>

#include "pgn/pgn_reader.h"

// The name, without directory and extension, of the game file for a PGN game: the players'
// surnames (the text before a comma) and the round, as "Surname-Surname-R3", in CP437 with letters
// (accented ones too) and digits kept and every other run of characters as '_'; "GAME0012" (the
// game's number in its file) when a player is unknown.
std::string GameFileStem(const TPgnGame& pgn, int number);
