/*
 * Checks the loading of piece images from a file and the reading of their bands. ImageFile builds
 * small files in which each image is filled with its own byte, so a band shows which image it came
 * from. The tests write such files to a scratch directory, load them and compare the result code,
 * the sizes and the bands. They also cover when a file is read again, the file names made from
 * resolutions and the message for each result.
 */
#include "print/piece_images.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/scratch_dir.h"

namespace {

using namespace std::string_literals;

// A file of W x H images, image i filled with the byte i + 1 throughout, and `extra` bytes after.
std::string ImageFile(int width, int height, int images, int extra = 0) {
  std::string bytes{static_cast<char>(width), static_cast<char>(height)};
  // Rows are stored in bands of eight, rounded up: 30 x 30 takes 30 x (29 / 8 + 1) = 120 bytes.
  const int size = width * ((height - 1) / 8 + 1);
  for (int i = 0; i < images; ++i) bytes += std::string(static_cast<std::size_t>(size), static_cast<char>(i + 1));
  return bytes + std::string(static_cast<std::size_t>(extra), '\x7F');
}

// Copies the span because std::span has no operator== for EXPECT_EQ to use.
std::vector<std::uint8_t> Bytes(std::span<const std::uint8_t> band) { return {band.begin(), band.end()}; }

TEST(PieceImageFileName, ResolutionsWithAtLeastThreeDigits) {
  EXPECT_EQ(PieceImageFileName("/games", 180, 180), "/games/180H180V.PGF");
  // A short number is filled up to three digits and a slash is added only where the directory
  // doesn't end in one.
  EXPECT_EQ(PieceImageFileName("/games/", 75, 72), "/games/075H072V.PGF");
  EXPECT_EQ(PieceImageFileName("/", 1200, 600), "/1200H600V.PGF");
  EXPECT_EQ(PieceImageFileName("/opt/vm", 0, 0), "/opt/vm/000H000V.PGF");
}

TEST(PieceImageSet, LoadResults) {
  TScratchDir dir;
  struct TCase {
    const char* what;
    std::string bytes;
    bool printer;
    int result;
  };
  // The file of one image has 2 + 120 = 122 bytes, so 121 is one short. The cases with a zero byte
  // need the s suffix, as a plain literal would end at the zero.
  const TCase cases[] = {
      {"34 images", ImageFile(30, 30, 34), true, kImagesLoaded},
      {"two bytes only: no images", ImageFile(5, 9, 0), true, kImagesLoaded},
      {"empty", "", true, kImageFileTooShort},
      {"width only", "\x1E", true, kImageFileTooShort},
      {"width 0", "\x00\x08\x01\x02"s, true, kImageFileTooShort},
      {"height 0", "\x02\x00\x01\x02"s, true, kImageFileTooShort},
      {"5 stray bytes", ImageFile(30, 30, 34, 5), true, kImageIncomplete},
      {"one image short by a byte", ImageFile(30, 30, 1).substr(0, 121), true, kImageIncomplete},
  };
  for (const TCase& c : cases) {
    // Each case needs a new set: the file name is the same throughout, and a set that had loaded
    // it would not read it again.
    TPieceImageSet set;
    EXPECT_EQ(set.LoadImages(dir.Write("F.PGF", c.bytes), c.printer), c.result) << c.what;
  }
  TPieceImageSet set;
  EXPECT_EQ(set.LoadImages(dir.Path("MISSING.PGF"), true), kImageFileNotFound);
  // The printer flag is checked before the file, so a missing file does not show here.
  EXPECT_EQ(set.LoadImages(dir.Path("MISSING.PGF"), false), kImagePrinterNotSelected);
  EXPECT_EQ(set.LoadImages(dir.Path(""), true), kImageFileNotFound);  // the directory itself
}

TEST(PieceImageSet, BandsOfAnImage) {
  TScratchDir dir;
  std::string file = ImageFile(30, 30, 2);
  // Skips the 2 size bytes, the 120 bytes of image 0 and three bands of 30.
  file[2 + 120 + 90] = '\x55';  // image 1, band 4, column 1
  TPieceImageSet set;
  ASSERT_EQ(set.LoadImages(dir.Write("A.PGF", file), true), kImagesLoaded);
  EXPECT_EQ(set.Width(), 30);
  EXPECT_EQ(set.Height(), 30);
  EXPECT_EQ(set.ImageSize(), 120u);
  EXPECT_EQ(set.BandCount(), 4);
  EXPECT_EQ(set.ImageCountHeld(), 2);

  std::vector<std::uint8_t> band4(30, 2);
  band4[0] = 0x55;
  EXPECT_EQ(Bytes(set.GetBand(4, 1)), band4);
  EXPECT_EQ(Bytes(set.GetBand(1, 0)), std::vector<std::uint8_t>(30, 1));
  const std::vector<std::uint8_t> blank(30, 0);
  // Bands count from 1 and images from 0. An index outside the range gives a blank band of full
  // width, so a caller can copy it without a check.
  EXPECT_EQ(Bytes(set.GetBand(0, 0)), blank);
  EXPECT_EQ(Bytes(set.GetBand(5, 0)), blank);
  EXPECT_EQ(Bytes(set.GetBand(1, 2)), blank);  // a missing image prints blank
  EXPECT_EQ(Bytes(set.GetBand(1, -1)), blank);
}

TEST(PieceImageSet, EmptySetGivesBlankBands) {
  TScratchDir dir;
  TPieceImageSet set;
  ASSERT_EQ(set.LoadImages(dir.Write("E.PGF", ImageFile(5, 9, 0)), true), kImagesLoaded);
  EXPECT_EQ(Bytes(set.GetBand(1, 0)), std::vector<std::uint8_t>(5, 0));
}

TEST(PieceImageSet, SameNameIsReadOnceAndAFailedLoadIsRetried) {
  TScratchDir dir;
  TPieceImageSet set;
  const std::string name = dir.Write("S.PGF", ImageFile(4, 8, 3));
  ASSERT_EQ(set.LoadImages(name, true), kImagesLoaded);
  // One image of 4 bytes and 2 stray ones; the set still answers from the three images it holds.
  dir.Write("S.PGF", ImageFile(4, 8, 1, 2));  // now incomplete, but not read again
  EXPECT_EQ(set.LoadImages(name, true), kImagesLoaded);
  EXPECT_EQ(set.ImageCountHeld(), 3);

  // A failed load drops the images and the name held before. That is why the next load of the
  // first name goes to the file again.
  const std::string other = dir.Write("T.PGF", "\x04");
  EXPECT_EQ(set.LoadImages(other, true), kImageFileTooShort);
  EXPECT_EQ(set.ImageCountHeld(), 0);
  EXPECT_EQ(set.LoadedName(), "");
  EXPECT_EQ(set.LoadImages(name, true), kImageIncomplete);  // read again after the failure
  dir.Write("S.PGF", ImageFile(4, 8, 5));
  EXPECT_EQ(set.LoadImages(name, true), kImagesLoaded);
  EXPECT_EQ(set.ImageCountHeld(), 5);
}

TEST(PieceImageSet, MessagesOfTheResults) {
  EXPECT_EQ(ImageLoadMessage(kImageFileNotFound, "/d/180H180V.PGF"), "Image File not found...\r/d/180H180V.PGF");
  EXPECT_EQ(ImageLoadMessage(kImageFileTooShort, "/d/X.PGF"), "Error Loading Image File...\r/d/X.PGF");
  EXPECT_EQ(ImageLoadMessage(kImageIncomplete, "/d/X.PGF"), "Error Loading Image File...\r/d/X.PGF");
  // Here the file name is left out, since no file was tried.
  EXPECT_EQ(ImageLoadMessage(kImagePrinterNotSelected, "/d/000H000V.PGF"), "Printer not selected...");
  EXPECT_EQ(ImageLoadMessage(kImagesLoaded, "/d/X.PGF"), "");
}

}  // namespace
