// Playing one legal move for a game score: the position after it and what its notation needs,
// from one reading of the board where the square sets hold the position (the mailbox rules
// otherwise), instead of generating the moves anew for each part.
#pragma once

#include <cstdint>

#include "chess/moves.h"
#include "chess/position.h"

struct TPlayedMove {
  TPosition after;          // MakeMove(pos, move, false)
  bool check = false;       // the other side's king is attacked after the move
  std::uint64_t twins = 0;  // the squares (bit SquareIndex) of the other pieces of the mover's
                            // kind, rooks moved or not, with a legal move to the same square
};

// When `move` is a legal move of `pos` (one GenerateMoveList lists), fills `played` and returns
// true; false otherwise, leaving `played` as it is.
bool PlayLegalMove(const TPosition& pos, const TMove& move, TPlayedMove& played);

// The squares (bit SquareIndex) of the pieces of `pos` other than the one on `from` that are of
// its kind (rooks moved or not) and have a legal move to `to`; none when `from` is no board square.
std::uint64_t TwinSquares(const TPosition& pos, std::uint8_t from, std::uint8_t to);
