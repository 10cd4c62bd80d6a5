/*
 * Reads a piece image file whole into one block and hands out eight-row bands of single images
 * from it. LoadImages empties the set first and fills the members only after its checks have
 * passed, so a failed load never leaves half a set. GetBand copies from the block into one buffer
 * shared by its calls.
 */
#include "print/piece_images.h"

#include <algorithm>

#include "printers/record_access.h"
#include "util/files.h"
#include "util/io_error.h"
#include "util/text.h"

std::string PieceImageFileName(std::string_view directory, int dpiH, int dpiV) {
  std::string name(directory);
  if (name.empty() || name.back() != '/') name += '/';
  return name + ZeroPad(IntText(dpiH), 3) + "H" + ZeroPad(IntText(dpiV), 3) + "V.PGF";
}

std::string ImageLoadMessage(int result, std::string_view fileName) {
  switch (result) {
    case kImageFileNotFound: return "Image File not found...\r" + std::string(fileName);
    case kImageFileTooShort:
    case kImageIncomplete: return "Error Loading Image File...\r" + std::string(fileName);
    case kImagePrinterNotSelected: return "Printer not selected...";
    default: return {};
  }
}

// With the sizes at 0, BandCount and ImageCountHeld return 0, and GetBand gives an empty span.
void TPieceImageSet::Clear() {
  images_.clear();
  images_.shrink_to_fit();
  width_ = 0;
  height_ = 0;
  imageSize_ = 0;
  loadedName_.clear();
}

int TPieceImageSet::LoadImages(const std::string& name, bool printerSelected) {
  // A file that changed under the same name is not read again.
  if (!loadedName_.empty() && name == loadedName_) return kImagesLoaded;
  Clear();
  if (!FileExists(name)) return printerSelected ? kImageFileNotFound : kImagePrinterNotSelected;
  std::string content;
  if (ReadWholeFile(name, content) != ioOk || content.size() < 2) return kImageFileTooShort;
  const auto width = static_cast<std::uint8_t>(content[0]);
  const auto height = static_cast<std::uint8_t>(content[1]);
  if (width == 0 || height == 0) return kImageFileTooShort;
  // The height is rounded up to whole bands: 20 x 18 pixels take 20 * 3 = 60 bytes.
  const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>((height - 1) / 8 + 1);
  const std::size_t data = content.size() - 2;
  if (data % size != 0) return kImageIncomplete;
  width_ = width;
  height_ = height;
  imageSize_ = size;
  images_.assign(content.begin() + 2, content.end());
  band_.assign(static_cast<std::size_t>(width_), 0);
  loadedName_ = name;
  return kImagesLoaded;
}

int TPieceImageSet::BandCount() const { return height_ == 0 ? 0 : (height_ - 1) / 8 + 1; }

int TPieceImageSet::ImageCountHeld() const {
  return imageSize_ == 0 ? 0 : static_cast<int>(images_.size() / imageSize_);
}

std::span<const std::uint8_t> TPieceImageSet::GetBand(int band, int index) {
  band_.resize(static_cast<std::size_t>(width_));
  if (band < 1 || band > BandCount() || index < 0 || index >= ImageCountHeld()) {
    std::fill(band_.begin(), band_.end(), std::uint8_t{0});
  } else {
    // With a width of 20 and 60 bytes an image, band 3 of image 2 starts at 2 * 60 + 20 * 2 = 160.
    const auto from = images_.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(index) * imageSize_ +
                                                                    static_cast<std::size_t>(width_) *
                                                                        static_cast<std::size_t>(band - 1));
    std::copy_n(from, width_, band_.begin());
  }
  return band_;
}
