/*
 * Checks the codes the print device sends for text, headers, graphics bands and the end of a page
 * or job, along with the place on the paper it keeps. The test printer's codes are readable marks
 * such as [ff] or [g1], so the expected output can be spelled out as a string. Most tests call Use
 * first, which selects a printer, starts a job and empties the stream, and then take what each
 * step has added. A band goes out as one column line or as raster rows, depending on the printer.
 */
#include "print/print_device.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "print/line_style.h"
#include "print_fixture.h"

namespace {

using namespace std::string_literals;

class PrintDeviceTest : public ::testing::Test {
 protected:
  void Use(const TPrinterInfo& printer) {
    device.SetPrinter(printer);
    device.StartJob();
    ASSERT_EQ(stream.Take(), "[reset][setup]");
  }

  TRecordingStream stream;
  // Must follow `stream`, because it is constructed from it.
  TPrintDevice device{stream};
};

// The expected output of one band on a column printer. The width goes low byte first: 300 columns
// are sent as 44 and 1, as 300 = 256 + 44. The carriage return after the feeds brings the head
// back to the left.
std::string ColumnLine(const std::string& bytes, int rows) {
  const auto width = bytes.size();
  return "[g1]" + std::string{static_cast<char>(width % 256), static_cast<char>(width / 256)} + "[g2]" + bytes +
         "[g3]" + Repeat("[pd]", rows) + "\r";
}

std::vector<std::uint8_t> Band(std::string_view bytes) { return {bytes.begin(), bytes.end()}; }

// The fixture selects no printer by itself, so without Use the job must not even open the stream.
TEST_F(PrintDeviceTest, NoPrinterSendsNothing) {
  device.StartJob();
  EXPECT_EQ(device.JobState(), kJobNoPrinter);
  EXPECT_EQ(stream.opens, 0);
  EXPECT_EQ(stream.bytes, "");
}

TEST_F(PrintDeviceTest, StyleChoosesPitchAndSpacing) {
  struct TCase {
    std::uint8_t style;
    std::string codes;
    double lineHeight;
  };
  // The two hex digits of a style are chosen apart: in 0x22 the low one gives [p12] and the high
  // one [s12]. Digits without a code of their own fall back to [p10] and [s6], as 0x3F does for
  // both and 0xC2 for the spacing.
  const TCase cases[] = {
      {0, "[s6][p10]", 0.1666},
      {kStyle10Cpi6Lpi, "[s6][p10]", 0.1666},
      {kStyle17Cpi6Lpi, "[s6][p17]", 0.1666},
      {kStyle17Cpi8Lpi, "[s8][p17]", 0.125},
      {0x22, "[s12][p12]", 0.0833},
      {0x3F, "[s6][p10]", 0.1666},
      {0xC2, "[s6][p12]", 0.1666},
  };
  Use(TestPrinter(false, 8.0, 11.0, 60, 72));
  for (const TCase& c : cases) {
    device.WriteText(c.style, "x");
    EXPECT_EQ(stream.Take(), c.codes + "x") << int{c.style};
    EXPECT_DOUBLE_EQ(device.LineHeight(), c.lineHeight) << int{c.style};
  }
}

TEST_F(PrintDeviceTest, TextIsCutAtThePrintableWidth) {
  Use(TestPrinter(false, 8.0, 11.0, 60, 72));
  const std::string hundred(100, 'a');
  // The cut counts 8.0 x 12 = 96 characters, while the place moves by 0.085 for each, to 8.16.
  // That is past the edge, so the next text has no room.
  device.WriteText(2, hundred);  // 12 cpi: 96 characters of 0.085 inch
  EXPECT_EQ(stream.Take(), "[s6][p12]" + std::string(96, 'a'));
  EXPECT_NEAR(device.X(), 8.16, 1e-9);
  device.WriteText(2, "bbb");  // past the edge: the codes, no text
  EXPECT_EQ(stream.Take(), "[s6][p12]");

  Use(TestPrinter(false, 5.0, 11.0, 60, 72));
  // At 17 characters an inch, 5.0 inches hold 85.
  device.WriteLine(kStyle17Cpi6Lpi, hundred);
  EXPECT_EQ(stream.Take(), "[s6][p17]" + std::string(85, 'a') + "\r\n");
  EXPECT_EQ(device.X(), 0);
  EXPECT_NEAR(device.Y(), 0.1666, 1e-9);
}

TEST_F(PrintDeviceTest, FullPageIsEjectedAndTheHeaderRepeated) {
  Use(TestPrinter(false, 8.0, 0.5, 60, 72));
  device.SetHeaderCount(1);
  device.SetHeaderLine(1, kStyle17Cpi8Lpi, "HEAD");
  EXPECT_DOUBLE_EQ(device.HeaderHeight(), 0.125);
  device.WriteLine(kStyle10Cpi6Lpi, "one");
  device.WriteLine(kStyle10Cpi6Lpi, "two");
  // The third line would end at 0.125 + 3 x 0.1666 = 0.6248, past the page of 0.5 inch.
  device.WriteLine(kStyle10Cpi6Lpi, "three");  // 0.125 + 2 x 0.1666 leaves too little room
  EXPECT_EQ(stream.Take(),
            "[s8][p17]HEAD\r\n"
            "[s6][p10]one\r\n"
            "[s6][p10]two\r\n"
            "\r[ff][s8][p17]HEAD\r\n"
            "[s6][p10]three\r\n");
}

TEST_F(PrintDeviceTest, HeaderLinesAreNeverWrappedNorCounted) {
  Use(TestPrinter(false, 1.0, 11.0, 60, 72));
  // Header lines count from 1, and 0 and 21 lie outside the range. Neither may change the header
  // or write beyond it.
  device.SetHeaderLine(0, 9, "ignored");
  device.SetHeaderLine(21, 9, "ignored");
  // One inch at 10 characters an inch keeps the first ten.
  device.SetHeaderLine(1, 9, "abcdefghijklmnop");
  device.SetHeaderLine(2, 0x20, "x");
  device.SetHeaderCount(2);
  EXPECT_NEAR(device.HeaderHeight(), 0.1666 + 0.0833, 1e-9);
  device.PrintHeader();
  EXPECT_EQ(stream.Take(), "[s6][p10]abcdefghij\r\n[s12][p10]x\r\n");
}

TEST_F(PrintDeviceTest, ColumnBandSendsItsBytesAndOnePixelFeedPerRow) {
  Use(TestPrinter(false, 8.0, 11.0, 60, 72));
  const std::string wide(300, '\x55');
  device.PrintBand(Band(wide), 8);
  device.PrintBand(Band("\x01\x02\x03"), 12);  // at most eight rows
  // Neither a band of no rows nor one of no columns sends a byte or moves the paper.
  device.PrintBand(Band("\x01"), 0);
  device.PrintBand({}, 8);
  EXPECT_EQ(stream.Take(), ColumnLine(wide, 8) + ColumnLine("\x01\x02\x03", 8));
  EXPECT_EQ(device.GraphicsState(), kGraphicsColumns);
  EXPECT_NEAR(device.Y(), 2 * 8 / 72.0, 1e-12);
  device.PrintBand(Band("\xFF"), 4);  // a short band moves down by its own rows
  EXPECT_EQ(stream.Take(), ColumnLine("\xFF", 4));
  EXPECT_NEAR(device.Y(), (2 * 8 + 4) / 72.0, 1e-12);
}

TEST_F(PrintDeviceTest, BandThatDoesNotFitEjectsThePageAndPrintsTheHeaderFirst) {
  Use(TestPrinter(false, 8.0, 10.0, 60, 72));
  device.SetHeaderCount(1);
  device.SetHeaderLine(1, kStyle10Cpi6Lpi, "H");
  // The first of these lines also prints the header, which accounts for the 0.1666 in the sum
  // below.
  for (int i = 0; i < 78; ++i) device.WriteLine(kStyle17Cpi8Lpi, "");
  ASSERT_NEAR(device.Y(), 0.1666 + 78 * 0.125, 1e-9);  // 9.9166: a band of 0.111 inch does not fit
  stream.Take();
  device.PrintBand(Band("\x80"), 5);  // 0.069 inch: a band of five rows still fits
  EXPECT_EQ(stream.Take(), ColumnLine("\x80", 5));
  device.PrintBand(Band("\x80"), 8);
  EXPECT_EQ(stream.Take(), "\r[ff][s6][p10]H\r\n" + ColumnLine("\x80", 8));
}

TEST_F(PrintDeviceTest, RasterRowsPackEightColumnsToAByte) {
  Use(TestPrinter(true, 8.0, 10.5, 300, 300));
  device.PrintBand(Band(std::string(20, '\xFF')), 2);
  // Twenty columns need three bytes, and the last holds only four of them, hence 0xF0. [g1] opens
  // the block once; the next band goes on in the same block without it.
  EXPECT_EQ(stream.Take(), "[g1][g2]3[g3]\xFF\xFF\xF0[g2]3[g3]\xFF\xFF\xF0");
  EXPECT_EQ(device.RasterRows(), 2);

  std::string band(20, '\0');
  band[0] = '\x80';   // column 1, row 1: bit 7 of byte 1
  band[9] = '\x40';   // column 10, row 2: bit 6 of byte 2
  band[19] = '\x21';  // column 20, rows 3 and 8: bit 4 of byte 3
  device.PrintBand(Band(band), 8);
  // The s suffix keeps the zero bytes, at which a plain literal would end. The repeated part
  // stands for rows 4 to 7, which have no dots.
  const std::string expected =
      "[g2]3[g3]\x80\x00\x00"
      "[g2]3[g3]\x00\x40\x00"
      "[g2]3[g3]\x00\x00\x10"s +
      Repeat("[g2]3[g3]\0\0\0"s, 4) + "[g2]3[g3]\x00\x00\x10"s;
  EXPECT_EQ(stream.Take(), expected);
  EXPECT_EQ(device.RasterRows(), 10);
  EXPECT_EQ(device.GraphicsState(), kGraphicsRasterOpen);
}

TEST_F(PrintDeviceTest, RasterBlockIsReopenedAtItsLimit) {
  Use(TestPrinter(true, 8.0, 10.5, 300, 300));
  EXPECT_EQ(device.RasterBlockLimit(), 48);
  // Columns that are full and empty by turns give the same row eight times: bits 10101010, or
  // 0xAA.
  const std::string eightRows = Repeat(std::string("[g2]1[g3]\xAA"), 8);
  // Six bands of eight rows reach the limit of 48. The seventh first closes the block with [g4]
  // and opens another, and the row count starts again.
  for (int i = 0; i < 7; ++i) device.PrintBand(Band("\xFF\x00\xFF\x00\xFF\x00\xFF\x00"s), 8);
  EXPECT_EQ(stream.Take(), "[g1]" + Repeat(eightRows, 6) + "[g4][g1]" + eightRows);
  EXPECT_EQ(device.RasterRows(), 8);
}

// Text codes must not land inside an open raster block, so [g4] has to come before the line's own
// codes.
TEST_F(PrintDeviceTest, TextAfterARasterBandClosesTheBlockFirst) {
  Use(TestPrinter(true, 8.0, 10.5, 300, 300));
  device.PrintBand(Band("\x80"), 1);
  stream.Take();
  device.WriteLine(kStyle10Cpi6Lpi, "ab");
  EXPECT_EQ(stream.Take(), "[g4][s6][p10]ab\r\n");
  EXPECT_EQ(device.GraphicsState(), kGraphicsNone);
  EXPECT_NEAR(device.Y(), 1 / 300.0 + 0.1666, 1e-12);  // the row the band fed, and the line
}

TEST_F(PrintDeviceTest, EndJobFeedsTheLastPageOutWithoutAFormFeed) {
  Use(TestPrinter(false, 8.0, 1.0, 60, 72));
  device.WriteLine(kStyle10Cpi6Lpi, "x");
  stream.Take();
  // From 0.1666, six lines of 0.125 reach 0.9166 and a seventh would pass 1.0. The reset follows
  // directly, without [ff].
  device.EndJob();
  EXPECT_EQ(stream.Take(), Repeat("[s8]\r\n", 6) + "[reset]");
  EXPECT_EQ(device.JobState(), kJobEnding);
  EXPECT_EQ(stream.closes, 1);
}

TEST_F(PrintDeviceTest, EndJobWithNothingBelowTheHeaderSendsOnlyReset) {
  Use(TestPrinter(false, 8.0, 11.0, 60, 72));
  device.SetHeaderCount(1);
  device.SetHeaderLine(1, kStyle10Cpi6Lpi, "H");
  device.PrintHeader();
  stream.Take();
  // The place is still at the height of the header, so the page counts as empty and no blank lines
  // are sent.
  device.EndJob();
  EXPECT_EQ(stream.Take(), "[reset]");
}

TEST_F(PrintDeviceTest, FinishPageInsideAJobEjectsWithFormFeed) {
  Use(TestPrinter(true, 8.0, 0.5, 300, 300));
  device.PrintBand(Band("\x80"), 1);
  stream.Take();
  // A fourth blank line would end at 1/300 + 0.5, just past the page. Unlike EndJob, this ejects
  // with [ff] and sets the place back to the top.
  device.FinishPage();  // closes the raster block, then 3 blank lines reach 0.402 inch
  EXPECT_EQ(stream.Take(), "[g4]" + Repeat("[s8]\r\n", 3) + "\r[ff]");
  EXPECT_EQ(device.Y(), 0);
}

TEST_F(PrintDeviceTest, FailedWriteEndsTheJobsOutput) {
  // Use is not called here, because the failure has to be set up before StartJob sends its first
  // codes.
  device.SetPrinter(TestPrinter(false, 8.0, 11.0, 60, 72));
  stream.writesBeforeFailure = 3;
  device.StartJob();
  device.WriteLine(kStyle10Cpi6Lpi, "lost");
  device.WriteLine(kStyle10Cpi6Lpi, "lost too");
  device.EndJob();
  // Three writes get through: reset, setup and the line spacing. The pitch code is the fourth and
  // fails; after that nothing more is sent, though the stream is still closed once.
  EXPECT_EQ(stream.bytes, "[reset][setup][s6]");
  EXPECT_EQ(device.Error(), ioDeviceWriteFault);
  EXPECT_EQ(stream.closes, 1);

  // A negative count turns the failure off. The next StartJob clears the error, so the device can
  // be used again.
  stream.writesBeforeFailure = -1;
  stream.Take();
  device.StartJob();
  EXPECT_EQ(device.Error(), ioOk);
  EXPECT_EQ(stream.Take(), "[reset][setup]");
}

TEST_F(PrintDeviceTest, ResolutionsAreRoundedHalvesAwayFromZero) {
  Use(TestPrinter(false, 8.0, 11.0, 179.5, 72.49));
  EXPECT_EQ(device.DpiH(), 180);
  EXPECT_EQ(device.DpiV(), 72);
}

}  // namespace
