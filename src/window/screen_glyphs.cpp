#include "window/screen_glyphs.h"

#include <utility>

#include "glyphs/glyph_braille.h"
#include "window/solid_pieces.h"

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

platform::TGlyphOverrides AsciiLinePictures() {
  // The codes of the line pictures (piece_text.cpp) and the ASCII character each shows.
  static constexpr std::pair<std::uint8_t, char> kShown[] = {
      {0xC2, 'P'},  {0xE2, 'N'},  {0xEA, 'B'}, {0xD1, 'R'},  {0xCA, 'Q'}, {0xC5, 'K'},  // the letters
      {0xDA, '/'},  {0xBF, '\\'}, {0xD5, '['}, {0xB8, ']'},  {0xC6, '<'}, {0xB5, '>'},  // heads
      {0xB7, '{'},  {0xD6, '}'},  {0xD4, '('}, {0xCF, '_'},  {0xCD, '_'}, {0xBE, ')'},  // bases
      {0xC0, '\\'}, {0xC4, '_'},  {0xD9, '/'}, {0xD3, '\\'}, {0xBD, '/'},
  };
  platform::TGlyphOverrides overrides;
  for (const auto& [code, shown] : kShown) overrides.bright[code] = static_cast<char32_t>(shown);
  return overrides;
}

bool HasVGA(const platform::TTerminal& terminal) { return terminal.Unicode(); }

bool LoadGlyphFile(platform::TTerminal& terminal, std::string_view name) {
  if (!HasVGA(terminal)) return false;
  const auto font = ReadGlyphFile(name);
  if (!font) return false;
  LoadedGlyphs = PiecePartOverrides(*font);
  AddSolidPieceOverrides(LoadedGlyphs);
  terminal.SetGlyphOverrides(&LoadedGlyphs);
  return true;
}

bool InitScreenGlyphs(platform::TTerminal& terminal, const std::string& programDir) {
  if (!HasVGA(terminal)) {
    static const platform::TGlyphOverrides kAsciiLinePictures = AsciiLinePictures();
    terminal.SetGlyphOverrides(&kAsciiLinePictures);
    return false;
  }
  terminal.SetGlyphOverrides(nullptr);
  const bool loaded = LoadGlyphFile(terminal, kGlyphFileName) ||
                      (!programDir.empty() && LoadGlyphFile(terminal, programDir + "/" + std::string(kGlyphFileName)));
  if (!loaded) {
    LoadedGlyphs = {};
    AddSolidPieceOverrides(LoadedGlyphs);
    terminal.SetGlyphOverrides(&LoadedGlyphs);
  }
  return loaded;
}
