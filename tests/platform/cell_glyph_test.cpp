#include "platform/cell_glyph.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(CellGlyph, CellGlyphTakesOverridesForPictureCellsOnly) {
  TGlyphOverrides overrides;
  overrides.bright[0xB0] = U'⣿';
  const TCell dim{0xB0, 0x60, true}, bright{0xB0, 0x0F, true}, other{0xB1, 0x0F, true}, text{0xB0, 0x0F, false};
  EXPECT_EQ(CellGlyph(dim, true, &overrides), U'⣿');  // a Black piece in black on a marked square
  EXPECT_EQ(CellGlyph(bright, true, &overrides), U'⣿');
  EXPECT_EQ(CellGlyph(text, true, &overrides), U'░');  // bright text in the same colours, no picture
  EXPECT_EQ(CellGlyph(other, true, &overrides), U'▒');
  EXPECT_EQ(CellGlyph(bright, true, nullptr), U'░');
  EXPECT_EQ(CellGlyph(bright, false, nullptr), U'.');  // the ASCII look-alike
  TGlyphOverrides ascii;
  ascii.bright[0xB0] = U'R';
  EXPECT_EQ(CellGlyph(bright, false, &ascii), U'R');
  EXPECT_EQ(CellGlyph(text, false, &ascii), U'.');
}

TEST(CellGlyph, BlinkingPictureCellsBlinkTheirColoursAndTextCellsTheirCharacters) {
  const TCell picked{0xDA, 0xBF, true, 0x7F}, pickedAlone{0xDA, 0xB0, true}, square{0xDA, 0x3F, true, 0x7F},
      text{'_', 0x9F, false, 0x7F};
  EXPECT_EQ(ShownAttribute(picked, false), 0x3F);
  EXPECT_EQ(ShownAttribute(picked, true), 0x7F);
  EXPECT_EQ(ShownAttribute(pickedAlone, true), 0x30);  // no colour to blink to: stays lit
  EXPECT_EQ(ShownAttribute(square, true), 0x3F);       // no blink bit: no blink
  EXPECT_EQ(ShownAttribute(text, true), 0x9F);         // the display blinks the character
  EXPECT_TRUE(BlinksPictures({text, square, picked}));
  EXPECT_FALSE(BlinksPictures({text, square}));
}

}  // namespace
}  // namespace platform
