// The moves of a game record as a line of its annotations and back: a continuation kept as a
// variation when another move takes its place, and a variation played as the main line.
#pragma once

#include <cstddef>
#include <string>

#include "chess/position.h"
#include "game/game_annotations.h"
#include "game/game_record.h"

// Move `record`, played from `before`, with its notes as a line move: in SAN, its note among the
// NAGs, its mark as a "[#]" comment, and no marker when it is not marked (as PGN writes it).
TLineMove LineMoveOf(const TPosition& before, const TMoveRecord& record, const TMoveNotes& notes);

// The moves cut off a game as a line from `from` (the position after removed.ply moves): each
// with its notes, then the moves the record could not take after them.
TMoveLine LineOf(const TRemovedMoves& removed, TPosition from);

// The line as a variation of the move that leads to `ply` reads: its moves with their numbers,
// at most `moves` of them and "..." when more follow ("11... Kd6 12. g6 Ke7 ...").
std::string LineText(const TGameRecord& game, int ply, const TMoveLine& line, std::size_t moves);

// The game with variation `index` of its move at `ply` as its moves from `ply` on, shown at `ply`:
// the position the variation leads to, to step through as a game; an empty game where the move
// has no such variation.
TGameRecord VariationGame(const TGameRecord& game, int ply, std::size_t index);

// True when the line's first move is a legal move of `pos`.
bool StartsIn(const TMoveLine& line, const TPosition& pos);

// Plays `line` after the game's last move, each move with its note, its mark and its notes; from
// a move the record cannot take (a null move, an unreadable one, a full game) on, the moves stay
// as the game's unread moves. Current goes to the game's end.
void PlayLine(TGameRecord& game, const TMoveLine& line);
