// The piece images of printed diagrams: small bitmaps of one printer resolution, one per piece on a
// light and on a dark square, one per empty square of each colour and eight for the board frame,
// read from a piece image file named after that resolution (180H180V.PGF).
//
// The file: byte 0 is the width W of every image in pixel columns, byte 1 the height H in pixel
// rows, then the images one after another to the end of the file, each W x ((H - 1) div 8 + 1)
// bytes: bands of eight pixel rows from the top, a byte per pixel column from the left, bit 7 the
// band's top row. There is no count; the file holds as many images as it holds.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Image numbers in the file.
inline constexpr int kImageEmptyLight = 0;
inline constexpr int kImageEmptyDark = 1;
inline constexpr int kImageFirstPiece = 2;  // white pawn on light, then on dark, black pawn...
inline constexpr int kImageFrameTopLeft = 26;
inline constexpr int kImageFrameTopRight = 27;
inline constexpr int kImageFrameBottomLeft = 28;
inline constexpr int kImageFrameBottomRight = 29;
inline constexpr int kImageFrameTop = 30;
inline constexpr int kImageFrameBottom = 31;
inline constexpr int kImageFrameLeft = 32;
inline constexpr int kImageFrameRight = 33;
inline constexpr int kImageCount = 34;

// Results of LoadImages.
inline constexpr int kImagesLoaded = 0;
inline constexpr int kImageFileNotFound = -1;
inline constexpr int kImageFileTooShort = -2;  // also a W or H of 0, which no file may have
inline constexpr int kImageIncomplete = -3;
inline constexpr int kImagePrinterNotSelected = -4;

// The file of a resolution in a directory: each resolution rounded and written with at least three
// digits ("/opt/vm/075H072V.PGF"); no printer gives 000H000V.PGF.
std::string PieceImageFileName(std::string_view directory, int dpiH, int dpiV);
// The error box text of a load result other than 0.
std::string ImageLoadMessage(int result, std::string_view fileName);

class TPieceImageSet {
 public:
  // Reads the file into the set (see the results above). The same name as the last successful load
  // returns 0 without reading; a failed load leaves the set empty and forgets the name.
  int LoadImages(const std::string& name, bool printerSelected);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Bytes of one image, and bands of eight rows in one.
  std::size_t ImageSize() const { return imageSize_; }
  int BandCount() const;
  int ImageCountHeld() const;
  const std::string& LoadedName() const { return loadedName_; }

  // Band `band` (from 1) of image `index` (from 0): W bytes, all zero for a band or image the set
  // does not hold. The bytes stay valid until the next call.
  std::span<const std::uint8_t> GetBand(int band, int index);

 private:
  void Clear();

  int width_ = 0;
  int height_ = 0;
  std::size_t imageSize_ = 0;
  std::string loadedName_;
  std::vector<std::uint8_t> images_;  // every image in file order, one block
  std::vector<std::uint8_t> band_;
};
