#include "window/screen_glyphs.h"

#include "glyphs/glyph_braille.h"

namespace {

// The pictures of the last glyph file loaded: program-wide, as the terminal shows them for as
// long as the program runs.
platform::TGlyphOverrides LoadedGlyphs;

}  // namespace

bool IsPiecePartCode(std::uint8_t code) {
  return (code >= 0x01 && code <= 0x06) || (code >= 0x08 && code <= 0x0E) || (code >= 0x80 && code <= 0xA6);
}

platform::TGlyphOverrides PiecePartOverrides(const TGlyphFont& font) {
  platform::TGlyphOverrides overrides;
  for (int code = 0; code < kGlyphCount; ++code) {
    const auto byte = static_cast<std::uint8_t>(code);
    // Only picture cells (the board's squares, also under a window's shadow) show them.
    if (IsPiecePartCode(byte)) overrides.bright[byte] = BrailleOfGlyph(font[byte]);
  }
  return overrides;
}

bool HasVGA(const platform::TTerminal& terminal) { return terminal.Unicode(); }

bool LoadGlyphFile(platform::TTerminal& terminal, std::string_view name) {
  if (!HasVGA(terminal)) return false;
  const auto font = ReadGlyphFile(name);
  if (!font) return false;
  LoadedGlyphs = PiecePartOverrides(*font);
  terminal.SetGlyphOverrides(&LoadedGlyphs);
  return true;
}

bool InitScreenGlyphs(platform::TTerminal& terminal, const std::string& programDir) {
  if (!HasVGA(terminal)) return false;
  terminal.SetGlyphOverrides(nullptr);
  return LoadGlyphFile(terminal, kGlyphFileName) ||
         (!programDir.empty() && LoadGlyphFile(terminal, programDir + "/" + std::string(kGlyphFileName)));
}
