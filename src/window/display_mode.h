// The display mode of the board views: one setting shared by every board on the screen.
#pragma once

#include <cstdint>

// Display modes: line pictures, line pictures with piece letters, glyph pictures (the pieces of
// the loaded glyph file, which only a screen that shows the glyphs can draw).
inline constexpr std::uint8_t kLinePictures = 0;
inline constexpr std::uint8_t kLineLetters = 1;
inline constexpr std::uint8_t kGlyphPictures = 2;

// The mode every board view draws in.
extern std::uint8_t BoardDisplayMode;

// The board step of start-up: glyph pictures when the screen shows the glyphs (hasVga), else
// line pictures; but the line pictures with letters where the pieces' colours do not stand out
// from their squares (coloursStandOut false, see board_contrast.h), so that letters tell the
// kinds apart. It also fixes the modes that CycleBoardDisplayMode steps through.
void InitBoardDisplay(bool hasVga, bool coloursStandOut = true);
// The next mode of the cycle: 0, 1, 2, 0 ... with glyph pictures, 0, 1, 0 ... without.
void CycleBoardDisplayMode();
