// The attack search shared by the public attack tests and the move generator.
#pragma once

#include <cstdint>

#include "chess/position.h"

namespace chess_detail {

// True when a piece of the named side attacks `square` (a board square), reading the cell
// `vacated` as empty; the piece on `square` itself is ignored.
bool IsAttackedBy(const TPosition& pos, std::uint8_t square, bool byWhite, std::uint8_t vacated = 0);

// The kings of one side as KingSafe sees them, gathered square by square in increasing order.
struct TKingCells {
  std::uint8_t firstMoved = 0;    // the first square holding the side's moved king code
  std::uint8_t firstUnmoved = 0;  // the first square holding its unmoved king code
  int count = 0;                  // board squares holding a king code of the side

  // Takes the next board square; `movedKing` is the side's moved king code (15 or 17).
  void Visit(std::uint8_t square, std::uint8_t code, std::uint8_t movedKing) {
    if (code == movedKing) {
      if (firstMoved == 0) firstMoved = square;
      ++count;
    } else if (code == movedKing + 1) {
      if (firstUnmoved == 0) firstUnmoved = square;
      ++count;
    }
  }
  // The king KingSafe looks at: the first moved king, else the first unmoved one; 0 for none.
  std::uint8_t Square() const { return firstMoved != 0 ? firstMoved : firstUnmoved; }
};

// The kings of a side, found by scanning the board.
TKingCells FindKing(const TPosition& pos, bool white);

}  // namespace chess_detail
