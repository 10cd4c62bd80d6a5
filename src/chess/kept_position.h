// The square sets and legal destinations of the last position of play asked about, kept per
// thread. Reading a move of a game score and playing it ask about the same position one after the
// other, and playing it hands over the board after it: so each position of a game is read and
// generated once instead of once for every question.
#pragma once

#include "chess/board_destinations.h"

namespace chess_detail {

struct TKeptPosition {
  TPosition position;
  TBoard board;
  TDestinationSets destinations;
};

// The kept board and destinations of `pos`, read anew when another position is kept; null when
// ReadBoard does not take the position.
const TKeptPosition* KeptPosition(const TPosition& pos);

// Keeps `board`, which must be what ReadBoard reads from `pos`, with its destinations generated
// now; the entry kept before is gone.
const TKeptPosition& KeepPosition(const TPosition& pos, const TBoard& board);

}  // namespace chess_detail
