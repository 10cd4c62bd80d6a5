// The moves of a game record as a line of its annotations and back: a continuation kept as a
// variation when another move takes its place, and a variation played as the main line.
#pragma once

#include "chess/position.h"
#include "game/game_annotations.h"
#include "game/game_record.h"

// Move `record`, played from `before`, with its notes as a line move: in SAN, its note among the
// NAGs, its mark as a "[#]" comment, and no marker when it is not marked (as PGN writes it).
TLineMove LineMoveOf(const TPosition& before, const TMoveRecord& record, const TMoveNotes& notes);

// The moves cut off a game as a line from `from` (the position after removed.ply moves): each
// with its notes, then the moves the record could not take after them.
TMoveLine LineOf(const TRemovedMoves& removed, TPosition from);

// True when the line's first move is a legal move of `pos`.
bool StartsIn(const TMoveLine& line, const TPosition& pos);

// Plays `line` after the game's last move, each move with its note, its mark and its notes; from
// a move the record cannot take (a null move, an unreadable one, a full game) on, the moves stay
// as the game's unread moves. Current goes to the game's end.
void PlayLine(TGameRecord& game, const TMoveLine& line);
