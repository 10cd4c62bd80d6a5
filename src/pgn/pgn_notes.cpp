/*
 * Formats move numbers by counting half-moves, shifted by one when Black starts.
 */
#include "pgn/pgn_notes.h"

std::string MoveNumberText(int ply, int firstNumber, bool blackFirst) {
  const int half = ply + (blackFirst ? 1 : 0);
  return std::to_string(firstNumber + half / 2) + (half % 2 == 0 ? "." : "...");
}
