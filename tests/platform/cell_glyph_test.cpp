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
  EXPECT_EQ(CellGlyph(bright, false, &overrides), U'.');
}

}  // namespace
}  // namespace platform
