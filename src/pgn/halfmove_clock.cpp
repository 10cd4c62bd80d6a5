/*
 * Replays the recorded positions from the start of the game, setting the count to zero at a pawn
 * move or capture and adding one at other moves. A ply past the end gives the clock after the last
 * move.
 */
#include "pgn/halfmove_clock.h"

#include <algorithm>

namespace {

int PieceCount(const TPosition& pos) {
  int count = 0;
  for (int cell = 0; cell < kPositionLength; ++cell) {
    if (IsBoardSquare(static_cast<std::uint8_t>(cell)) && IsPiece(pos.cell[static_cast<std::size_t>(cell)])) ++count;
  }
  return count;
}

bool IsPawn(std::uint8_t code) { return code >= pcWhitePawn && code <= pcBlackPawnEP; }

}  // namespace

int HalfmoveClockAt(const TGameRecord& game, int ply) {
  int clock = game.Annotations.HalfmoveClock;
  TPosition before = game.StartPos();
  for (int i = 0; i < std::min(ply, game.Count()); ++i) {
    const TMoveRecord& move = game.Move(i);
    const std::uint8_t from = SquareOf(move.Coordinate.View().substr(0, 2));
    // The mover is looked up in the position before the move, so a promotion still counts as a
    // pawn move; a capture shows as a drop in the number of pieces.
    const bool reset = IsPawn(before.cell[from]) || PieceCount(move.Position) < PieceCount(before);
    clock = reset ? 0 : clock + 1;
    before = move.Position;
  }
  return clock;
}
