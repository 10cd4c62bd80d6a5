// PGN's move numbers and annotation glyphs as our game records know them.
#pragma once

#include <string>

#include "game/move_notes.h"

// "12." before a White move and "12..." before a Black one, for the ply (0 = first) of a game whose
// first move has number `firstNumber` and is Black's when `blackFirst`.
std::string MoveNumberText(int ply, int firstNumber, bool blackFirst);
