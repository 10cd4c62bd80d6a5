/*
 * Checks the reader that turns text drawings into a glyph font. A source names a picture, lists
 * the codes of its cells in hexadecimal, then draws rows of '#' and '.', eight pixels wide and
 * sixteen high for each cell. Read hands the pixels to the codes, or returns false and leaves a
 * message with source name and line in Error. One reader can take several sources: it remembers
 * the codes already drawn, but a picture ends with its source.
 */
#include "glyphs/glyph_art.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Repeat(const std::string& line, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += line + "\n";
  return out;
}

// A picture of two cells side by side over one blank cell and one of code 43.
const std::string kTwoRows =
    "// a comment\n"
    "picture sample\n"
    "cells 41 42\n"
    "cells -- 43\n" +
    std::string("#.............##\n") + Repeat("................", 15) +  //
    Repeat("........#.......", 15) + "........########\n";

TEST(GlyphArt, PixelsGoToTheCodesOfTheirCells) {
  TGlyphArtReader reader;
  ASSERT_TRUE(reader.Read(kTwoRows, "sample.txt")) << reader.Error();
  const TGlyphFont& font = reader.Font();
  // The leftmost pixel is the highest bit. The first row splits into "#.......", 0x80 for code 41,
  // and "......##", 0x03 for code 42.
  EXPECT_EQ(font[0x41][0], 0x80);
  EXPECT_EQ(font[0x42][0], 0x03);
  // The left half of the lower cells line is blank, so code 43 gets only the right eight pixels:
  // "#......." for 15 rows, then a full row.
  for (int y = 0; y < 15; ++y) EXPECT_EQ(font[0x43][static_cast<std::size_t>(y)], 0x80);
  EXPECT_EQ(font[0x43][15], 0xFF);
  int setRows = 0;
  for (const TGlyph& glyph : font.glyphs) {
    for (const std::uint8_t row : glyph) setRows += row != 0 ? 1 : 0;
  }
  // Codes 41 and 42 have one set row each and code 43 has all sixteen.
  EXPECT_EQ(setRows, 2 + 16);  // nothing drawn elsewhere

  ASSERT_EQ(reader.Pictures().size(), 1u);
  const TGlyphPicture& picture = reader.Pictures()[0];
  EXPECT_EQ(picture.name, "sample");
  ASSERT_EQ(picture.cells.size(), 2u);
  EXPECT_EQ(picture.cells[0], (std::vector<std::optional<std::uint8_t>>{0x41, 0x42}));
  // A "--" cell keeps its place in the picture as an empty optional, so the layout stays
  // rectangular.
  EXPECT_EQ(picture.cells[1], (std::vector<std::optional<std::uint8_t>>{std::nullopt, 0x43}));
}

TEST(GlyphArt, FaultsNameTheLine) {
  const std::string blankRow = "........\n";
  struct TCase {
    std::string text;
    std::string error;
  };
  const TCase cases[] = {
      {"cells 41\n", "x.txt:1: a cells line outside a picture"},
      {"picture\n", "x.txt:1: a picture needs a name"},
      {"picture p\n" + Repeat("........", 16), "x.txt:2: pixel rows need a picture and its cells lines first"},
      {"picture p\ncells 4G\n", "x.txt:2: \"4G\" is no two-digit hexadecimal code nor --"},
      {"picture p\ncells 141\n", "x.txt:2: \"141\" is no two-digit hexadecimal code nor --"},
      {"picture p\ncells\n", "x.txt:2: a cells line needs at least one cell"},
      {"picture p\ncells 41 42\ncells 43\n", "x.txt:3: every cells line of a picture needs the same number of cells"},
      {"picture p\ncells 41\n" + Repeat("........", 16) + "picture q\ncells 41\n", "x.txt:20: code 41 is drawn twice"},
      {"picture p\ncells 41\n.......\n", "x.txt:3: a pixel row of picture p has 7 pixels, not 8"},
      {"picture p\ncells 41\n...x....\n", "x.txt:3: pixels are '#' or '.'"},
      {"picture p\ncells --\n...#....\n", "x.txt:3: a pixel is set in a blank cell of picture p"},
      {"picture p\ncells 41\n" + Repeat("........", 15), "x.txt:17: picture p has 15 pixel rows, not 16"},
      {"picture p\ncells 41\n" + Repeat("........", 15) + "picture q\n",
       "x.txt:18: picture p has 15 pixel rows, not 16"},
      {"picture p\ncells 41\n" + Repeat("........", 17), "x.txt:19: picture p has more pixel rows than its cells hold"},
      {"picture p\ncells 41\n" + blankRow + "cells 42\n", "x.txt:4: a cells line after the pixel rows of picture p"},
      {"picture p\n", "x.txt:1: picture p has no cells line"},
      {"glyph 41\n", "x.txt:1: expected \"picture\", \"cells\" or a row of '#' and '.'"},
  };
  for (const TCase& c : cases) {
    // A new reader for each case keeps codes drawn in one from counting as drawn twice in the
    // next.
    TGlyphArtReader reader;
    EXPECT_FALSE(reader.Read(c.text, "x.txt")) << c.text;
    EXPECT_EQ(reader.Error(), c.error) << c.text;
  }
}

TEST(GlyphArt, CodesStayDrawnOnceAcrossSources) {
  TGlyphArtReader reader;
  ASSERT_TRUE(reader.Read(kTwoRows, "a.txt")) << reader.Error();
  EXPECT_FALSE(reader.Read("cells 44\n", "b.txt"));  // the picture of a.txt ended with it
  EXPECT_EQ(reader.Error(), "b.txt:1: a cells line outside a picture");
  // The cells line alone is enough for the fault, before any pixel row. It also shows that the
  // reader still knows the codes of a.txt after the failed read of b.txt.
  EXPECT_FALSE(reader.Read("picture again\ncells 43\n", "c.txt"));
  EXPECT_EQ(reader.Error(), "c.txt:2: code 43 is drawn twice");
}

TEST(GlyphArt, WindowsLineEndsAndTrailingBlanksAreAccepted) {
  std::string text = kTwoRows;
  // Each line end grows from one character to three, with the newline now last. Advancing by 3
  // passes it; a smaller step would find the same newline again and never finish.
  for (std::size_t at = 0; (at = text.find('\n', at)) != std::string::npos; at += 3) text.replace(at, 1, " \r\n");
  TGlyphArtReader reader;
  ASSERT_TRUE(reader.Read(text, "crlf.txt")) << reader.Error();
  TGlyphArtReader plain;
  ASSERT_TRUE(plain.Read(kTwoRows, "plain.txt"));
  EXPECT_EQ(reader.Font(), plain.Font());
}

}  // namespace
