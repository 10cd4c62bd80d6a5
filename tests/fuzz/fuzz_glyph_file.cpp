// Any bytes as the glyph file: loading must not crash or read out of bounds; a file of 4096 bytes
// or more loads and shows its piece parts as Braille cells (and the solid pictures' blocks), a
// shorter one leaves the screen as it was.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "glyphs/glyph_braille.h"
#include "platform/headless_terminal.h"
#include "util/cp437_unicode.h"
#include "util/utf8.h"
#include "window/screen_glyphs.h"
#include "window/solid_pieces.h"

namespace {

// The file of this process, written for each input and removed once it is loaded.
const std::string& GlyphFileName() {
  static const std::string name = "/tmp/fuzz-glyphs-" + std::to_string(::getpid()) + ".VMG";
  return name;
}

void WriteFile(const std::string& name, const std::uint8_t* data, std::size_t size) {
  FILE* file = std::fopen(name.c_str(), "wb");
  if (file == nullptr || (size > 0 && std::fwrite(data, 1, size, file) != size) || std::fclose(file) != 0) std::abort();
}

// What the screen shows for a code drawn as the board draws its squares: with a loaded file, a piece part is the
// Braille cell of its 16 bytes in the file and a code of the solid pictures its block; everything else keeps its own
// glyph.
char32_t ExpectedGlyph(std::uint8_t code, bool loaded, const std::uint8_t* data) {
  static const platform::TGlyphOverrides solid = [] {
    platform::TGlyphOverrides blocks;
    AddSolidPieceOverrides(blocks);
    return blocks;
  }();
  if (loaded && !IsPiecePartCode(code) && solid.bright[code] != 0) return solid.bright[code];
  if (!loaded || !IsPiecePartCode(code)) return Cp437ToUnicode(code);
  TGlyph glyph;
  std::copy_n(data + code * kGlyphHeight, kGlyphHeight, glyph.begin());
  return BrailleOfGlyph(glyph);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& name = GlyphFileName();
  WriteFile(name, data, size);
  platform::THeadlessTerminal terminal(256, 1);
  const bool loaded = LoadGlyphFile(terminal, name);
  ::unlink(name.c_str());
  if (loaded != (size >= kGlyphFontSize)) std::abort();

  std::vector<platform::TCell> row(256);
  std::string expected;
  for (int code = 0; code < 256; ++code) {
    const auto byte = static_cast<std::uint8_t>(code);
    row[byte] = {byte, 0x7F, true};  // a picture cell, bright white on grey, as the board draws a White piece
    AppendUtf8(expected, ExpectedGlyph(byte, loaded, data));
  }
  terminal.Present(row);
  if (terminal.RowUtf8(0) != expected) std::abort();
  return 0;
}
