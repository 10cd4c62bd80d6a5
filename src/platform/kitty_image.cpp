/*
 * Builds the escape strings that store, show and remove an image and returns them without writing
 * anything. The caller must send a KittyTransmit string before a KittyPlace that names the same
 * imageId.
 */
#include "platform/kitty_image.h"

namespace platform {
namespace {

constexpr std::size_t kChunk = 4096;

// The pixels' RGB bytes in base64: a pixel's three bytes are exactly four digits, so no padding.
std::string Base64Rgb(const TIndexedImage& image) {
  static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve(image.pixels.size() * 4);
  for (const std::uint8_t pixel : image.pixels) {
    const std::uint32_t rgb = image.palette[pixel];
    // Highest six bits first: 0xFF8000 splits into 63, 56, 0, 0 and becomes "/4AA".
    for (int shift = 18; shift >= 0; shift -= 6) out += kDigits[rgb >> shift & 0x3F];
  }
  return out;
}

}  // namespace

std::string KittyTransmit(const TIndexedImage& image, std::uint32_t imageId) {
  const std::string payload = Base64Rgb(image);
  std::string out;
  // The at == 0 test lets an image without pixels still send one chunk. kChunk is a multiple of
  // four, so no base64 group is split: 5000 digits go out as 4096 with m=1, then 904 with m=0.
  for (std::size_t at = 0; at < payload.size() || at == 0; at += kChunk) {
    const bool more = at + kChunk < payload.size();
    out += "\x1b_G";
    if (at == 0) {
      out += "a=t,f=24,s=" + std::to_string(image.width) + ",v=" + std::to_string(image.height) +
             ",i=" + std::to_string(imageId) + ",q=2,";
    }
    out += std::string("m=") + (more ? '1' : '0') + ';' + payload.substr(at, kChunk) + "\x1b\\";
  }
  return out;
}

std::string KittyPlace(std::uint32_t imageId, std::uint32_t placementId, int columns, int rows) {
  return "\x1b_Ga=p,i=" + std::to_string(imageId) + ",p=" + std::to_string(placementId) +
         ",c=" + std::to_string(columns) + ",r=" + std::to_string(rows) + ",C=1,q=2\x1b\\";
}

std::string KittyDelete(std::uint32_t imageId, std::uint32_t placementId) {
  return "\x1b_Ga=d,d=i,i=" + std::to_string(imageId) + ",p=" + std::to_string(placementId) + ",q=2\x1b\\";
}

}  // namespace platform
