#include "platform/curses_style.h"

#include <array>
#include <cstddef>

namespace platform {
namespace {

// DOS order (black blue green cyan red magenta brown grey) to curses order (black red green
// yellow blue magenta cyan white).
constexpr short kCursesOf[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// The PC text palette as 0xRRGGBB.
constexpr std::uint32_t kPcShade[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

constexpr int Channel(std::uint32_t rgb, int shift) { return static_cast<int>(rgb >> shift & 0xFF); }

// The fixed entries 16-255 of the xterm palette: a 6 x 6 x 6 cube, then 24 greys. Entries 0-15
// are left out, since terminals give them shades of their own.
constexpr std::uint32_t Xterm256Shade(int index) {
  constexpr int kCubeLevel[6] = {0, 95, 135, 175, 215, 255};
  if (index >= 232) {
    const auto grey = static_cast<std::uint32_t>(8 + 10 * (index - 232));
    return grey << 16 | grey << 8 | grey;
  }
  const int cube = index - 16;
  return static_cast<std::uint32_t>(kCubeLevel[cube / 36] << 16 | kCubeLevel[cube / 6 % 6] << 8 |
                                    kCubeLevel[cube % 6]);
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
    if (Distance(Xterm256Shade(index), rgb) < Distance(Xterm256Shade(best), rgb)) best = index;
  }
  return static_cast<short>(best);
}

constexpr auto kXterm256Of = [] {
  std::array<short, 16> indices{};
  for (std::size_t color = 0; color < indices.size(); ++color) {
    indices[color] = NearestXterm256(kPcShade[color]);
  }
  return indices;
}();

}  // namespace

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

TCursesStyle StyleFor(std::uint8_t attribute, TColorDepth depth) {
  const int foreground = attribute & 0x0F;
  const int background = attribute >> 4 & 0x07;
  TCursesStyle style;
  style.blink = (attribute & 0x80) != 0;
  switch (depth) {
    case TColorDepth::Sixteen:
    case TColorDepth::Xterm256:
      style.pair = PairFor(foreground, background, depth);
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
