// Writing a game record as one PGN game in export format.
#pragma once

#include <string>

#include "game/game_record.h"

// The game as PGN: the seven-tag roster (unknown values "?"), the ratings and the opening when
// known, SetUp and FEN for a game that does not start from the opening position, Termination for a
// loss on time; then the moves in SAN with the notes as NAGs and the marks as {[#]}, lines of at
// most 79 characters, and the result of the recorded end or of the final position. Ends with a
// blank line.
std::string ExportPgnGame(const TGameRecord& game);
