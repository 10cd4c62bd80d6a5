#include "platform/sixel_image.h"

namespace platform {
namespace {

constexpr int kBandRows = 6;

// A colour channel 0-255 as the percentage sixel colours are given in.
int Percent(std::uint32_t shade, int shift) { return (static_cast<int>((shade >> shift) & 0xFF) * 100 + 127) / 255; }

void AppendRun(std::string& out, char sixel, int count) {
  if (count > 3) {
    out += '!' + std::to_string(count) + sixel;
  } else {
    out.append(static_cast<std::size_t>(count), sixel);
  }
}

// One colour's sixels of the band starting at row `top`; empty when the colour is not in it.
// Trailing blank sixels are left out.
std::string BandOfColour(const TIndexedImage& image, int top, std::uint8_t colour) {
  std::string sixels(static_cast<std::size_t>(image.width), 0);
  bool any = false;
  for (int row = 0; row < kBandRows && top + row < image.height; ++row) {
    for (int x = 0; x < image.width; ++x) {
      if (image.pixels[static_cast<std::size_t>((top + row) * image.width + x)] != colour) continue;
      sixels[static_cast<std::size_t>(x)] = static_cast<char>(sixels[static_cast<std::size_t>(x)] | (1 << row));
      any = true;
    }
  }
  if (!any) return {};
  sixels.erase(sixels.find_last_not_of('\0') + 1);
  std::string out;
  for (std::size_t x = 0; x < sixels.size();) {
    std::size_t end = x;
    while (end < sixels.size() && sixels[end] == sixels[x]) ++end;
    AppendRun(out, static_cast<char>('?' + sixels[x]), static_cast<int>(end - x));
    x = end;
  }
  return out;
}

}  // namespace

std::string EncodeSixel(const TIndexedImage& image) {
  // P2 = 1: pixels the image does not set keep what the screen showed.
  std::string out = "\x1bP0;1q\"1;1;" + std::to_string(image.width) + ';' + std::to_string(image.height);
  for (std::size_t i = 0; i < image.palette.size(); ++i) {
    const std::uint32_t shade = image.palette[i];
    out += '#' + std::to_string(i) + ";2;" + std::to_string(Percent(shade, 16)) + ';' +
           std::to_string(Percent(shade, 8)) + ';' + std::to_string(Percent(shade, 0));
  }
  for (int top = 0; top < image.height; top += kBandRows) {
    if (top > 0) out += '-';
    bool first = true;
    for (std::size_t colour = 0; colour < image.palette.size(); ++colour) {
      const std::string sixels = BandOfColour(image, top, static_cast<std::uint8_t>(colour));
      if (sixels.empty()) continue;
      if (!first) out += '$';
      out += '#' + std::to_string(colour) + sixels;
      first = false;
    }
  }
  return out + "\x1b\\";
}

}  // namespace platform
