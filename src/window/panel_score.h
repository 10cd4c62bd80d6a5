// The score the move panel shows: the last ten plies up to the displayed position, two to a row.
#pragma once

#include <array>
#include <string>

#include "game/game_record.h"

inline constexpr int kPanelScoreRows = 5;

// Five rows of 25 characters: a move number in 5 characters (" 12 "), then the White and the
// Black move in 10 characters each, a bullet (character 7) in front of a marked move, the note
// symbol behind it when the game shows notes, and an arrow (character 26) in the last column of a
// move that has variations. The move that led to the displayed position stands
// in the bottom row, in the column of the side that made it; the score is empty at the start.
std::array<std::string, kPanelScoreRows> PanelScoreRows(const TGameRecord& game);
// The ply whose move the panel shows in slot `slot` (1 to 10: the White and the Black column of
// each row, top to bottom), or 0 for an empty slot.
int PanelSlotPly(const TGameRecord& game, int slot);
// True when the move that leads to `ply` has variations.
bool HasVariations(const TGameRecord& game, int ply);
