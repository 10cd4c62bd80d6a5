/*
 * Maps NAGs $1 to $6 to record notes and back through one table, and formats move numbers for PGN.
 */
#include "game/pgn_notes.h"

#include <array>

namespace {

// PGN's NAGs $1..$6 are !, ?, !!, ??, !?, ?!; our notes 1..6 are !!, !, !?, ?!, ?, ??.
constexpr std::array<int, 7> kNoteOfNag = {0, 2, 5, 1, 6, 3, 4};

}  // namespace

int NoteOfNag(int nag) { return nag >= 1 && nag <= 6 ? kNoteOfNag[static_cast<std::size_t>(nag)] : 0; }

int NagOfNote(int note) {
  for (int nag = 1; nag <= 6; ++nag) {
    if (note != 0 && kNoteOfNag[static_cast<std::size_t>(nag)] == note) return nag;
  }
  return 0;
}

// Counts half-moves from White's move of firstNumber: an even count is White's, an odd one
// Black's.
std::string MoveNumberText(int ply, int firstNumber, bool blackFirst) {
  const int half = ply + (blackFirst ? 1 : 0);
  return std::to_string(firstNumber + half / 2) + (half % 2 == 0 ? "." : "...");
}
