// Debug-build checks that the square sets and the mailbox position say the same thing. Each is a
// predicate for assert at a point where the two forms must agree; builds with NDEBUG have none.
#pragma once

#ifndef NDEBUG

#include "chess/board.h"
#include "chess/moves.h"

namespace chess_detail {

// True when the sets are well formed: no square in both sides or in two kinds, the occupied
// squares exactly the union of the kinds, one king a side, an en-passant square empty on the
// third or sixth rank, castling rights only with king and rooks on their home squares.
bool BoardWellFormed(const TBoard& board);

// True when `board` is well formed and describes `pos`, which has a side to move: the kind and
// colour on every square, the side to move, the castling rights of the unmoved kings and rooks,
// and the en-passant square behind the marked pawn.
bool BoardAgrees(const TPosition& pos, const TBoard& board);

// True when both lists hold the same moves in the same order.
bool SameMoves(const TMoveList& a, const TMoveList& b);

}  // namespace chess_detail

#endif
