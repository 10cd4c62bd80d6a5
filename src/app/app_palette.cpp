/*
 * Builds the palette in layers, each written over the one before: 07 everywhere, then the standard
 * entries from the start, then the values of the colour mode from entry 64 on. The order matters,
 * since the fill would wipe out anything placed earlier.
 */
#include "app/app_palette.h"

#include <algorithm>
#include <initializer_list>

#include "framework/palettes.h"

namespace {

// Copies `values` into the palette from entry `first` (1-based) on.
void Put(TChessAppPalette& palette, int first, std::initializer_list<std::uint8_t> values) {
  // Entry 64 lands at index 63. Nothing checks the end, so `first` - 1 plus the number of values
  // must stay within 128.
  std::copy(values.begin(), values.end(), palette.begin() + (first - 1));
}

}  // namespace

TChessAppPalette ChessAppPalette(platform::TColorMode mode) {
  TChessAppPalette palette;
  palette.fill(0x07);
  const TAppPalette& standard = StandardAppPalette(mode);
  std::copy(standard.begin(), standard.end(), palette.begin());
  switch (mode) {
    case platform::TColorMode::Color:
      Put(palette, 64, {0x37, 0x3F, 0x3A, 0x13, 0x13, 0x30, 0x3E, 0x1E});
      Put(palette, 72, {0x70, 0x7F, 0x7E, 0x70, 0x70, 0x1F, 0x1F, 0x2F, 0x1A});
      Put(palette, 97, {0x30, 0x2F, 0x1E, 0x0F, 0x71, 0x0F, 0x1F});
      break;
    case platform::TColorMode::BlackWhite:
      Put(palette, 64,
          {0x07, 0x0F, 0x07, 0x70, 0x70, 0x07, 0x0F, 0x70, 0x70, 0x7F, 0x7F, 0x70, 0x70, 0x0F, 0x0F, 0x70, 0x0F});
      break;
    case platform::TColorMode::Monochrome:
      Put(palette, 64,
          {0x07, 0x0F, 0x07, 0x70, 0x70, 0x07, 0x0F, 0x70, 0x70, 0x70, 0x7F, 0x70, 0x70, 0x07, 0x07, 0x70, 0x07});
      break;
  }
  return palette;
}
