// The piece image files of the program directory against the shipped printers: every printer finds
// its file, four diagrams fill most of its width, and cells are square on paper within 3%. With
// VM_PRINT_PREVIEW set to a directory, each printer's row of diagrams is written there as a PGM
// and as its print job, for vmtool render.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <algorithm>
#include <fstream>
#include <iostream>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "band_decoder.h"
#include "chess/fen.h"
#include "print/diagram.h"
#include "print/piece_images.h"
#include "print/print_device.h"
#include "print_fixture.h"
#include "scratch_dir.h"

namespace {

std::vector<TPrinterInfo> ShippedPrinters() {
  const std::string bytes = TScratchDir::Read(std::string(VM_PROGRAM_DIR) + "/PRINTERS.PRF");
  std::vector<TPrinterInfo> printers;
  for (std::size_t at = 0; at + TPrinterInfo::kSize <= bytes.size(); at += TPrinterInfo::kSize) {
    TPrinterInfo::TBytes record;
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), TPrinterInfo::kSize, record.begin());
    printers.push_back(TPrinterInfo::FromBytes(record));
  }
  return printers;
}

TPosition FromFen(const std::string& fen) {
  const TFenResult read = ParseFen(fen);
  EXPECT_TRUE(read.Ok()) << fen << ": " << read.error;
  return read.position;
}

TEST(ShippedPieceImages, EveryPrinterHasFittingSquareCells) {
  const std::vector<TPrinterInfo> printers = ShippedPrinters();
  ASSERT_GE(printers.size(), 9u);
  const char* preview = std::getenv("VM_PRINT_PREVIEW");
  for (const TPrinterInfo& printer : printers) {
    SCOPED_TRACE(printer.Name.Str());
    TRecordingStream stream;
    TPrintDevice device(stream);
    device.SetPrinter(printer);
    TPieceImageSet images;
    const std::string file = PieceImageFileName(VM_PROGRAM_DIR, device.DpiH(), device.DpiV());
    ASSERT_EQ(images.LoadImages(file, true), kImagesLoaded) << file;
    EXPECT_EQ(images.ImageCountHeld(), kImageCount);
    const TDiagramLayout layout = DiagramLayoutOf(device, images);
    EXPECT_TRUE(layout.FitsFourDiagrams());
    EXPECT_GE(4 * layout.diagramWidth, 0.9 * layout.bandWidth);
    const double cellWidth = static_cast<double>(images.Width()) / device.DpiH();
    EXPECT_LE(std::abs(cellWidth * device.DpiV() - images.Height()), 0.5);
    const double cellHeight = static_cast<double>(images.Height()) / device.DpiV();
    EXPECT_NEAR(cellHeight / cellWidth, 1, 0.03) << images.Width() << " x " << images.Height();

    device.StartJob();
    const TFourPositions four = {
        StartPosition(), FromFen("r1bqk2r/pppp1ppp/2n2n2/2b1p3/2B1P3/2NP1N2/PPP2PPP/R1BQK2R b KQkq - 0 5"),
        RotatePosition(FromFen("8/8/4k3/3p4/3P1K2/8/8/8 w - - 0 1")), BlankPosition()};
    ASSERT_EQ(PrintDiagramRow(device, images, four, nullptr), TRowResult::Printed);
    if (preview != nullptr) {
      const std::string stem =
          std::string(preview) + "/" + std::to_string(device.DpiH()) + "x" + std::to_string(device.DpiV());
      DecodeGraphics(stream.bytes, printer).WritePgm(stem + ".pgm");
      std::ofstream(stem + ".job", std::ios::binary) << stream.bytes;
    }
  }
}

// Each piece image file of the shipped printers once, loaded, with its resolution.
void ForEachShippedImageFile(const std::function<void(const std::string& file, TPieceImageSet& images, int dpiH,
                                                      int dpiV)>& check) {
  std::set<std::string> seen;
  for (const TPrinterInfo& printer : ShippedPrinters()) {
    TRecordingStream stream;
    TPrintDevice device(stream);
    device.SetPrinter(printer);
    const std::string file = PieceImageFileName(VM_PROGRAM_DIR, device.DpiH(), device.DpiV());
    if (!seen.insert(file).second) continue;
    TPieceImageSet images;
    ASSERT_EQ(images.LoadImages(file, true), kImagesLoaded) << file;
    SCOPED_TRACE(file);
    check(file.substr(file.rfind('/') + 1), images, device.DpiH(), device.DpiV());
  }
}

bool Dot(TPieceImageSet& images, int image, int x, int y) {
  return ((images.GetBand(y / 8 + 1, image)[static_cast<std::size_t>(x)] >> (7 - y % 8)) & 1) != 0;
}

// Dots of ink along a line across the image, from (x, y) in steps of (dx, dy).
int InkAlong(TPieceImageSet& images, int image, int x, int y, int dx, int dy) {
  int ink = 0;
  for (; x >= 0 && y >= 0 && x < images.Width() && y < images.Height(); x += dx, y += dy) ink += Dot(images, image, x, y);
  return ink;
}

// The frame round the board is as thick on paper on all four sides, within one dot, and the
// corners join the edges without a step. Prints each file's thickness in dots and in inches.
TEST(ShippedPieceImages, FrameIsEvenOnAllFourSides) {
  ForEachShippedImageFile([](const std::string& file, TPieceImageSet& images, int dpiH, int dpiV) {
    const int w = images.Width();
    const int h = images.Height();
    const int top = InkAlong(images, kImageFrameTop, w / 2, 0, 0, 1);
    const int bottom = InkAlong(images, kImageFrameBottom, w / 2, 0, 0, 1);
    const int left = InkAlong(images, kImageFrameLeft, 0, h / 2, 1, 0);
    const int right = InkAlong(images, kImageFrameRight, 0, h / 2, 1, 0);
    const double inches[] = {static_cast<double>(top) / dpiV, static_cast<double>(bottom) / dpiV,
                             static_cast<double>(left) / dpiH, static_cast<double>(right) / dpiH};
    const auto [thinnest, thickest] = std::minmax_element(std::begin(inches), std::end(inches));
    EXPECT_LE(*thickest - *thinnest, 1.0 / std::max(dpiH, dpiV) + 1e-9)
        << "top " << top << ", bottom " << bottom << " rows; left " << left << ", right " << right << " columns";
    EXPECT_GT(*thinnest, 0);
    // Corners: the rows of the top or bottom edge and the columns of the left or right one.
    EXPECT_EQ(InkAlong(images, kImageFrameTopLeft, w - 1, 0, 0, 1), top);
    EXPECT_EQ(InkAlong(images, kImageFrameTopLeft, 0, h - 1, 1, 0), left);
    EXPECT_EQ(InkAlong(images, kImageFrameTopRight, 0, 0, 0, 1), top);
    EXPECT_EQ(InkAlong(images, kImageFrameTopRight, 0, h - 1, 1, 0), right);
    EXPECT_EQ(InkAlong(images, kImageFrameBottomLeft, w - 1, 0, 0, 1), bottom);
    EXPECT_EQ(InkAlong(images, kImageFrameBottomLeft, 0, 0, 1, 0), left);
    EXPECT_EQ(InkAlong(images, kImageFrameBottomRight, 0, 0, 0, 1), bottom);
    EXPECT_EQ(InkAlong(images, kImageFrameBottomRight, 0, 0, 1, 0), right);
    std::printf("%s frame: %d rows top and bottom, %d columns left and right: %.4f x %.4f inches\n", file.c_str(), top,
                left, static_cast<double>(top) / dpiV, static_cast<double>(left) / dpiH);
  });
}

// A piece's own pixels: its image where it differs from the empty square of the same colour.
using TPixels = std::vector<bool>;

TPixels OwnPixels(TPieceImageSet& images, int index, int emptyIndex) {
  TPixels pixels;
  for (int band = 1; band <= images.BandCount(); ++band) {
    const std::vector<std::uint8_t> piece(images.GetBand(band, index).begin(), images.GetBand(band, index).end());
    const std::span<const std::uint8_t> empty = images.GetBand(band, emptyIndex);
    for (int x = 0; x < images.Width(); ++x) {
      for (int row = 0; row < 8; ++row) {
        const unsigned bit = 0x80u >> row;
        pixels.push_back(((piece[static_cast<std::size_t>(x)] ^ empty[static_cast<std::size_t>(x)]) & bit) != 0);
      }
    }
  }
  return pixels;
}

// 1 - |A and B| / |A or B|: 0 for the same silhouette, 1 for two that share no pixel.
double JaccardDistance(const TPixels& a, const TPixels& b) {
  int both = 0;
  int either = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    both += a[i] && b[i] ? 1 : 0;
    either += a[i] || b[i] ? 1 : 0;
  }
  return either == 0 ? 0 : 1 - static_cast<double>(both) / either;
}

// Every two kinds of piece are told apart by their silhouettes alone, on each square colour and
// for each side, as far apart as a book's figurines are (their pawn and bishop are 0.37 apart).
// Prints the closest pair of each file, side and square.
TEST(ShippedPieceImages, KindsDifferInSilhouette) {
  constexpr double kLeastDistance = 0.33;
  const char* kinds[] = {"pawn", "knight", "bishop", "rook", "queen", "king"};
  std::set<std::string> measured;
  for (const TPrinterInfo& printer : ShippedPrinters()) {
    TRecordingStream stream;
    TPrintDevice device(stream);
    device.SetPrinter(printer);
    const std::string file = PieceImageFileName(VM_PROGRAM_DIR, device.DpiH(), device.DpiV());
    if (!measured.insert(file).second) continue;
    TPieceImageSet images;
    ASSERT_EQ(images.LoadImages(file, true), kImagesLoaded) << file;
    char line[200];
    std::snprintf(line, sizeof line, "%s %2d x %2d", file.substr(file.rfind('/') + 1).c_str(), images.Width(),
                  images.Height());
    std::string table = line;
    for (const bool black : {false, true}) {
      for (const bool dark : {false, true}) {
        double closest = 1;
        std::string pair;
        for (int a = 0; a < 6; ++a) {
          for (int b = a + 1; b < 6; ++b) {
            const auto imageOf = [&](int kind) { return kImageFirstPiece + 4 * kind + (black ? 2 : 0) + (dark ? 1 : 0); };
            const int empty = dark ? kImageEmptyDark : kImageEmptyLight;
            const double distance = JaccardDistance(OwnPixels(images, imageOf(a), empty), OwnPixels(images, imageOf(b), empty));
            EXPECT_GE(distance, kLeastDistance) << file << " " << kinds[a] << "/" << kinds[b] << (black ? " black" : " white")
                                                << (dark ? " on dark" : " on light");
            if (distance < closest) {
              closest = distance;
              pair = std::string(kinds[a]) + "/" + kinds[b];
            }
          }
        }
        std::snprintf(line, sizeof line, " | %s on %s %.2f %-13s", black ? "black" : "white", dark ? "dark " : "light",
                      closest, pair.c_str());
        table += line;
      }
    }
    std::cout << table << std::endl;
  }
}

}  // namespace
