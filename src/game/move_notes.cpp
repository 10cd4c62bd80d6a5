/*
 * Translates between a record's single note and mark and the list of NAGs and comments that PGN
 * has for a move. NoteOfNags and MarksDiagram read the record's values out of the list, while
 * WrittenNags and WithoutMarkers bring the list in line with a record that may have been edited
 * since.
 */
#include "game/move_notes.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

// PGN's NAGs $1..$6 are !, ?, !!, ??, !?, ?!; our notes 1..6 are !!, !, !?, ?!, ?, ??.
constexpr std::array<int, 7> kNoteOfNag = {0, 2, 5, 1, 6, 3, 4};

}  // namespace

int NoteOfNag(int nag) { return nag >= 1 && nag <= 6 ? kNoteOfNag[static_cast<std::size_t>(nag)] : 0; }

// Searches the table backwards, so the one table serves both directions: note 1 (!!) stands at
// index 3 and gives $3.
int NagOfNote(int note) {
  for (int nag = 1; nag <= 6; ++nag) {
    if (note != 0 && kNoteOfNag[static_cast<std::size_t>(nag)] == note) return nag;
  }
  return 0;
}

// With kept NAGs 14, 2, 220 and an unmarked move of note 1, the 2 becomes 3 in its place and 220
// goes, leaving 14, 3.
std::vector<int> WrittenNags(const TMoveNotes& notes, const TMoveRecord& move) {
  std::vector<int> nags = notes.nags;
  const int noteNag = NagOfNote(move.Note);
  const auto slot = std::find_if(nags.begin(), nags.end(), [](int nag) { return NoteOfNag(nag) != 0; });
  if (slot != nags.end()) {
    if (noteNag != 0) {
      *slot = noteNag;
    } else {
      nags.erase(slot);
    }
  } else if (noteNag != 0) {
    nags.insert(nags.begin(), noteNag);
  }
  if (!move.Marked) std::erase(nags, kDiagramNag);
  return nags;
}

std::vector<TGameComment> WithoutMarkers(std::vector<TGameComment> comments) {
  std::erase_if(comments, [](const TGameComment& c) { return IsDiagramOnly(c.text); });
  for (TGameComment& comment : comments) {
    // Searching from the start again after each removal also catches a marker that the removal
    // itself has joined together.
    for (std::size_t at; (at = comment.text.find(kDiagramMarker)) != std::string::npos;) {
      comment.text.erase(at, kDiagramMarker.size());
    }
  }
  return comments;
}

// `dropped` is added to, not reset, so a caller can sum over moves. NAGs 14, 1, 220, 3 give note 2
// and add 2, for the 14 and the 3; 220 is the mark and does not count.
std::int16_t NoteOfNags(const std::vector<int>& nags, int& dropped) {
  std::int16_t note = 0;
  for (const int nag : nags) {
    if (nag == kDiagramNag) continue;
    if (const int n = NoteOfNag(nag); n != 0 && note == 0) {
      note = static_cast<std::int16_t>(n);
    } else {
      ++dropped;
    }
  }
  return note;
}

bool MarksDiagram(const TMoveNotes& notes) {
  const auto hasMarker = [](const TGameComment& c) { return c.text.find(kDiagramMarker) != std::string::npos; };
  return std::find(notes.nags.begin(), notes.nags.end(), kDiagramNag) != notes.nags.end() ||
         std::any_of(notes.after.begin(), notes.after.end(), hasMarker);
}

// With firstNumber 12 and Black first, ply 0 gives half 1 and "12...", ply 1 gives half 2 and
// "13.".
std::string MoveNumberText(int ply, int firstNumber, bool blackFirst) {
  const int half = ply + (blackFirst ? 1 : 0);
  return std::to_string(firstNumber + half / 2) + (half % 2 == 0 ? "." : "...");
}
