// The squares of the board view: where each one lies in the view, its colours, and how the
// square cursor moves. Pure functions of positions and squares.
//
// The view shows rank 8 at the top and file a on the left; inverted (seen from Black's side)
// every square lies where its TurnedSquare would be.
#pragma once

#include <cstdint>

#include "chess/position.h"

// Cursor steps of the arrow keys, in squares of the upright board.
inline constexpr int kStepUp = kRankStep;
inline constexpr int kStepDown = -kRankStep;
inline constexpr int kStepLeft = -kFileStep;
inline constexpr int kStepRight = kFileStep;

// The square drawn in view row `row` (2 to 17, two rows a rank) and board column `file` (1 to 8,
// left to right).
std::uint8_t SquareOnRow(int row, int file, bool inverted);
// The square under cell (x, y) of the view, or 0 outside the squares (only columns 4 to 43 and
// rows 2 to 17 hold squares).
std::uint8_t SquareAt(int x, int y, bool inverted);
// The squares a board marks (0 = none).
struct TSquareMarks {
  std::uint8_t cursor = 0;    // under the keyboard cursor
  std::uint8_t picked = 0;    // the picked from-square
  std::uint8_t lastFrom = 0;  // the last move's squares
  std::uint8_t lastTo = 0;
};

// The attribute of a square: bright white for a White piece and black otherwise, on grey
// (light squares) or green (dark squares); cyan under the cursor and on the picked square, which
// also has the blink bit; brown on the last move's squares.
std::uint8_t SquareColor(const TPosition& pos, std::uint8_t square, const TSquareMarks& marks);
// The colour the picked square blinks to: the square's own, as if neither picked nor under the
// cursor, so that the square blinks and its piece stays in view. 0 for every other square.
std::uint8_t SquareBlinkColor(const TPosition& pos, std::uint8_t square, const TSquareMarks& marks);
// The lowest square holding the king of the side to move (Black when the state is
// stBlackToMove, White for every other state), a moved king before an unmoved one; 0 when none.
std::uint8_t FirstKingSquare(const TPosition& pos);
// The cursor after one arrow-key step: the board wraps from the top rank to the bottom one and
// from one side of a rank to the other; on an inverted board the step goes the other way, so
// the cursor moves in screen directions. A cursor that would leave the board goes to
// FirstKingSquare.
std::uint8_t MoveCursor(const TPosition& pos, std::uint8_t cursor, int step, bool inverted);
