/*
 * Converts a font between its in-memory form and its flat byte image, and tests single pixels.
 * ReadGlyphFile reads at most one font's worth of bytes and leaves it to the size check in
 * GlyphFontFromBytes to turn down a file that is too short.
 */
#include "glyphs/glyph_font.h"

#include <algorithm>
#include <fstream>
#include <string>

#include "util/files.h"
#include "util/system_names.h"

bool GlyphPixel(const TGlyph& glyph, int x, int y) {
  if (x < 0 || x >= kGlyphWidth || y < 0 || y >= kGlyphHeight) return false;
  // Column 0 tests bit 0x80 and column 7 bit 0x01; the range check above keeps both the index and
  // the shift valid.
  return (glyph[static_cast<std::size_t>(y)] & (0x80u >> x)) != 0;
}

std::vector<std::uint8_t> GlyphFontBytes(const TGlyphFont& font) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(kGlyphFontSize);
  for (const TGlyph& glyph : font.glyphs) bytes.insert(bytes.end(), glyph.begin(), glyph.end());
  return bytes;
}

std::optional<TGlyphFont> GlyphFontFromBytes(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kGlyphFontSize) return std::nullopt;
  TGlyphFont font;
  for (std::size_t code = 0; code < font.glyphs.size(); ++code) {
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(code * kGlyphHeight), kGlyphHeight,
                font.glyphs[code].begin());
  }
  return font;
}

std::optional<TGlyphFont> ReadGlyphFile(std::string_view name) {
  if (!FileExists(name)) return std::nullopt;
  std::ifstream file{NameToSystem(name), std::ios::binary};
  std::vector<std::uint8_t> bytes(kGlyphFontSize);
  file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Cutting the buffer to the bytes really read makes a short file fail the size check instead of
  // yielding a font padded with zeros.
  bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(file.gcount(), 0)));
  return GlyphFontFromBytes(bytes);
}
