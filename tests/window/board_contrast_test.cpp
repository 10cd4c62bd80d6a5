// How well a piece's dots stand out from its square on the terminal: the WCAG contrast ratio of
// every piece colour against every square it can stand on (light, dark, under the cursor or
// picked, the last move's), at 256 colours with the board's own shades and at 16 colours with the
// PC's. Prints the table; at 256 colours every pair reaches 3:1.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <string>

#include "chess/position.h"
#include "platform/curses_style.h"
#include "window/board_squares.h"

namespace {

double Linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(std::uint32_t rgb) {
  return 0.2126 * Linear(static_cast<int>(rgb >> 16 & 0xFF)) + 0.7152 * Linear(static_cast<int>(rgb >> 8 & 0xFF)) +
         0.0722 * Linear(static_cast<int>(rgb & 0xFF));
}

double Contrast(std::uint32_t a, std::uint32_t b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(BoardContrast, EveryPieceStandsOutFromEverySquare) {
  struct TSquare {
    const char* name;
    std::uint8_t square;  // a light (b1) or dark (a1) square
    TSquareMarks marks;
  };
  const TSquare squares[] = {
      {"light", 13, {}},           {"dark", 12, {}},
      {"cursor light", 13, {13}},  {"picked dark", 12, {0, 12}},
      {"last move light", 13, {0, 0, 13}}, {"last move dark", 12, {0, 0, 0, 12}},
  };
  for (const std::uint8_t piece : {pcWhiteRook, pcBlackRook}) {
    for (const TSquare& s : squares) {
      TPosition pos = EmptyBoard();
      pos.cell[s.square] = piece;
      const std::uint8_t attr = SquareColor(pos, s.square, s.marks);
      const int foreground = attr & 0x0F;
      const int background = attr >> 4 & 0x07;
      const double at256 = Contrast(platform::Xterm256Shade(platform::BoardCursesColor(foreground)),
                                    platform::Xterm256Shade(platform::BoardCursesColor(background)));
      const double at16 = Contrast(platform::PcShade(foreground), platform::PcShade(background));
      char line[120];
      std::snprintf(line, sizeof line, "%-5s piece on %-16s attribute %02X: 256 colours %4.1f:1, 16 colours %4.1f:1",
                    piece == pcWhiteRook ? "White" : "Black", s.name, attr, at256, at16);
      std::cout << line << std::endl;
      EXPECT_GE(at256, 3.0) << line;
    }
  }
}

}  // namespace
