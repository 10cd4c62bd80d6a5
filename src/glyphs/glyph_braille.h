// A glyph shown as one Unicode Braille cell (U+2800 to U+28FF) on a terminal that cannot load a
// font: 2 x 4 dots, each standing for a 4 x 4 block of the glyph's 8 x 16 pixels.
#pragma once

#include "glyphs/glyph_font.h"

// A dot is raised when at least this many of its block's 16 pixels are set: a quarter, so that a
// line one pixel thick through the block keeps its dot while a stray pixel or two stays blank.
inline constexpr int kBrailleDotPixels = 4;

char32_t BrailleOfGlyph(const TGlyph& glyph);
