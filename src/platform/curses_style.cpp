#include "platform/curses_style.h"

#include <array>
#include <cstddef>

namespace platform {
namespace {

// DOS order (black blue green cyan red magenta brown grey) to curses order (black red green
// yellow blue magenta cyan white).
constexpr short kCursesOf[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// The PC text palette as 0xRRGGBB.
constexpr std::uint32_t kPcShade[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
                                        0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

// xterm's default palette, in ANSI order (black red green yellow blue magenta cyan white, then
// the bright ones).
constexpr std::uint32_t kXtermShade[16] = {0x000000, 0xCD0000, 0x00CD00, 0xCDCD00, 0x0000EE, 0xCD00CD,
                                           0x00CDCD, 0xE5E5E5, 0x7F7F7F, 0xFF0000, 0x00FF00, 0xFFFF00,
                                           0x5C5CFF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

// The DOS colour a board colour shows as at Sixteen: the light squares' grey as dark grey.
constexpr int kGrey = 7;
constexpr int kDarkGrey = 8;
int BoardDosColor(int dosColor, TColorDepth depth) {
  return depth == TColorDepth::Sixteen && (dosColor & 15) == kGrey ? kDarkGrey : dosColor & 15;
}

// The board's shades: the PC's, but for a darker grey, green and cyan, so that bright white dots
// stand out 3:1 from every square as black ones do (white on the grey 3.5:1, green 4.7:1, cyan
// 4.4:1; black 6:1, 4.5:1, 4.8:1), the light squares still lighter than the dark ones.
constexpr std::uint32_t kBoardShade[16] = {0x000000, 0x0000AA, 0x008700, 0x008787, 0xAA0000, 0xAA00AA,
                                           0xAA5500, 0x8A8A8A, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                           0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

constexpr int Channel(std::uint32_t rgb, int shift) { return static_cast<int>(rgb >> shift & 0xFF); }

// The fixed entries 16-255 of the xterm palette: a 6 x 6 x 6 cube, then 24 greys. Entries 0-15
// are left out, since terminals give them shades of their own.
constexpr std::uint32_t ShadeOfXterm256(int index) {
  constexpr int kCubeLevel[6] = {0, 95, 135, 175, 215, 255};
  if (index >= 232) {
    const auto grey = static_cast<std::uint32_t>(8 + 10 * (index - 232));
    return grey << 16 | grey << 8 | grey;
  }
  const int cube = index - 16;
  return static_cast<std::uint32_t>(kCubeLevel[cube / 36] << 16 | kCubeLevel[cube / 6 % 6] << 8 | kCubeLevel[cube % 6]);
}

// Squared distance in RGB space.
constexpr int Distance(std::uint32_t a, std::uint32_t b) {
  int sum = 0;
  for (const int shift : {16, 8, 0}) {
    const int difference = Channel(a, shift) - Channel(b, shift);
    sum += difference * difference;
  }
  return sum;
}

constexpr short NearestXterm256(std::uint32_t rgb) {
  int best = 16;
  for (int index = 17; index < 256; ++index) {
    if (Distance(ShadeOfXterm256(index), rgb) < Distance(ShadeOfXterm256(best), rgb)) best = index;
  }
  return static_cast<short>(best);
}

constexpr std::array<short, 16> Xterm256Of(const std::uint32_t (&shades)[16]) {
  std::array<short, 16> indices{};
  for (std::size_t color = 0; color < indices.size(); ++color) indices[color] = NearestXterm256(shades[color]);
  return indices;
}

constexpr auto kXterm256Of = Xterm256Of(kPcShade);
constexpr auto kBoardXterm256Of = Xterm256Of(kBoardShade);

}  // namespace

std::uint32_t PcShade(int dosColor) { return kPcShade[dosColor & 15]; }

std::uint32_t Xterm256Shade(int index) { return ShadeOfXterm256(index); }

std::uint32_t ShownShade(int dosColor, TColorDepth depth, bool boardShades, TOwnPalette palette) {
  if (depth == TColorDepth::Xterm256) {
    return Xterm256Shade(boardShades ? BoardCursesColor(dosColor, depth) : CursesColor(dosColor, depth));
  }
  const int shown = boardShades ? BoardDosColor(dosColor, depth) : dosColor & 15;
  return palette == TOwnPalette::Pc ? PcShade(shown) : kXtermShade[CursesColor(shown, TColorDepth::Sixteen)];
}

TColorDepth DepthFor(bool hasColors, int colors, int colorPairs) {
  if (!hasColors || colors < 8) return TColorDepth::None;
  if (colors >= 256 && colorPairs >= PairCount(TColorDepth::Xterm256)) return TColorDepth::Xterm256;
  if (colors >= 16 && colorPairs >= PairCount(TColorDepth::Sixteen)) return TColorDepth::Sixteen;
  if (colorPairs >= PairCount(TColorDepth::Eight)) return TColorDepth::Eight;
  return TColorDepth::None;
}

short CursesColor(int dosColor, TColorDepth depth) {
  if (depth == TColorDepth::Xterm256) return kXterm256Of[static_cast<std::size_t>(dosColor & 15)];
  return static_cast<short>(kCursesOf[dosColor & 7] + (dosColor & 8));
}

short PairFor(int foreground, int background, TColorDepth depth) {
  // Grey on black, the usual text, takes the default pair 0; black on black takes its number.
  const int white = 7;
  const int number = background * ForegroundCount(depth) + foreground;
  if (number == white) return 0;
  if (number == 0) return white;
  return static_cast<short>(number);
}

int ForegroundCount(TColorDepth depth) { return depth == TColorDepth::Eight ? 8 : 16; }

int PairCount(TColorDepth depth) { return depth == TColorDepth::None ? 1 : 8 * ForegroundCount(depth); }

bool BoardPairsFit(TColorDepth depth, int colorPairs) {
  return (depth == TColorDepth::Xterm256 || depth == TColorDepth::Sixteen) && colorPairs >= 2 * PairCount(depth);
}

short BoardCursesColor(int dosColor, TColorDepth depth) {
  if (depth == TColorDepth::Xterm256) return kBoardXterm256Of[static_cast<std::size_t>(dosColor & 15)];
  return CursesColor(BoardDosColor(dosColor, depth), depth);
}

short BoardPairFor(int foreground, int background, TColorDepth depth) {
  return static_cast<short>(PairCount(depth) + PairFor(foreground, background, depth));
}

TCursesStyle StyleFor(std::uint8_t attribute, TColorDepth depth, bool boardShades) {
  const int foreground = attribute & 0x0F;
  const int background = attribute >> 4 & 0x07;
  TCursesStyle style;
  style.blink = (attribute & 0x80) != 0;
  switch (depth) {
    case TColorDepth::Sixteen:
    case TColorDepth::Xterm256:
      style.pair = boardShades ? BoardPairFor(foreground, background, depth) : PairFor(foreground, background, depth);
      break;
    case TColorDepth::Eight:
      style.pair = PairFor(foreground & 7, background, depth);
      style.bold = (foreground & 8) != 0;
      break;
    case TColorDepth::None:
      // As a monochrome adapter shows it: a light background is inverse, colour 1 underlined.
      style.bold = (foreground & 8) != 0;
      style.reverse = background != 0;
      style.underline = background == 0 && (foreground & 7) == 1;
      break;
  }
  return style;
}

}  // namespace platform
