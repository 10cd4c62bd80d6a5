// A screen font of 256 character glyphs of 8 x 16 pixels, and its file: 16 bytes a glyph in code
// order, one byte a pixel row from the top, the most significant bit the leftmost pixel. A file
// holds no header; the first 4096 bytes are the font and anything after them is ignored.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

inline constexpr int kGlyphCount = 256;
inline constexpr int kGlyphWidth = 8;
inline constexpr int kGlyphHeight = 16;
inline constexpr std::size_t kGlyphFontSize = kGlyphCount * kGlyphHeight;  // 4096 bytes

// One glyph: its pixel rows, top first.
using TGlyph = std::array<std::uint8_t, kGlyphHeight>;

struct TGlyphFont {
  std::array<TGlyph, kGlyphCount> glyphs{};

  TGlyph& operator[](std::uint8_t code) { return glyphs[code]; }
  const TGlyph& operator[](std::uint8_t code) const { return glyphs[code]; }
  friend bool operator==(const TGlyphFont&, const TGlyphFont&) = default;
};

// True when the pixel at column x (0 = left) of row y (0 = top) is set; false outside the glyph.
bool GlyphPixel(const TGlyph& glyph, int x, int y);

// The 4096 bytes of the font's file.
std::vector<std::uint8_t> GlyphFontBytes(const TGlyphFont& font);
// The font that the first 4096 bytes hold; nothing when there are fewer.
std::optional<TGlyphFont> GlyphFontFromBytes(std::span<const std::uint8_t> bytes);

// Reads the font from the named file (a name without a directory is looked for in the current
// one); nothing when it is no readable file or holds fewer than 4096 bytes. Never reads more.
std::optional<TGlyphFont> ReadGlyphFile(std::string_view name);
