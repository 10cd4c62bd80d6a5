// How well a piece stands out from its square on the terminal: the WCAG contrast ratio of every
// piece colour against every square it can stand on (light, dark, under the cursor or picked, the
// last move's). Prints the tables: at 256 colours with the board's own shades every pair reaches
// 3:1; at 16 and 8 colours, measured in the PC's palette and in xterm's default one, no choice of
// the terminal's colours for the four kinds of square reaches it, so the board starts with
// letters there.
#include "window/board_contrast.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>

#include "platform/contrast.h"

namespace {

using platform::TColorDepth;
using platform::TOwnPalette;

const char* PaletteName(TColorDepth depth, TOwnPalette palette) {
  if (depth == TColorDepth::Xterm256) return "256 colours";
  const bool sixteen = depth == TColorDepth::Sixteen;
  if (palette == TOwnPalette::Pc) return sixteen ? "16 colours, PC palette" : "8 colours, PC palette";
  return sixteen ? "16 colours, xterm palette" : "8 colours, xterm palette";
}

// Prints one depth's table; returns the least contrast in it.
double PrintContrasts(TColorDepth depth, bool boardShades) {
  double least = 21;
  for (const TOwnPalette palette : PalettesAt(depth)) {
    for (const TPieceContrast& c : BoardContrasts(depth, boardShades, palette)) {
      char line[140];
      std::snprintf(line, sizeof line, "%-26s %-5s piece on %-16s attribute %02X: %5.2f:1", PaletteName(depth, palette),
                    c.white ? "White" : "Black", c.square, c.attr, c.contrast);
      std::cout << line << std::endl;
      least = std::min(least, c.contrast);
    }
  }
  return least;
}

TEST(BoardContrast, At256ColoursEveryPieceStandsOutFromEverySquare) {
  EXPECT_GE(PrintContrasts(TColorDepth::Xterm256, true), kLeastPieceContrast);
  EXPECT_TRUE(BoardColoursStandOut(TColorDepth::Xterm256, true));
  EXPECT_TRUE(BoardColoursStandOut(TColorDepth::None, false));
}

// The best that any four different colours of the terminal for the light, dark, cursor and last
// move squares can do: the least contrast of a White (bright white) or a Black (black) piece on
// them in either palette. Below 3:1 at 8 colours (backgrounds 0 to 7) and at 16 (0 to 15).
double BestChoice(int backgrounds, std::string& which) {
  const auto least = [](int background) {
    double worst = 21;
    for (const TOwnPalette palette : {TOwnPalette::Pc, TOwnPalette::Xterm}) {
      const auto shade = [&](int color) { return platform::ShownShade(color, TColorDepth::Sixteen, false, palette); };
      worst = std::min(
          {worst, platform::Contrast(shade(15), shade(background)), platform::Contrast(shade(0), shade(background))});
    }
    return worst;
  };
  // The four best backgrounds are the best choice: the least of them is what it reaches.
  std::vector<std::pair<double, int>> ranked;
  for (int background = 0; background < backgrounds; ++background) ranked.emplace_back(least(background), background);
  std::sort(ranked.rbegin(), ranked.rend());
  which.clear();
  for (int i = 0; i < 4; ++i) which += (i ? " " : "") + std::to_string(ranked[static_cast<std::size_t>(i)].second);
  return ranked[3].first;
}

TEST(BoardContrast, At16And8ColoursNoChoiceReaches3To1SoTheBoardStartsWithLetters) {
  const double at16 = PrintContrasts(TColorDepth::Sixteen, true);
  const double at8 = PrintContrasts(TColorDepth::Eight, false);
  std::string which16, which8;
  const double best16 = BestChoice(16, which16);
  const double best8 = BestChoice(8, which8);
  std::printf(
      "least contrast: 16 colours %.2f:1 (best of any choice %.2f:1, colours %s); 8 colours %.2f:1 (best %.2f:1, "
      "colours %s)\n",
      at16, best16, which16.c_str(), at8, best8, which8.c_str());
  EXPECT_LT(best16, kLeastPieceContrast);
  EXPECT_LT(best8, kLeastPieceContrast);
  EXPECT_FALSE(BoardColoursStandOut(TColorDepth::Sixteen, true));
  EXPECT_FALSE(BoardColoursStandOut(TColorDepth::Eight, false));
  // The light squares on dark grey at 16 colours: both pieces stand out better than on grey.
  const auto lightSquares = [](bool boardShades) {
    double least = 21;
    for (const TOwnPalette palette : PalettesAt(TColorDepth::Sixteen)) {
      for (const TPieceContrast& c : BoardContrasts(TColorDepth::Sixteen, boardShades, palette))
        if (std::string(c.square) == "light") least = std::min(least, c.contrast);
    }
    return least;
  };
  EXPECT_GT(lightSquares(true), lightSquares(false));
}

}  // namespace
