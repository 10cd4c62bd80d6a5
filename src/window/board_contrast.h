// How well the board's pieces stand out from their squares in the colours a terminal shows them
// in: the contrast of each piece colour on each kind of square it can stand on.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/curses_style.h"

// Pieces are readable where each stands at least this far from its square.
inline constexpr double kLeastPieceContrast = 3.0;

struct TPieceContrast {
  bool white = false;       // a White piece, else a Black one
  const char* square = "";  // "light", "dark", "cursor light" ...
  std::uint8_t attr = 0;    // the square's attribute with that piece
  double contrast = 0;
};

// Every piece colour on every kind of square (light, dark, under the cursor, picked, the last
// move's), in the shades the terminal shows at `depth` with its 16 colours from `palette`.
std::vector<TPieceContrast> BoardContrasts(platform::TColorDepth depth, bool boardShades,
                                           platform::TOwnPalette palette);
// The palettes a terminal at `depth` may show: at 256 colours the fixed ones, at 8 and 16 its own
// 16 colours, measured in the PC's and xterm's default palette.
std::vector<platform::TOwnPalette> PalettesAt(platform::TColorDepth depth);
// True when every piece stands at least kLeastPieceContrast from every square in every palette
// the terminal may show; without colours (monochrome) the question does not arise.
bool BoardColoursStandOut(platform::TColorDepth depth, bool boardShades);
