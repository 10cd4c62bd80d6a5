// Forsyth-Edwards notation: reading a FEN record into a position and writing one back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "chess/position.h"

// The outcome of reading a FEN record: the position and move counters, or what was wrong.
struct TFenResult {
  TPosition position = EmptyBoard();
  int halfmoveClock = 0;
  int fullmoveNumber = 1;
  std::string error;                 // empty when the record was read
  std::vector<std::string> repairs;  // what was read leniently, each said in words

  bool Ok() const { return error.empty(); }
};

// Reads a FEN record as real files write them. The move counters may be left out (halfmove clock
// 0, fullmove number 1). Castling rights mark the king and rook on their home squares as unmoved,
// an en-passant square marks the pawn that has just made its double step, and the side to move
// gives state 31 or 32, or its checkmate or stalemate state when it has no legal move. Repaired,
// each with a line in `repairs`: a fullmove number 0 (read as 1), a castling right whose king or
// rook is not at home, an en-passant square that no pawn has just passed (both dropped). A record
// that is malformed, or describes no playable position (not one king a side, a pawn on the first
// or last rank, the side not to move in check), gives a one-line message in `error`.
TFenResult ParseFen(std::string_view text);

// The FEN record of a position. The side to move is Black for Black-side states other than the
// draws, White otherwise; bytes on squares that are no piece are written as empty squares.
std::string PositionToFen(const TPosition& pos, int halfmoveClock = 0, int fullmoveNumber = 1);
