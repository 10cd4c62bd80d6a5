/*
 * Measures contrast by setting a rook on sample squares of an empty board, taking the attribute
 * SquareColor gives, and comparing the shades shown for its two colours. BoardColoursStandOut
 * repeats this for each palette of PalettesAt and stops at the first contrast below
 * kLeastPieceContrast.
 */
#include "window/board_contrast.h"

#include "chess/position.h"
#include "platform/contrast.h"
#include "window/board_squares.h"

namespace {

// A light (b1) and a dark (a1) square with each mark the board gives.
struct TSquareKind {
  const char* name;
  std::uint8_t square;
  TSquareMarks marks;
};
// A 0 in the marks means no such square. SquareColor gives the cursor's colours alike on light and
// dark squares, so one cursor entry serves for both.
constexpr TSquareKind kSquareKinds[] = {
    {"light", 13, {}},
    {"dark", 12, {}},
    {"cursor light", 13, {13, 0, 0, 0}},
    {"picked dark", 12, {0, 12, 0, 0}},
    {"last move light", 13, {0, 0, 13, 0}},
    {"last move dark", 12, {0, 0, 0, 12}},
};

}  // namespace

std::vector<TPieceContrast> BoardContrasts(platform::TColorDepth depth, bool boardShades,
                                           platform::TOwnPalette palette) {
  std::vector<TPieceContrast> contrasts;
  // One piece of each side is enough, since SquareColor only tells White pieces from everything
  // else.
  for (const std::uint8_t piece : {pcWhiteRook, pcBlackRook}) {
    for (const TSquareKind& kind : kSquareKinds) {
      TPosition pos = EmptyBoard();
      pos.cell[kind.square] = piece;
      const std::uint8_t attr = SquareColor(pos, kind.square, kind.marks);
      const auto shade = [&](int color) { return platform::ShownShade(color, depth, boardShades, palette); };
      // The mask 0x07 drops the blink bit: 0xB0, a black rook on the picked square, compares
      // colour 0 with colour 3.
      contrasts.push_back(
          {piece == pcWhiteRook, kind.name, attr, platform::Contrast(shade(attr & 0x0F), shade(attr >> 4 & 0x07))});
    }
  }
  return contrasts;
}

std::vector<platform::TOwnPalette> PalettesAt(platform::TColorDepth depth) {
  if (depth == platform::TColorDepth::Xterm256) return {platform::TOwnPalette::Pc};
  return {platform::TOwnPalette::Pc, platform::TOwnPalette::Xterm};
}

bool BoardColoursStandOut(platform::TColorDepth depth, bool boardShades) {
  if (depth == platform::TColorDepth::None) return true;
  for (const platform::TOwnPalette palette : PalettesAt(depth)) {
    for (const TPieceContrast& c : BoardContrasts(depth, boardShades, palette))
      if (c.contrast < kLeastPieceContrast) return false;
  }
  return true;
}
