/*
 * Fixes the layout of a font of 256 glyphs with 16 rows each, and what happens when the input is
 * too short or too long. The in-memory tests go from font to bytes and back, with GlyphPixel
 * reading the same rows by column and row. The file tests write a counting pattern to a temporary
 * directory and read it back, and they rely on GlyphFontBytes to compare the result.
 */
#include "glyphs/glyph_font.h"

#include <gtest/gtest.h>

#include <numeric>

#include "support/file_bytes.h"
#include "support/glyph_test_files.h"
#include "support/temp_dir.h"

namespace {

using test_support::TTempDir;
using test_support::WriteBytes;

// Every byte different from its neighbours, so that a shifted or reordered copy shows.
std::vector<std::uint8_t> CountingBytes(std::size_t size) {
  std::vector<std::uint8_t> bytes(size);
  // The products repeat every 256 bytes, as 256 * 7 is a multiple of 256; the second term moves
  // each such page on by one, so bytes[0] is 0 and bytes[256] is 1, and a copy off by a whole page
  // shows too.
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 256);
  return bytes;
}

TEST(GlyphFont, BytesAreGlyphsInCodeOrderRowsTopFirstLeftPixelHighBit) {
  TGlyphFont font;
  font[0x41][0] = 0x80;   // 'A': top-left pixel
  font[0x41][15] = 0x01;  // bottom-right pixel
  font[0xFF][3] = 0x3C;
  const std::vector<std::uint8_t> bytes = GlyphFontBytes(font);
  ASSERT_EQ(bytes.size(), 4096u);
  EXPECT_EQ(bytes[0x41 * 16], 0x80);
  EXPECT_EQ(bytes[0x41 * 16 + 15], 0x01);
  EXPECT_EQ(bytes[0xFF * 16 + 3], 0x3C);
  // The sum is 128 + 1 + 60 = 189, so a new font starts blank and no other byte was set.
  EXPECT_EQ(std::accumulate(bytes.begin(), bytes.end(), 0), 0x80 + 0x01 + 0x3C);

  EXPECT_TRUE(GlyphPixel(font[0x41], 0, 0));
  EXPECT_FALSE(GlyphPixel(font[0x41], 1, 0));
  EXPECT_TRUE(GlyphPixel(font[0x41], 7, 15));
  EXPECT_FALSE(GlyphPixel(font[0x41], 8, 15));  // outside the glyph
  EXPECT_FALSE(GlyphPixel(font[0x41], -1, 0));
  EXPECT_FALSE(GlyphPixel(font[0x41], 0, 16));
}

TEST(GlyphFont, BytesRoundTrip) {
  const std::vector<std::uint8_t> bytes = CountingBytes(4096);
  const auto font = GlyphFontFromBytes(bytes);
  ASSERT_TRUE(font);
  EXPECT_EQ(GlyphFontBytes(*font), bytes);
  EXPECT_EQ(GlyphFontFromBytes(GlyphFontBytes(*font)), font);
}

TEST(GlyphFont, FromBytesNeedsAWholeFontAndIgnoresTheRest) {
  const std::vector<std::uint8_t> bytes = CountingBytes(5000);
  EXPECT_FALSE(GlyphFontFromBytes({}));
  // One byte short of 256 * 16 is refused, not padded.
  EXPECT_FALSE(GlyphFontFromBytes(std::span(bytes).first(4095)));
  const auto font = GlyphFontFromBytes(bytes);
  ASSERT_TRUE(font);
  EXPECT_EQ(GlyphFontBytes(*font), std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 4096));
}

TEST(GlyphFile, ReadsTheFirst4096BytesOfAFileThatHasThem) {
  TTempDir dir;
  const std::vector<std::uint8_t> bytes = CountingBytes(70000);
  struct TCase {
    std::size_t size;
    bool loads;
  };
  for (const TCase& c : {TCase{0, false}, TCase{1, false}, TCase{4095, false}, TCase{4096, true}, TCase{4097, true},
                         TCase{70000, true}}) {
    SCOPED_TRACE(c.size);
    const std::string name = dir / ("font" + std::to_string(c.size));
    WriteBytes(name, std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(c.size)));
    const auto font = ReadGlyphFile(name);
    // Stops before the dereference below if a font that should load did not.
    ASSERT_EQ(font.has_value(), c.loads);
    if (c.loads) {
      EXPECT_EQ(GlyphFontBytes(*font), std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 4096));
    }
  }
}

TEST(GlyphFile, NothingFromWhatIsNoReadableFile) {
  TTempDir dir;
  EXPECT_FALSE(ReadGlyphFile(""));
  EXPECT_FALSE(ReadGlyphFile(dir / "missing.VMG"));
  EXPECT_FALSE(ReadGlyphFile(dir.Path()));   // a directory
  EXPECT_FALSE(ReadGlyphFile("/dev/null"));  // a device, and empty anyway
}

}  // namespace
