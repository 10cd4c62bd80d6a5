// Images as the sixel graphics of DEC terminals, which xterm (-ti vt340) and others draw.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// An image of palette colours: pixels row by row from the top, each an index into the palette of
// 0xRRGGBB shades (at most 256).
struct TIndexedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> palette;
  std::vector<std::uint8_t> pixels;
};

// The whole sixel sequence of the image (DCS ... ST): square pixels, the palette first, then the
// image in bands of six rows, runs of one colour compressed. Rows below the last full band that
// the image does not reach are left as they were on the screen.
std::string EncodeSixel(const TIndexedImage& image);

}  // namespace platform
