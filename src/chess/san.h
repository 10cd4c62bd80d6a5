// Standard algebraic notation as PGN writes and reads it: the SAN of one of our legal moves, and
// the legal move that a SAN or long-algebraic text names.
#pragma once

#include <string>
#include <string_view>

#include "chess/moves.h"
#include "chess/position.h"

// The PGN SAN of a legal move of `pos`: piece letter, the from-square's file, rank or both when
// another piece of the kind reaches the same square (file first, then rank, then both), "x" for a
// capture, "=Q" for a promotion, "O-O" and "O-O-O" for castling, "+" for check, "#" for mate.
std::string SanText(const TPosition& pos, const TMove& move);

// The move of a coordinate text ("e2e4", "e7e8Q"), as a game record holds it.
TMove MoveOfText(std::string_view text);

enum class TSanMatch {
  Found,       // exactly one legal move fits
  NoMove,      // the text is readable but no legal move fits
  Ambiguous,   // more than one legal move fits
  Unreadable,  // the text is no move in SAN or long algebraic
};

// Finds the legal move of `pos` named by `text`, read leniently: SAN ("Nf3", "exd5", "e8=Q+"),
// castling with O or 0, long algebraic with or without the piece letter ("e2e4", "Ng1-f3",
// "e7e8q"), superfluous disambiguation, a missing or extra "x", and "e.p." are all accepted; check
// and mate signs are ignored.
TSanMatch MatchMove(const TPosition& pos, std::string_view text, TMove& move);
