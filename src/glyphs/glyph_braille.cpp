#include "glyphs/glyph_braille.h"

namespace {

constexpr int kBlockSize = 4;
constexpr char32_t kBrailleBlank = 0x2800;

// The bit of the dot in column x (0, 1) and row y (0 to 3) of a Braille cell: dots 1 to 3 and
// 4 to 6 run down the columns, dots 7 and 8 form the bottom row.
constexpr unsigned kDotBits[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};

int SetPixelsInBlock(const TGlyph& glyph, int column, int row) {
  int count = 0;
  for (int y = row * kBlockSize; y < (row + 1) * kBlockSize; ++y) {
    for (int x = column * kBlockSize; x < (column + 1) * kBlockSize; ++x) count += GlyphPixel(glyph, x, y) ? 1 : 0;
  }
  return count;
}

}  // namespace

char32_t BrailleOfGlyph(const TGlyph& glyph) {
  unsigned dots = 0;
  for (int row = 0; row < kGlyphHeight / kBlockSize; ++row) {
    for (int column = 0; column < kGlyphWidth / kBlockSize; ++column) {
      if (SetPixelsInBlock(glyph, column, row) >= kBrailleDotPixels) dots |= kDotBits[row][column];
    }
  }
  return kBrailleBlank + dots;
}
