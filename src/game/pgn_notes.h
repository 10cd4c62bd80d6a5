// PGN's move numbers and annotation glyphs as our game records know them.
#pragma once

#include <string>
#include <string_view>

// The NAG that marks a move for a diagram, as the comment "[#]" does.
inline constexpr int kDiagramNag = 220;
inline constexpr std::string_view kDiagramMarker = "[#]";

// The note (1 to 6) of the NAGs $1 to $6, 0 for any other NAG; and the NAG of a note (0 for none).
int NoteOfNag(int nag);
int NagOfNote(int note);

// "12." before a White move and "12..." before a Black one, for the ply (0 = first) of a game whose
// first move has number `firstNumber` and is Black's when `blackFirst`.
std::string MoveNumberText(int ply, int firstNumber, bool blackFirst);
