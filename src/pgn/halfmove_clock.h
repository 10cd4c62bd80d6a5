// The halfmove clock of FEN for a position of a game: plies since the last capture or pawn move,
// counted on from the clock of the game's start position.
#pragma once

#include "game/game_record.h"

// The clock after `ply` moves of the game (0 = the start position, whose clock the annotations
// hold for a game from PGN and is 0 for any other).
int HalfmoveClockAt(const TGameRecord& game, int ply);
