// The piece image files of the program directory against the shipped printers: every printer finds
// its file, four diagrams fill most of its width, and cells are square on paper within 3%. With
// VM_PRINT_PREVIEW set to a directory, each printer's row of diagrams is written there as a PGM
// and as its print job, for vmtool render.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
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
#include "support/scratch_dir.h"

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
    const TFourPositions four = {StartPosition(),
                                 FromFen("r1bqk2r/pppp1ppp/2n2n2/2b1p3/2B1P3/2NP1N2/PPP2PPP/R1BQK2R b KQkq - 0 5"),
                                 RotatePosition(FromFen("8/8/4k3/3p4/3P1K2/8/8/8 w - - 0 1")), BlankPosition()};
    ASSERT_EQ(PrintDiagramRow(device, images, four, nullptr), TRowResult::Printed);
    if (preview != nullptr) {
      const std::string stem = std::string(preview) + "/" + std::to_string(device.DpiH()) + "x" +
                               std::to_string(device.DpiV());
      DecodeGraphics(stream.bytes, printer).WritePgm(stem + ".pgm");
      std::ofstream(stem + ".job", std::ios::binary) << stream.bytes;
    }
  }
}

// Each piece image file of the shipped printers once, loaded, with its resolution.
void ForEachShippedImageFile(
    const std::function<void(const std::string& file, TPieceImageSet& images, int dpiH, int dpiV)>& check) {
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
  for (; x >= 0 && y >= 0 && x < images.Width() && y < images.Height(); x += dx, y += dy)
    ink += Dot(images, image, x, y);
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

const char* const kKinds[] = {"pawn", "knight", "bishop", "rook", "queen", "king"};
constexpr double kLeastDistance = 0.33;
constexpr double kMostWhiteInk = 0.6;
// Cells of fewer dots than this across or down hold hand-drawn pictures.
constexpr int kSmallCell = 18;

// The image of a kind (0 pawn to 5 king) of one side on one square colour.
int PieceImage(int kind, bool black, bool dark) {
  return kImageFirstPiece + 4 * kind + (black ? 2 : 0) + (dark ? 1 : 0);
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
  ForEachShippedImageFile([](const std::string& file, TPieceImageSet& images, int, int) {
    char line[200];
    std::snprintf(line, sizeof line, "%s %2d x %2d", file.c_str(), images.Width(), images.Height());
    std::string table = line;
    for (const bool black : {false, true}) {
      for (const bool dark : {false, true}) {
        double closest = 1;
        std::string pair;
        for (int a = 0; a < 6; ++a) {
          for (int b = a + 1; b < 6; ++b) {
            const int empty = dark ? kImageEmptyDark : kImageEmptyLight;
            const double distance = JaccardDistance(OwnPixels(images, PieceImage(a, black, dark), empty),
                                                    OwnPixels(images, PieceImage(b, black, dark), empty));
            EXPECT_GE(distance, kLeastDistance)
                << kKinds[a] << "/" << kKinds[b] << (black ? " black" : " white") << (dark ? " on dark" : " on light");
            if (distance < closest) {
              closest = distance;
              pair = std::string(kKinds[a]) + "/" + kKinds[b];
            }
          }
        }
        std::snprintf(line, sizeof line, " | %s on %s %.2f %-13s", black ? "black" : "white", dark ? "dark " : "light",
                      closest, pair.c_str());
        table += line;
      }
    }
    std::cout << table << std::endl;
  });
}

// An image as rows of dots, top first.
using TDots = std::vector<std::vector<bool>>;

TDots DotsOf(TPieceImageSet& images, int image) {
  TDots dots(static_cast<std::size_t>(images.Height()), std::vector<bool>(static_cast<std::size_t>(images.Width())));
  for (int y = 0; y < images.Height(); ++y) {
    for (int x = 0; x < images.Width(); ++x)
      dots[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = Dot(images, image, x, y);
  }
  return dots;
}

bool At(const TDots& dots, int x, int y) {
  return y >= 0 && x >= 0 && y < static_cast<int>(dots.size()) && x < static_cast<int>(dots[0].size()) &&
         dots[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
}

// The piece's silhouette: its ink on a light square with the holes inside filled, that is every
// dot that cannot be reached from outside the cell without crossing ink.
TDots Silhouette(const TDots& ink) {
  const int h = static_cast<int>(ink.size());
  const int w = static_cast<int>(ink[0].size());
  TDots outside(ink.size(), std::vector<bool>(ink[0].size()));
  std::vector<std::pair<int, int>> open;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (x == 0 || y == 0 || x == w - 1 || y == h - 1) open.emplace_back(x, y);
    }
  }
  while (!open.empty()) {
    const auto [x, y] = open.back();
    open.pop_back();
    if (x < 0 || y < 0 || x >= w || y >= h || At(outside, x, y) || At(ink, x, y)) continue;
    outside[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = true;
    open.insert(open.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
  }
  TDots body = outside;
  for (auto& row : body) row.flip();
  return body;
}

int InkWithin(const TDots& dots, const TDots& region) {
  int ink = 0;
  for (std::size_t y = 0; y < dots.size(); ++y) {
    for (std::size_t x = 0; x < dots[y].size(); ++x) ink += dots[y][x] && region[y][x];
  }
  return ink;
}

bool Touches(const TDots& region, int x, int y) {
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (At(region, x + dx, y + dy)) return true;
    }
  }
  return false;
}

// A dot of ink with no other ink next to it, away from the cell's edge (where its line goes on in
// the next cell).
bool Lone(const TDots& dots, int x, int y) {
  const int w = static_cast<int>(dots[0].size());
  const int h = static_cast<int>(dots.size());
  if (!At(dots, x, y) || x == 0 || y == 0 || x == w - 1 || y == h - 1) return false;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if ((dx != 0 || dy != 0) && At(dots, x + dx, y + dy)) return false;
    }
  }
  return true;
}

// White pieces look white: within its silhouette a White piece carries at most 0.6 of the ink of
// its Black twin, on both square colours. Cells under 18 dots across or down draw it as a one-dot outline with
// the inside clear: no ink where all eight neighbours lie within the piece. On dark squares a ring
// of paper one dot wide parts every piece from the hatching, which the piece leaves no lone dot
// of. Prints each file's ratios.
TEST(ShippedPieceImages, WhitePiecesLookWhiteAndStandClearOfTheHatching) {
  ForEachShippedImageFile([](const std::string& file, TPieceImageSet& images, int, int) {
    const TDots emptyDark = DotsOf(images, kImageEmptyDark);
    std::string table = file + " white ink against black:";
    for (int kind = 0; kind < 6; ++kind) {
      SCOPED_TRACE(kKinds[kind]);
      const TDots body = Silhouette(DotsOf(images, PieceImage(kind, true, false)));
      double most = 0;
      for (const bool dark : {false, true}) {
        const TDots white = DotsOf(images, PieceImage(kind, false, dark));
        const double ratio = static_cast<double>(InkWithin(white, body)) /
                             InkWithin(DotsOf(images, PieceImage(kind, true, dark)), body);
        EXPECT_LE(ratio, kMostWhiteInk) << (dark ? "on dark" : "on light");
        most = std::max(most, ratio);
      }
      char figure[40];
      std::snprintf(figure, sizeof figure, " %s %.2f", kKinds[kind], most);
      table += figure;
      if (std::min(images.Width(), images.Height()) < kSmallCell) {
        const TDots white = DotsOf(images, PieceImage(kind, false, false));
        for (int y = 0; y < images.Height(); ++y) {
          for (int x = 0; x < images.Width(); ++x) {
            bool inside = true;
            for (int dy = -1; dy <= 1; ++dy) {
              for (int dx = -1; dx <= 1; ++dx) inside = inside && At(body, x + dx, y + dy);
            }
            EXPECT_FALSE(inside && At(white, x, y)) << "ink inside the outline at " << x << ", " << y;
          }
        }
      }
      for (const bool black : {false, true}) {
        const TDots onDark = DotsOf(images, PieceImage(kind, black, true));
        for (int y = 0; y < images.Height(); ++y) {
          for (int x = 0; x < images.Width(); ++x) {
            if (!At(onDark, x, y) || At(body, x, y)) continue;
            EXPECT_FALSE(Touches(body, x, y))
                << (black ? "black" : "white") << ": hatching touches at " << x << ", " << y;
            EXPECT_FALSE(Lone(onDark, x, y) && !Lone(emptyDark, x, y))
                << (black ? "black" : "white") << ": a lone dot of hatching at " << x << ", " << y;
          }
        }
      }
    }
    std::cout << table << std::endl;
  });
}

}  // namespace
