// What a screen cell shows on a Unicode or an ASCII display.
#pragma once

#include <array>

#include "platform/terminal.h"

namespace platform {

// Pictures that replace the normal glyph of codes, for screens that show a loaded user font; 0
// keeps the normal glyph. They replace it only in picture cells (the board's squares draw their
// pieces bright, but a Black piece on a marked square in black), so that the same codes keep their
// letters elsewhere (a bright "ü" in a list stays a "ü").
struct TGlyphOverrides {
  std::array<char32_t, 256> bright{};
};

// What the display shows for one cell. Every backend draws through this one function.
char32_t CellGlyph(const TCell& cell, bool unicode, const TGlyphOverrides* overrides);

}  // namespace platform
