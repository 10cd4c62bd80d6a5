/*
 * Decides what a cell shows: its glyph, with overrides for picture cells, and its attribute, where
 * bit 0x80 makes a picture cell blink.
 */
#include "platform/cell_glyph.h"

#include <algorithm>

#include "util/cp437_text.h"
#include "util/cp437_unicode.h"

namespace platform {

char32_t CellGlyph(const TCell& cell, bool unicode, const TGlyphOverrides* overrides) {
  if (overrides != nullptr && cell.picture && overrides->bright[cell.ch] != 0) {
    return overrides->bright[cell.ch];
  }
  return unicode ? Cp437ToUnicode(cell.ch) : static_cast<char32_t>(Cp437ToAscii(cell.ch));
}

namespace {

constexpr std::uint8_t kBlinkBit = 0x80;

bool BlinksPicture(const TCell& cell) { return cell.picture && (cell.attr & kBlinkBit) != 0; }

}  // namespace

std::uint8_t ShownAttribute(const TCell& cell, bool secondPhase) {
  if (!BlinksPicture(cell)) return cell.attr;
  // A blinkAttr of 0 means no second colour, so both phases then show attr; the blink bit is
  // removed either way.
  const std::uint8_t attr = secondPhase && cell.blinkAttr != 0 ? cell.blinkAttr : cell.attr;
  return static_cast<std::uint8_t>(attr & ~kBlinkBit);
}

bool BlinksPictures(const std::vector<TCell>& cells) { return std::ranges::any_of(cells, BlinksPicture); }

}  // namespace platform
