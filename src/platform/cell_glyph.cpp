/*
 * Chooses the character for one cell; an ASCII display never consults the overrides, and a zero
 * override falls through to the normal glyph.
 */
#include "platform/cell_glyph.h"

#include "util/cp437_text.h"
#include "util/cp437_unicode.h"

namespace platform {

char32_t CellGlyph(const TCell& cell, bool unicode, const TGlyphOverrides* overrides) {
  if (!unicode) return static_cast<char32_t>(Cp437ToAscii(cell.ch));
  if (overrides != nullptr && cell.picture && overrides->bright[cell.ch] != 0) {
    return overrides->bright[cell.ch];
  }
  return Cp437ToUnicode(cell.ch);
}

}  // namespace platform
