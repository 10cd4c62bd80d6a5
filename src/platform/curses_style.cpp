#include "platform/curses_style.h"

namespace platform {
namespace {

// DOS order (black blue green cyan red magenta brown grey) to curses order (black red green
// yellow blue magenta cyan white).
constexpr short kCursesOf[8] = {0, 4, 2, 6, 1, 5, 3, 7};

int ForegroundsAt(TColorDepth depth) { return depth == TColorDepth::Sixteen ? 16 : 8; }

}  // namespace

TColorDepth DepthFor(bool hasColors, int colors, int colorPairs) {
  if (!hasColors || colors < 8) return TColorDepth::None;
  if (colors >= 16 && colorPairs >= PairCount(TColorDepth::Sixteen)) return TColorDepth::Sixteen;
  if (colorPairs >= PairCount(TColorDepth::Eight)) return TColorDepth::Eight;
  return TColorDepth::None;
}

short CursesColor(int dosColor) {
  return static_cast<short>(kCursesOf[dosColor & 7] + (dosColor & 8));
}

short PairFor(int foreground, int background, TColorDepth depth) {
  // Grey on black, the usual text, takes the default pair 0; black on black takes its number.
  const int white = 7;
  const int number = background * ForegroundsAt(depth) + foreground;
  if (number == white) return 0;
  if (number == 0) return white;
  return static_cast<short>(number);
}

int PairCount(TColorDepth depth) { return depth == TColorDepth::None ? 1 : 8 * ForegroundsAt(depth); }

TCursesStyle StyleFor(std::uint8_t attribute, TColorDepth depth) {
  const int foreground = attribute & 0x0F;
  const int background = attribute >> 4 & 0x07;
  TCursesStyle style;
  style.blink = (attribute & 0x80) != 0;
  switch (depth) {
    case TColorDepth::Sixteen:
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
