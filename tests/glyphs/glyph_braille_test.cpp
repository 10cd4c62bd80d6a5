/*
 * Checks how BrailleOfGlyph turns a glyph of 8 by 16 pixels into one Unicode Braille character.
 * Glyph draws a picture from text rows, Rows repeats one row of bits, and Dots builds the expected
 * character from dot numbers. A single table holds the glyphs with their expected characters, and
 * one loop compares them, printing the description of a row that fails.
 */
#include "glyphs/glyph_braille.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

// A glyph from 16 rows of 8 characters, '#' for a set pixel.
TGlyph Glyph(const std::array<const char*, 16>& rows) {
  // Zeroed first, because the loop only sets bits and a '.' leaves its bit as it was.
  TGlyph glyph{};
  for (std::size_t y = 0; y < rows.size(); ++y) {
    for (int x = 0; x < 8; ++x) {
      // The leftmost pixel is the high bit: x = 0 gives 0x80 and x = 7 gives 0x01, so "....####"
      // becomes 0x0F.
      if (rows[y][x] == '#') glyph[y] = static_cast<std::uint8_t>(glyph[y] | (0x80u >> x));
    }
  }
  return glyph;
}

// The Braille character with the numbered dots raised ("1237": the left column). Unicode gives
// dot n the bit n - 1.
char32_t Dots(std::string_view numbers) {
  char32_t bits = 0;
  // For "14" this sets bits 0 and 3, 0x09, and the result is U+2809. The digits must lie between 1
  // and 8.
  for (const char n : numbers) bits |= 1u << (n - '1');
  return 0x2800 + bits;
}

// The same bits in all 16 rows: 0x10 draws a vertical line one pixel wide at x = 3.
TGlyph Rows(std::uint8_t row) {
  TGlyph glyph;
  glyph.fill(row);
  return glyph;
}

TEST(GlyphBraille, EachDotStandsForAFourByFourBlock) {
  struct TCase {
    const char* what;
    TGlyph glyph;
    char32_t braille;
  };
  // A line one pixel wide covers 4 of the 16 pixels in each block it crosses, which is just enough
  // to raise the dot.
  const TCase cases[] = {
      {"blank", Rows(0x00), Dots("")},
      {"full", Rows(0xFF), Dots("12345678")},
      {"left half", Rows(0xF0), Dots("1237")},
      {"right half", Rows(0x0F), Dots("4568")},
      {"one-pixel line left of the middle", Rows(0x10), Dots("1237")},
      {"one-pixel line right of the middle", Rows(0x08), Dots("4568")},
      {"one-pixel line down the left edge", Rows(0x80), Dots("1237")},
      {"top block row only",
       Glyph({"########", "........", "........", "........", "........", "........", "........", "........",
              "........", "........", "........", "........", "........", "........", "........", "........"}),
       Dots("14")},
      {"bottom-right block",
       Glyph({"........", "........", "........", "........", "........", "........", "........", "........",
              "........", "........", "........", "........", "....####", "....####", "....####", "....####"}),
       Dots("8")},
      {"a quarter of a block is a dot, less is not",
       Glyph({"##......", "##......", "........", "........", ".....#..", "......#.", ".......#", "........",
              "........", "........", "........", "........", "........", "........", "........", "........"}),
       Dots("1")},  // the 2 x 2 pixels give dot 1; the three stray pixels of dot 5 give nothing
      {"a checker of blocks",
       Glyph({"####....", "####....", "####....", "####....", "....####", "....####", "....####", "....####",
              "####....", "####....", "####....", "####....", "....####", "....####", "....####", "....####"}),
       Dots("1358")},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(static_cast<std::uint32_t>(BrailleOfGlyph(c.glyph)), static_cast<std::uint32_t>(c.braille)) << c.what;
  }
}

}  // namespace
