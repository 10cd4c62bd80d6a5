// The display mode of the board views: one setting shared by every board on the screen.
#pragma once

#include <cstdint>

// Display modes: line pictures, line pictures with piece letters, glyph pictures (the pieces of
// the loaded glyph file, which only a screen that shows the glyphs can draw), and solid pictures
// (silhouettes of block characters, solid_pieces.h, for a screen that shows Unicode).
inline constexpr std::uint8_t kLinePictures = 0;
inline constexpr std::uint8_t kLineLetters = 1;
inline constexpr std::uint8_t kGlyphPictures = 2;
inline constexpr std::uint8_t kSolidPictures = 3;

// The mode every board view draws in.
extern std::uint8_t BoardDisplayMode;

// What the screen can show, for the board step of start-up.
struct TBoardScreen {
  bool glyphPictures = false;   // the glyph file's pictures (hasVga)
  bool solidPictures = false;   // solid pictures: the screen shows Unicode
  bool coloursStandOut = true;  // the pieces' colours stand out from their squares
  bool glyphsFirst = false;     // start with the glyph pictures (shown as images, or chosen)
};

// The board step of start-up: where the pieces' colours do not stand out from their squares
// (see board_contrast.h) the line pictures with letters, so that letters tell the kinds apart;
// else the solid pictures where the screen shows them, unless the glyph pictures come first;
// else the glyph pictures when the screen shows them; else line pictures. It also fixes the
// modes that CycleBoardDisplayMode steps through.
void InitBoardDisplay(const TBoardScreen& screen);
// The same for a screen without solid pictures: glyph pictures where it shows them (hasVga).
void InitBoardDisplay(bool hasVga, bool coloursStandOut = true);
// The next mode of the cycle, 0, 1, 2, 3, 0 ..., passing over the modes the screen cannot show:
// 0, 1, 2, 0 ... with glyph pictures alone, 0, 1, 0 ... with neither.
void CycleBoardDisplayMode();
