// What a screen cell shows on a Unicode or an ASCII display.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/terminal.h"

namespace platform {

// Pictures that replace the normal glyph of codes, for screens that show a loaded user font (on
// an ASCII display, ASCII characters that draw the pictures better than the look-alikes); 0
// keeps the normal glyph. They replace it only in picture cells (the board's squares draw their
// pieces bright, but a Black piece on a marked square in black), so that the same codes keep their
// letters elsewhere (a bright "ü" in a list stays a "ü").
struct TGlyphOverrides {
  std::array<char32_t, 256> bright{};
};

// What the display shows for one cell. Every backend draws through this one function.
char32_t CellGlyph(const TCell& cell, bool unicode, const TGlyphOverrides* overrides);

// The attribute a cell shows in the first or the second phase of the blink. A picture cell with
// the blink bit takes its attribute, then its blinkAttr, without the blink bit: the display does
// not blink its picture. Every other cell keeps its attribute, and the display blinks it.
std::uint8_t ShownAttribute(const TCell& cell, bool secondPhase);
// True when a picture cell of the grid blinks: its display changes with the phase.
bool BlinksPictures(const std::vector<TCell>& cells);

}  // namespace platform
