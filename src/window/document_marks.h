// The marks the Chess Window and the Chess Camera write on their frame's bottom row: the changed
// mark and the position in the document, "[ shown:count ]" (a ply of the game, a frame of the film).
#pragma once

#include <cstdint>
#include <string>

class TView;

inline constexpr std::uint8_t kDocumentMarkColor = 2;
// Where "[ shown:count ]" starts; text that follows it on the row starts there too.
inline constexpr int kPositionMarkColumn = 4;

std::string PositionMark(int shown, int count);
// Writes both marks, in colour 2 (the active frame), on the bottom row of `window`; the changed mark only while
// `changed`.
void DrawDocumentMarks(TView& window, int shown, int count, bool changed);
