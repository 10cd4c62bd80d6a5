// Forsyth-Edwards notation: reading a FEN record into a position and writing one back.
#pragma once

#include <string>
#include <string_view>

#include "chess/position.h"

// The outcome of reading a FEN record: the position and move counters, or what was wrong.
struct TFenResult {
  TPosition position = EmptyBoard();
  int halfmoveClock = 0;
  int fullmoveNumber = 1;
  std::string error;  // empty when the record was read

  bool Ok() const { return error.empty(); }
};

// Reads a FEN record (the two move counters may be left out). Castling rights mark the king and
// rook on their home squares as unmoved, an en-passant square marks the pawn that has just made its
// double step, and the side to move gives state 31 or 32, or its checkmate or stalemate state when
// it has no legal move. A record that is malformed, or describes
// no playable position (not one king a side, a pawn on the first or last rank, the side not to
// move in check), gives a one-line message in `error`.
TFenResult ParseFen(std::string_view text);

// The FEN record of a position. The side to move is Black for Black-side states other than the
// draws, White otherwise; bytes on squares that are no piece are written as empty squares.
std::string PositionToFen(const TPosition& pos, int halfmoveClock = 0, int fullmoveNumber = 1);
