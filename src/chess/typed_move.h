// A move being typed, read as it grows: coordinates (e2e4) or standard algebraic notation (Nf3,
// exd5, O-O, e8=Q, with or without "x", "+", "#", "!" and "?"), so that a typed move can be played
// as soon as it names one legal move and nothing longer could name another.
#pragma once

#include <string_view>

#include "chess/moves.h"
#include "chess/position.h"

// How far a text is a move text, by its letters alone: no move text, the start of one, or one
// that names a destination (or castling) and may still go on with signs.
enum class TMoveTextShape { None, Start, Whole };

// The shape of `text` as a coordinate move (file, rank, file, rank; file letters in either case).
TMoveTextShape CoordinateShape(std::string_view text);
// The shape of `text` in standard algebraic notation; piece letters are upper case (NBRQK), files
// lower case, castling O-O or 0-0.
TMoveTextShape SanShape(std::string_view text);

struct TTypedMoveReading {
  int named = 0;      // legal moves the text names as it stands
  TMove move{};       // the first of them
  int reachable = 0;  // legal moves the text or any longer text could name (named ones included)

  // The text names one move, and no longer text could name another.
  bool Settled() const { return named == 1 && reachable == 1; }
};

// Which legal moves of `pos` the typed `text` names, in coordinates (the from- and to-square; the
// promotion piece is asked for apart) or in SAN.
TTypedMoveReading ReadTypedMove(const TPosition& pos, std::string_view text);
