/*
 * Prints rows of four diagrams and their captions into a recording stream and checks the result.
 * The fixture writes an image file with a known byte pattern, loads it, starts a job and drops the
 * job's opening codes. The tests then compare the stream's bytes, or the pixels that
 * DecodeGraphics reads back from them, with values worked out from the same pattern. Others check
 * the layout numbers, the choice of image for a cell, the page change and cancelling.
 */
#include "print/diagram.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "band_decoder.h"
#include "chess/fen.h"
#include "print_fixture.h"
#include "support/scratch_dir.h"

namespace {

// An image file of 34 W x H images whose bytes tell image, band and column apart.
std::uint8_t PatternByte(int image, int band, int column) {
  // The top bit is set in each pattern byte, so a copied column has a dot in its first row and
  // can't pass for a blank one. Image 2, band 1, column 4 gives 10 + 3 + 4 = 0x11, and with the
  // top bit 0x91.
  return static_cast<std::uint8_t>(0x80 | (image * 5 + band * 3 + column));
}

// The file is the width and the height in one byte each, then the images in order, each stored
// band by band with one byte per column.
std::string PatternImages(int width, int height) {
  std::string bytes{static_cast<char>(width), static_cast<char>(height)};
  for (int i = 0; i < kImageCount; ++i) {
    for (int b = 1; b <= (height - 1) / 8 + 1; ++b) {
      // The last band of a height that is no multiple of 8 uses only its top rows.
      const unsigned used = 8 * b > height ? 0xFFu << (8 - height % 8) : 0xFFu;
      // For a height of 20 the third band has 20 % 8 = 4 used rows: 0xFF << 4 is 0xFF0, and the
      // cast to char keeps the low byte, a mask of 0xF0.
      for (int x = 0; x < width; ++x) bytes += static_cast<char>(PatternByte(i, b, x) & used);
    }
  }
  return bytes;
}

class DiagramTest : public ::testing::Test {
 protected:
  // Has to run before a test prints. The size is part of the file name because the image set does
  // not read a name again that it already holds, so another size under the same name would be
  // ignored.
  void Use(const TPrinterInfo& printer, int width, int height) {
    printer_ = printer;
    device.SetPrinter(printer);
    const std::string name = "IMG" + std::to_string(width) + "x" + std::to_string(height) + ".PGF";
    ASSERT_EQ(images.LoadImages(dir.Write(name, PatternImages(width, height)), true), kImagesLoaded);
    device.StartJob();
    stream.Take();
  }
  TFourPositions Four(const TPosition& p) { return {p, p, p, p}; }

  TScratchDir dir;
  TRecordingStream stream;
  // Declared after `stream`, which it is built on: members are constructed in the order of
  // declaration.
  TPrintDevice device{stream};
  TPieceImageSet images;
  TPrinterInfo printer_;
};

// The paper is 8.0 x 180 = 1440 dots wide and a diagram is ten cells of 24, so four take 960. They
// start after 479 blank columns and leave one dot free on the right.
TEST_F(DiagramTest, LayoutOf24PixelCellsAt180Dpi) {
  Use(TestPrinter(false, 8.0, 11.0, 180, 180), 24, 24);
  const TDiagramLayout layout = DiagramLayoutOf(device, images);
  EXPECT_EQ(layout.bandWidth, 1440);
  EXPECT_EQ(layout.firstColumn, 479);
  EXPECT_EQ(layout.leftMargin, 480);
  EXPECT_EQ(layout.diagramWidth, 240);
  EXPECT_EQ(layout.marginChars, 45);
  EXPECT_EQ(layout.columnChars, 23);
  EXPECT_TRUE(layout.FitsFourDiagrams());
}

// Cells run from 1 to 100, ten to a row with the bottom row first, and the outer ring is the
// frame. The images of a kind of piece come in fours: white on light, white on dark, black on
// light, black on dark. Pawns start at 2, so the black pawn on dark a7 is 2 + 3 = 5.
TEST(ImageIndexOf, PiecesOnTheColoursOfTheirSquaresAndTheFrame) {
  const TPosition start = StartPosition();
  const TPosition turned = RotatePosition(start);
  struct TCase {
    const TPosition* position;
    int cell;
    int image;
  };
  TPosition ep = start;
  // These codes must give the same images as ordinary pawns.
  ep.cell[SquareOf("d5")] = pcWhitePawnEP;  // light
  ep.cell[SquareOf("e5")] = pcBlackPawnEP;  // dark
  const TCase cases[] = {
      {&start, SquareOf("a1"), 15},
      {&start, SquareOf("b1"), 6},
      {&start, SquareOf("c1"), 11},
      {&start, SquareOf("d1"), 18},
      {&start, SquareOf("e1"), 23},
      {&start, SquareOf("a2"), 2},
      {&start, SquareOf("b2"), 3},
      {&start, SquareOf("a7"), 5},
      {&start, SquareOf("b7"), 4},
      {&start, SquareOf("a8"), 16},
      {&start, SquareOf("b8"), 9},
      {&start, SquareOf("c8"), 12},
      {&start, SquareOf("d8"), 21},
      {&start, SquareOf("e8"), 24},
      {&start, SquareOf("e4"), 0},
      {&start, SquareOf("d4"), 1},
      {&ep, SquareOf("d5"), 2},
      {&ep, SquareOf("e5"), 5},
      {&turned, SquareOf("a1"), 17},
      {&turned, SquareOf("d8"), 23},
      {&start, 91, 26},
      {&start, 100, 27},
      {&start, 1, 28},
      {&start, 10, 29},
      {&start, 95, 30},
      {&start, 5, 31},
      {&start, 41, 32},
      {&start, 50, 33},
  };
  for (const TCase& c : cases) EXPECT_EQ(ImageIndexOf(*c.position, c.cell), c.image) << "cell " << c.cell;
  // A blank position has no frame either: its border cells give image 0 too.
  for (int cell = 1; cell <= 100; ++cell) EXPECT_EQ(ImageIndexOf(BlankPosition(), cell), 0) << cell;
}

// Every band of a row holds each cell's image band at its place, blank margins around.
TEST_F(DiagramTest, RowOfFourDiagramsBandByBand) {
  Use(TestPrinter(false, 8.0, 11.0, 180, 180), 24, 24);
  TFourPositions four = {StartPosition(), EmptyBoard(), BlankPosition(), RotatePosition(StartPosition())};
  ASSERT_EQ(PrintDiagramRow(device, images, four, nullptr), TRowResult::Printed);
  const TDecodedPage page = DecodeGraphics(stream.bytes, printer_);
  // Ten rows of cells with three bands each make 30 bands, each followed by eight pixel feeds.
  ASSERT_EQ(page.bandRows, std::vector<int>(30, 8));
  ASSERT_EQ(page.width, 1440u);
  ASSERT_EQ(page.rows.size(), 240u);
  // Counting the wrong dots gives one failure instead of up to 345,600.
  int wrong = 0;
  for (int band = 0; band < 30; ++band) {
    // Printing goes from the top of the board down, so bands 0 to 2 belong to cell row 9 and bands
    // 27 to 29 to row 0.
    const int cellRow = 9 - band / 3;
    for (std::size_t x = 0; x < 1440; ++x) {
      std::uint8_t expected = 0;
      if (x >= 479 && x < 479 + 960) {
        // For x = 800 the offset is 321: diagram 1, cell 81 / 24 + 1 = 4 and column 321 % 24 = 9
        // of its image.
        const int d = static_cast<int>(x - 479) / 240;
        const int c = static_cast<int>(x - 479) % 240 / 24 + 1;
        expected = PatternByte(ImageIndexOf(four[static_cast<std::size_t>(d)], 10 * cellRow + c), band % 3 + 1,
                               static_cast<int>(x - 479) % 24);
      }
      for (int r = 0; r < 8; ++r) {
        wrong += page.rows[static_cast<std::size_t>(8 * band + r)][x] != ((expected >> (7 - r)) & 1);
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST_F(DiagramTest, CellHeightNotAMultipleOfEightEndsWithAShortBand) {
  Use(TestPrinter(false, 8.0, 11.0, 180, 180), 24, 20);
  ASSERT_EQ(PrintDiagramRow(device, images, Four(BlankPosition()), nullptr), TRowResult::Printed);
  std::vector<int> rows;
  for (int r = 0; r < 10; ++r) rows.insert(rows.end(), {8, 8, 4});
  EXPECT_EQ(DecodeGraphics(stream.bytes, printer_).bandRows, rows);
}

// A cell of 29 rows ends with a band of 5, whose byte still has 8 rows. The next band overprints
// the lower three, which adds no dots because PatternImages clears them.
TEST_F(DiagramTest, RasterPrintsTheSameDotsAsColumns) {
  Use(TestPrinter(false, 8.0, 11.0, 150, 150), 29, 29);
  const TFourPositions four = {StartPosition(), EmptyBoard(), StartPosition(), BlankPosition()};
  ASSERT_EQ(PrintDiagramRow(device, images, four, nullptr), TRowResult::Printed);
  const TDecodedPage columns = DecodeGraphics(stream.Take(), printer_);
  Use(TestPrinter(true, 8.0, 11.0, 150, 150), 29, 29);
  ASSERT_EQ(PrintDiagramRow(device, images, four, nullptr), TRowResult::Printed);
  TDecodedPage raster = DecodeGraphics(stream.Take(), printer_);
  ASSERT_EQ(raster.rows.size(), 290u);
  // Columns print whole bands: the last band of each cell row is 5 rows, then the paper moves 5.
  for (auto& row : raster.rows) row.resize(1200);
  EXPECT_EQ(raster.rows, columns.rows);
}

TEST_F(DiagramTest, PrinterTooNarrowForFourDiagramsIsRefused) {
  Use(TestPrinter(false, 8.0, 11.0, 180, 180), 36, 24);  // 1441 dots needed, 1440 there
  EXPECT_FALSE(DiagramLayoutOf(device, images).FitsFourDiagrams());
  EXPECT_EQ(PrintDiagramRow(device, images, Four(StartPosition()), nullptr), TRowResult::TooNarrow);
  // The refusal comes before any output, so the paper has not moved.
  EXPECT_EQ(stream.bytes, "");
  EXPECT_EQ(TooNarrowMessage(DiagramLayoutOf(device, images), images),
            "Printer too narrow for diagrams...\rFour need 1441 dots across; it has 1440.");
  Use(TestPrinter(false, 8.0, 11.0, 180, 180), 35, 24);
  EXPECT_EQ(PrintDiagramRow(device, images, Four(StartPosition()), nullptr), TRowResult::Printed);
}

TEST_F(DiagramTest, RowThatDoesNotFitStartsANewPage) {
  Use(TestPrinter(false, 8.0, 2.0, 180, 180), 24, 24);  // a row is 240 / 180 = 1.33 inch
  device.SetHeaderCount(1);
  device.SetHeaderLine(1, 9, "H");
  // The first line also prints the header: 0.1666 + 5 x 0.125 = 0.7916.
  for (int i = 0; i < 5; ++i) device.WriteLine(20, "");
  ASSERT_NEAR(device.Y(), 0.7916, 1e-9);  // 1.2084 left: not enough
  stream.Take();
  ASSERT_EQ(PrintDiagramRow(device, images, Four(BlankPosition()), nullptr), TRowResult::Printed);
  // Nine lines of 0.125 bring the place to 1.9166 and a tenth would pass 2.0; then come the form
  // feed, the repeated header and the first band.
  const std::string feed = Repeat("[s8]\r\n", 9) + "\r[ff][s6][p10]H\r\n[g1]";
  EXPECT_EQ(stream.bytes.substr(0, feed.size()), feed);
}

// Reports a cancel from the poll numbered `cancelAt` on, and counts the polls so that a test can
// tell how often it was asked.
struct TCancelAfter final : TProgressSink {
  int polls = 0;
  int cancelAt;
  explicit TCancelAfter(int at) : cancelAt(at) {}
  void SetLine(int, std::string_view) override {}
  void SetPercent(int) override {}
  bool Cancelled() override { return ++polls >= cancelAt; }
};

// There is one poll for each cell copied, 4 x 10 in a band. A band is sent only once its cells are
// all in, so a cancel at poll 1 sends nothing and one at poll 41, in the second band, leaves one
// band printed.
TEST_F(DiagramTest, CancelStopsTheRowAfterTheCellBeingCopied) {
  Use(TestPrinter(false, 8.0, 11.0, 180, 180), 24, 24);
  TCancelAfter atOnce(1);
  EXPECT_EQ(PrintDiagramRow(device, images, Four(StartPosition()), &atOnce), TRowResult::Cancelled);
  EXPECT_EQ(stream.Take(), "");
  TCancelAfter secondBand(41);
  EXPECT_EQ(PrintDiagramRow(device, images, Four(StartPosition()), &secondBand), TRowResult::Cancelled);
  EXPECT_EQ(DecodeGraphics(stream.Take(), printer_).bandRows.size(), 1u);
  TCancelAfter never(100000);
  EXPECT_EQ(PrintDiagramRow(device, images, Four(StartPosition()), &never), TRowResult::Printed);
  EXPECT_EQ(never.polls, 30 * 40);
}

struct TPercentSink final : TProgressSink {
  std::vector<int> percents;
  void SetLine(int, std::string_view) override {}
  void SetPercent(int percent) override { percents.push_back(percent); }
  bool Cancelled() override { return false; }
};

TEST_F(DiagramTest, CaptionColumnsStandUnderTheDiagrams) {
  Use(TestPrinter(false, 8.0, 11.0, 180, 180), 24, 24);
  const TDiagramLayout layout = DiagramLayoutOf(device, images);
  TPercentSink sink;
  // 2 of 3 is reported as 200 / 3 = 66, rounded down.
  PrintCaptionLine(device, layout, {"1. e4", "1. ... e5", "2. Nf3", "2. ... Nc6"}, &sink, 2, 3);
  const std::string column = std::string(23, ' ');
  // Each caption is indented by two blanks and filled up to 23 characters, as in 7 + 16 for "1.
  // e4"; the last one is not filled.
  EXPECT_EQ(stream.Take(), "[s6][p17]\r" + std::string(45, ' ') + "  1. e4" + std::string(16, ' ') + "  1. ... e5" +
                               std::string(12, ' ') + "  2. Nf3" + std::string(15, ' ') + "  2. ... Nc6\r\n");
  EXPECT_EQ(sink.percents, std::vector<int>{66});

  const std::string thirty(30, 'x');
  PrintCaptionLine(device, layout, {thirty, "b", "c", "d"}, &sink, 1, 0);
  const std::string line = stream.Take();
  // A caption too long for its column is not cut. With its indent it has 32 characters, 9 more
  // than 23, and pushes the rest to the right. The first 9 + 1 are the codes and the carriage
  // return.
  EXPECT_EQ(line.find('b'), 9 + 1 + 45 + 23 + 9 + 2);  // nine to the right of its column
  EXPECT_EQ(sink.percents.size(), 1u);                 // a total of 0 leaves the bar alone
}

}  // namespace
