// The attack search shared by the public attack tests and the move generator.
#pragma once

#include <cstdint>

#include "chess/position.h"

namespace chess_detail {

// True when a piece of the named side attacks `square` (a board square), reading the cell
// `vacated` as empty; the piece on `square` itself is ignored.
bool IsAttackedBy(const TPosition& pos, std::uint8_t square, bool byWhite, std::uint8_t vacated = 0);

// The king square that KingSafe looks at for a side (0 when it has none), and how many board
// squares hold a king code of that side.
struct TKingCells {
  std::uint8_t square = 0;
  int count = 0;
};
TKingCells FindKing(const TPosition& pos, bool white);

}  // namespace chess_detail
