// Any bytes as a piece image file: loading must not crash, hang or read out of bounds; the result
// says exactly whether the bytes are a whole file of images, and every band read back is the
// file's bytes, or blank outside the set.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "print/piece_images.h"

namespace {

const std::string& ImageFileName() {
  static const std::string name = "/tmp/fuzz-pieces-" + std::to_string(::getpid()) + ".PGF";
  return name;
}

void WriteFile(const std::string& name, const std::uint8_t* data, std::size_t size) {
  FILE* file = std::fopen(name.c_str(), "wb");
  if (file == nullptr || (size > 0 && std::fwrite(data, 1, size, file) != size) || std::fclose(file) != 0) std::abort();
}

int ExpectedResult(const std::uint8_t* data, std::size_t size) {
  if (size < 2 || data[0] == 0 || data[1] == 0) return kImageFileTooShort;
  const std::size_t imageSize = std::size_t{data[0]} * ((data[1] - 1u) / 8 + 1);
  return (size - 2) % imageSize == 0 ? kImagesLoaded : kImageIncomplete;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& name = ImageFileName();
  WriteFile(name, data, size);
  TPieceImageSet set;
  const int result = set.LoadImages(name, true);
  ::unlink(name.c_str());
  if (result != ExpectedResult(data, size)) std::abort();
  if (result != kImagesLoaded) return 0;

  const int width = set.Width();
  for (int index = -1; index <= set.ImageCountHeld(); ++index) {
    for (int band = 0; band <= set.BandCount() + 1; ++band) {
      const auto bytes = set.GetBand(band, index);
      if (static_cast<int>(bytes.size()) != width) std::abort();
      const bool held = index >= 0 && index < set.ImageCountHeld() && band >= 1 && band <= set.BandCount();
      for (int x = 0; x < width; ++x) {
        const std::size_t at = 2 + static_cast<std::size_t>(index) * set.ImageSize() +
                               static_cast<std::size_t>(width) * static_cast<std::size_t>(band - 1) +
                               static_cast<std::size_t>(x);
        if (bytes[static_cast<std::size_t>(x)] != (held ? data[at] : 0)) std::abort();
      }
    }
  }
  return 0;
}
