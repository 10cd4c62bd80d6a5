// The page model of hand-written byte streams in the codes of two shipped descriptions: the Epson
// 9-pin at 60 x 72 dpi (ESC @ both Reset and SetUp) and the PCL printer at 300 dpi.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "render/job_interpreter.h"
#include "render_fixture.h"

namespace {

using namespace std::string_literals;

// Reset and SetUp are the same two bytes here, so a job opens with ESC @ twice and closes with it
// once.
const std::string kEpsonJob = "\x1b@\x1b@";
const std::string kEpsonEnd = "\x1b@";
// The literals are split because a \x escape takes in every hexadecimal digit that follows:
// unsplit, the E would become part of the number.
const std::string kPclJob =
    "\x1b"
    "E\x1b"
    "E";
const std::string kPclEnd =
    "\x1b"
    "E";

class JobInterpreterTest : public ::testing::Test {
 protected:
  // The description is picked by a part of its name.
  const TPrinterInfo epson = ShippedPrinter("9-pin)  60 x 72");
  const TPrinterInfo pcl = ShippedPrinter("300 dpi");
};

TEST_F(JobInterpreterTest, TextTakesItsPitchAndLineSpacingFromTheCodes) {
  // The byte 0x12 appears twice after ESC 3 with two roles: the first is the spacing, 18/216 =
  // 1/12 inch, and the second is a code of its own that ends the condensed pitch before ESC M
  // selects 12 characters per inch.
  const std::string job = kEpsonJob +
                          "\x1b"
                          "2\x12\x1bPHello\r\n" +
                          "\x1b"
                          "0\x1bP\x0f"
                          "abc\r\n" +
                          "\x1b"
                          "3\x12\x12\x1bMxy" +
                          "\r\n   z" + kEpsonEnd;
  const TInterpretation read = InterpretPrinterOutput(job, epson);
  EXPECT_TRUE(read.problems.empty());
  ASSERT_EQ(read.jobs.size(), 1u);
  ASSERT_EQ(read.jobs[0].pages.size(), 1u);
  const auto& texts = read.jobs[0].pages[0].Texts();
  ASSERT_EQ(texts.size(), 4u);
  struct TExpected {
    const char* text;
    double x, y, pitch, lineHeight;
  };
  // A line feed moves by the spacing in force when it comes. Hello is followed by a feed of 1/6,
  // abc by one of 1/8 and xy by one of 1/12, so the last line starts at 3/8 inch.
  const TExpected expected[] = {{"Hello", 0, 0, 10, 1.0 / 6},
                                {"abc", 0, 1.0 / 6, 17, 1.0 / 8},
                                {"xy", 0, 1.0 / 6 + 1.0 / 8, 12, 1.0 / 12},
                                {"   z", 0, 1.0 / 6 + 1.0 / 8 + 1.0 / 12, 12, 1.0 / 12}};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(texts[i].text, expected[i].text);
    EXPECT_DOUBLE_EQ(texts[i].x, expected[i].x) << i;
    EXPECT_DOUBLE_EQ(texts[i].y, expected[i].y) << i;
    EXPECT_DOUBLE_EQ(texts[i].pitch, expected[i].pitch) << i;
    EXPECT_DOUBLE_EQ(texts[i].lineHeight, expected[i].lineHeight) << i;
  }
  // The leading blanks stay in the run, so z is its character 3 and stands 3/12 = 0.25 inch from
  // the left.
  EXPECT_DOUBLE_EQ(texts[3].CharacterX(3), 3.0 / 12);
}

// Appended jobs come apart at their Reset codes; form feeds end pages, and a job's last page is
// fed out only when something is on it.
TEST_F(JobInterpreterTest, AppendedJobsAndTheirPages) {
  const std::string first = kEpsonJob +
                            "one\x0c"
                            "two\r\n" +
                            kEpsonEnd;
  // The first form feed ejects a blank page and the second ejects the page with "three". Nothing
  // follows it, so the job has two pages and no third.
  const std::string second = kEpsonJob +
                             "\x0c"
                             "three\x0c" +
                             kEpsonEnd;
  const std::string empty = kEpsonJob + kEpsonEnd;
  const std::string third = kEpsonJob + "four" + kEpsonEnd;
  const TInterpretation read = InterpretPrinterOutput(first + second + empty + third, epson);
  ASSERT_EQ(read.jobs.size(), 4u);
  const std::size_t pages[] = {2, 2, 0, 1};
  // A job's offset is that of its opening Reset, after the closing Reset of the job before. The
  // jobs are 15, 13 and 6 bytes long, so the offsets are 0, 15, 28 and 34.
  const std::size_t offsets[] = {0, first.size(), first.size() + second.size(),
                                 first.size() + second.size() + empty.size()};
  for (std::size_t j = 0; j < 4; ++j) {
    EXPECT_EQ(read.jobs[j].pages.size(), pages[j]) << j;
    EXPECT_EQ(read.jobs[j].offset, offsets[j]) << j;
  }
  EXPECT_FALSE(read.jobs[1].pages[0].HasMarks());  // the form feed of a fresh page ejects it blank
  EXPECT_EQ(read.jobs[1].pages[1].Texts()[0].text, "three");

  // A sink gets the same pages one by one, in the order of the stream, each with its job.
  struct TRecordingSink final : TPageSink {
    std::vector<std::pair<std::size_t, std::string>> pages;
    void Page(std::size_t job, const TRenderedPage& page) override {
      pages.emplace_back(job, page.Texts().empty() ? "" : page.Texts()[0].text);
    }
  } sink;
  const TStreamSummary summary = InterpretPrinterOutput(first + second + empty + third, epson, sink);
  EXPECT_EQ(summary.jobOffsets, std::vector<std::size_t>(std::begin(offsets), std::end(offsets)));
  // Job 2 has no pages, so the sink hears nothing of it and the numbers go from 1 to 3, while
  // jobOffsets still counts it.
  const std::vector<std::pair<std::size_t, std::string>> expected = {
      {0, "one"}, {0, "two"}, {1, ""}, {1, "three"}, {3, "four"}};
  EXPECT_EQ(sink.pages, expected);
  // Bytes with no Reset around them are a job all the same.
  EXPECT_EQ(InterpretPrinterOutput("plain text\r\n", epson).jobs.size(), 1u);
}

TEST_F(JobInterpreterTest, UnknownSequencesAreSkippedAndReportedOnceEach) {
  const std::string job = kPclJob +
                          "A\x1b(s3BB\x1b(s3BC\x01"
                          "D\x1bZ"
                          "E" +
                          kPclEnd;
  const TInterpretation read = InterpretPrinterOutput(job, pcl);
  ASSERT_EQ(read.problems.size(), 3u);
  // Four opening bytes and the A come first, so the unknown sequence starts at offset 5. Its
  // repeat raises the count and keeps the first offset.
  EXPECT_EQ(read.problems[0].offset, 5u);
  EXPECT_EQ(read.problems[0].bytes, "\x1b(s3B");
  EXPECT_EQ(read.problems[0].count, 2);
  EXPECT_EQ(read.problems[1].bytes, "\x01");
  EXPECT_EQ(read.problems[2].bytes, "\x1bZ");
  EXPECT_EQ(ProblemText(read.problems[0]), "offset 5: unknown code #027(s3B (2 times)");
  ASSERT_EQ(read.jobs.size(), 1u);
  // Skipped codes may split the text into several runs, so the runs are joined before the
  // comparison.
  std::string text;
  for (const TTextRun& run : read.jobs[0].pages[0].Texts()) text += run.text;
  EXPECT_EQ(text, "ABCDE");
  // E is the fifth character at 10 per inch, so it stands at 4/10 inch: skipped codes take up no
  // width.
  EXPECT_DOUBLE_EQ(read.jobs[0].pages[0].Texts().back().x, 0.4);
}

TEST_F(JobInterpreterTest, ColumnLinesPrintEightPinsAndPixelFeedsMoveThePaper) {
  // ESC J 3 feeds 3/216 = 1/72 inch, which is one dot row at 72 dpi; eight of them move down by
  // the height of one column line.
  const std::string feed8 = Repeat("\x1bJ\x03", 8);
  // ESC K is followed by the number of columns, low byte first. The s suffix keeps the zero bytes,
  // at which a plain literal would end when made into a string. The first line prints at rows 0 to
  // 7; after eight feeds 0x40 sets the second pin, row 8 + 1 = 9; one more feed puts the top pin
  // on row 9 too.
  const std::string job = kEpsonJob + "\x1bK\x03\x00"s + "\x80\x01\xff" + feed8 + "\r" + "AB" + "\x1bK\x01\x00"s +
                          "\x40" + "\x1bJ\x03" + "\r" + "\x1bK\x01\x00\x80"s + "\r" + kEpsonEnd;
  const TInterpretation read = InterpretPrinterOutput(job, epson);
  EXPECT_TRUE(read.problems.empty());
  ASSERT_EQ(read.jobs.size(), 1u);
  const TRenderedPage& page = read.jobs[0].pages.at(0);
  // 480 columns at 60 dpi are 8 inches, and 792 rows at 72 dpi are 11 inches.
  EXPECT_EQ(page.DotColumns(), 480);
  EXPECT_EQ(page.DotRows(), 792);
  std::vector<std::pair<int, int>> dots;
  for (const auto& [row, line] : page.DotRowsInUse()) {
    for (std::size_t c = 0; c < line.size(); ++c) {
      if (line[c] != 0) dots.emplace_back(static_cast<int>(c), row);
    }
  }
  // Column 0 top pin, column 1 bottom pin, column 2 all eight; after the text "AB" (0.2 inch at
  // 10 cpi) a column at dot 12 with its second pin; one row further down, column 0 again.
  std::vector<std::pair<int, int>> expected = {{0, 0}, {2, 0}, {2, 1}, {2, 2}, {2, 3},  {2, 4},
                                               {2, 5}, {1, 7}, {2, 7}, {2, 6}, {12, 9}, {0, 9}};
  // The dots were collected by row and then by column, so the expected list is put in the same
  // order.
  std::sort(expected.begin(), expected.end(),
            [](auto a, auto b) { return std::tie(a.second, a.first) < std::tie(b.second, b.first); });
  EXPECT_EQ(dots, expected);
}

TEST_F(JobInterpreterTest, RasterRowsPrintFromTheBlocksLeftEdgeOneRowEach) {
  // The W codes carry their number of bytes, and the highest bit is the leftmost dot: 0x80 0x01
  // sets dots 0 and 15 of the first row. The second row has one byte and sets dots 0 to 7, with
  // nothing left over from the longer row above.
  const std::string job = kPclJob + "\x1b*t300R\x1b*r1A" + "\x1b*b2W\x80\x01" + "\x1b*b1W\xff" + "\x1b*rB" + "\r\nX" +
                          kPclEnd;
  const TInterpretation read = InterpretPrinterOutput(job, pcl);
  EXPECT_TRUE(read.problems.empty());
  const TRenderedPage& page = read.jobs.at(0).pages.at(0);
  EXPECT_EQ(page.DotColumns(), 2400);
  EXPECT_EQ(page.DotRows(), 3000);  // the 10 inches of the printable length
  ASSERT_EQ(page.DotRowsInUse().size(), 2u);
  EXPECT_TRUE(page.Dot(0, 0));
  EXPECT_TRUE(page.Dot(15, 0));
  EXPECT_FALSE(page.Dot(1, 0));
  for (int c = 0; c < 8; ++c) EXPECT_TRUE(page.Dot(c, 1));
  EXPECT_FALSE(page.Dot(8, 1));
  ASSERT_EQ(page.Texts().size(), 1u);
  // The two raster rows moved the paper by 2/300 inch, and the line feed adds 1/6 inch.
  EXPECT_DOUBLE_EQ(page.Texts()[0].y, 2.0 / 300 + 1.0 / 6);
}

TEST_F(JobInterpreterTest, WhatComesPastThePageEndPrintsOnTheNextPage) {
  // At 1/6 inch a line, 66 line feeds use up the 11 inches of the page. The 67th puts "next" 1/6
  // inch down the second page.
  const std::string job = kEpsonJob + "top" + Repeat("\r\n", 67) + "next" + kEpsonEnd;
  const TInterpretation read = InterpretPrinterOutput(job, epson);
  ASSERT_EQ(read.jobs.at(0).pages.size(), 2u);
  EXPECT_EQ(read.jobs[0].pages[1].Texts().at(0).text, "next");
  // The position is the outcome of many added steps, so a small rounding error is allowed.
  EXPECT_NEAR(read.jobs[0].pages[1].Texts()[0].y, 1.0 / 6, 1e-9);
}

TEST_F(JobInterpreterTest, GraphicsCutShortKeepWhatIsThereAndAreReported) {
  struct TCase {
    std::string bytes;
    const TPrinterInfo* printer;
    const char* what;
    int dots;
  };
  // The streams stop without a closing code, so the unfinished page must still come out. In the
  // first case 16 columns are announced and two full ones arrive, giving 2 x 8 = 16 dots. In the
  // third, one byte of five arrives, and 0x81 has two dots. Where the count itself is missing or
  // incomplete, no dots are printed.
  const TCase cases[] = {
      {kEpsonJob + "\x1bK\x10\x00\xff\xff"s, &epson, "column graphics line cut short", 16},
      {kEpsonJob + "\x1bK\x10"s, &epson, "column graphics line cut short", 0},
      {kPclJob + "\x1b*b5W\x81", &pcl, "raster row cut short", 2},
      {kPclJob + "\x1b*bW\x81", &pcl, "raster row without its byte count", 0},
  };
  for (const TCase& c : cases) {
    const TInterpretation read = InterpretPrinterOutput(c.bytes, *c.printer);
    // Exactly one problem is expected, so the data byte after a W without a count must not be
    // reported as a second one.
    ASSERT_EQ(read.problems.size(), 1u) << c.what;
    EXPECT_EQ(read.problems[0].what, c.what);
    int dots = 0;
    for (const TRenderedJob& job : read.jobs) {
      for (const TRenderedPage& page : job.pages) {
        for (const auto& [row, line] : page.DotRowsInUse())
          dots += static_cast<int>(std::count(line.begin(), line.end(), 1));
      }
    }
    EXPECT_EQ(dots, c.dots) << c.what;
  }
}

}  // namespace

namespace {

// What a sink was given: per page its job, its text and its dots, row by row.
struct TPageRecord final : TPageSink {
  // A page is flattened into one string, so comparing two lists shows a difference in job number,
  // page order, text or dots.
  std::vector<std::string> pages;
  void Page(std::size_t job, const TRenderedPage& page) override {
    std::string record = std::to_string(job) + ":";
    for (const TTextRun& run : page.Texts()) record += run.text + "|";
    for (const auto& [row, line] : page.DotRowsInUse()) {
      record += std::to_string(row) + "=" + std::string(line.begin(), line.end()) + ";";
    }
    pages.push_back(record);
  }
};

// A stream read through a reader in small pieces, several times the window long, with raster rows
// and an unknown code across the window's moves, reads as the same stream held whole.
TEST(JobInterpreterWindow, AStreamReadInPiecesReadsAsTheWholeStream) {
  const TPrinterInfo pcl = ShippedPrinter("300 dpi");
  std::string stream;
  for (int job = 0; job < 2; ++job) {
    stream += kPclJob + "job " + std::to_string(job) + "\r\n\x1b*r1A";
    // The raster block runs on past the page end, so the page change is tested inside it as well.
    for (int row = 0; row < 4000; ++row) {  // past the 3000 rows of a page
      // 300 bytes are 2400 dots, the full width of the page. Most rows are blank; every 97th has
      // one byte set, at a place that shifts with the row, so a lost or shifted row changes the
      // record.
      std::string bytes(300, '\0');
      if (row % 97 == 0) bytes[static_cast<std::size_t>(row % 300)] = static_cast<char>(0x81);
      stream += "\x1b*b300W" + bytes;
      // This comes after rows 7, 1507 and 3007, three times in each job, between two raster rows.
      if (row % 1500 == 7) stream += "\x1b(s3B";  // a code the description lacks
    }
    stream += "\x1b*rB" + kPclEnd;
  }
  // Guards the test itself: a row takes 7 + 300 bytes, so two jobs of 4000 rows come to about 2.46
  // million bytes, above the 2162688 asked for here.
  ASSERT_GT(stream.size(), 2u * (1u << 20) + (1u << 16));
  TPageRecord whole;
  const TStreamSummary held = InterpretPrinterOutput(stream, pcl, whole);
  TPageRecord pieces;
  std::size_t at = 0;
  // Hands out at most 7777 bytes a call, however many are asked for, and returns 0 at the end of
  // the stream. A row with its code is 307 bytes, which does not divide 7777, so the pieces end at
  // changing places within the rows.
  const TStreamReader reader = [&](char* to, std::size_t size) {
    const std::size_t count = std::min({size, std::size_t{7777}, stream.size() - at});
    stream.copy(to, count, at);
    at += count;
    return count;
  };
  const TStreamSummary read = InterpretPrinterOutput(reader, pcl, pieces);
  EXPECT_EQ(read.jobOffsets, held.jobOffsets);
  // The sizes must agree before the loop indexes both lists.
  ASSERT_EQ(read.problems.size(), held.problems.size());
  for (std::size_t i = 0; i < read.problems.size(); ++i) {
    // Offsets count from the start of the stream, not from the piece in which the code was found.
    EXPECT_EQ(read.problems[i].offset, held.problems[i].offset);
    EXPECT_EQ(read.problems[i].count, held.problems[i].count);
  }
  // The two readings could agree and both be wrong, so the number of jobs is also checked against
  // the two that were built.
  EXPECT_EQ(held.jobOffsets.size(), 2u);
  EXPECT_EQ(pieces.pages, whole.pages);
}

}  // namespace
