// Report-like jobs printed through the print device and the diagram functions with a column and a
// raster printer, rendered and read back: every diagram row at its pixel box with the dots of its
// piece images and nothing else across the band, the captions under their diagrams, the pages.
// With VM_RENDER_PREVIEW set to a directory, the jobs and their PNG pages are kept there.

#include "render/job_interpreter.h"
#include "render/page_drawing.h"
#include "render_fixture.h"

namespace {

// The dots one row of four diagrams should print across the whole band, row by row.
std::vector<std::vector<std::uint8_t>> ExpectedRow(TPrintedJob& job, const TFourPositions& four) {
  const int w = job.images.Width();
  const int h = job.images.Height();
  std::vector<std::vector<std::uint8_t>> rows(
      static_cast<std::size_t>(10 * h), std::vector<std::uint8_t>(static_cast<std::size_t>(job.layout.bandWidth)));
  for (int y = 0; y < 10 * h; ++y) {
    const int cellRow = 9 - y / h;
    const int band = y % h / 8 + 1;
    const int bit = 7 - y % h % 8;
    for (int d = 0; d < 4; ++d) {
      for (int c = 1; c <= 10; ++c) {
        const auto bytes = job.images.GetBand(band, ImageIndexOf(four[static_cast<std::size_t>(d)], 10 * cellRow + c));
        for (int i = 0; i < w; ++i) {
          const int x = job.layout.firstColumn + 10 * w * d + w * (c - 1) + i;
          rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = (bytes[static_cast<std::size_t>(i)] >> bit) &
                                                                           1;
        }
      }
    }
  }
  return rows;
}

std::size_t FirstInk(const std::vector<std::vector<std::uint8_t>>& rows) {
  for (std::size_t y = 0; y < rows.size(); ++y) {
    if (std::find(rows[y].begin(), rows[y].end(), 1) != rows[y].end()) return y;
  }
  return rows.size();
}

// A diagram row found on a page: its top dot row, and the caption line under it.
struct TFoundRow {
  std::size_t page = 0;
  int top = 0;
  const TTextRun* caption = nullptr;
};

struct TPrinterCase {
  const char* name;
  int rows;
  std::size_t pages;
  double ppi;  // of the PNG read back
};

class RenderedReportTest : public ::testing::TestWithParam<TPrinterCase> {};

TEST_P(RenderedReportTest, DiagramsAtTheirBoxesCaptionsUnderThemAndThePages) {
  TPrintedJob job;
  job.printer = ShippedPrinter(GetParam().name);
  PrintReportLikeJob(job, GetParam().rows);
  ASSERT_FALSE(HasFatalFailure());
  const std::string stem = PreviewDir() + "/render-" +
                           std::string(GetParam().name == std::string("300 dpi") ? "pcl300" : "epson60x72");
  if (KeepPreviews()) std::ofstream(stem + ".job", std::ios::binary) << job.bytes;
  const TInterpretation read = InterpretPrinterOutput(job.bytes, job.printer);
  EXPECT_TRUE(read.problems.empty()) << ProblemText(read.problems.at(0));
  ASSERT_EQ(read.jobs.size(), 1u);
  const std::vector<TRenderedPage>& pages = read.jobs[0].pages;
  ASSERT_EQ(pages.size(), GetParam().pages);

  const auto expected = ExpectedRow(job, SampleDiagrams());
  const std::size_t inkFrom = FirstInk(expected);
  const int h = static_cast<int>(expected.size());
  std::vector<TFoundRow> found;
  for (std::size_t p = 0; p < pages.size(); ++p) {
    const TRenderedPage& page = pages[p];
    const auto& dots = page.DotRowsInUse();
    auto next = dots.begin();
    while (next != dots.end()) {
      const int top = next->first - static_cast<int>(inkFrom);
      int wrong = 0;
      for (int y = 0; y < h; ++y) {
        for (int x = 0; x < page.DotColumns(); ++x) {
          const std::uint8_t want = x < job.layout.bandWidth
                                        ? expected[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]
                                        : 0;
          wrong += page.Dot(x, top + y) != (want != 0);
        }
      }
      EXPECT_EQ(wrong, 0) << "page " << p + 1 << " row at " << top;
      TFoundRow row{p, top, nullptr};
      // The caption line is the first text below the row.
      const double bottom = static_cast<double>(top + h) / page.DpiV();
      for (const TTextRun& run : page.Texts()) {
        if (run.y >= bottom - 1e-9 && (row.caption == nullptr || run.y < row.caption->y)) row.caption = &run;
      }
      found.push_back(row);
      next = dots.lower_bound(top + h);
    }
  }
  ASSERT_EQ(found.size(), static_cast<std::size_t>(GetParam().rows));

  // Each caption starts under its diagram: after its two blanks, less the characters that the
  // rounding of the column width to whole characters has taken off the columns before it.
  const double dpiH = pages[0].DpiH();
  for (std::size_t r = 0; r < found.size(); ++r) {
    ASSERT_NE(found[r].caption, nullptr) << r;
    const TTextRun& line = *found[r].caption;
    EXPECT_NEAR(line.y - static_cast<double>(found[r].top + h) / pages[0].DpiV(), 0, 1.0 / pages[0].DpiV());
    std::size_t from = 0;
    for (std::size_t d = 0; d < 3; ++d) {
      const std::string& caption = job.captions[r][d];
      const std::size_t at = line.text.find(caption, from);
      ASSERT_NE(at, std::string::npos) << caption << " in \"" << line.text << "\" at " << line.y;
      const double diagramLeft = (job.layout.firstColumn + 10.0 * job.images.Width() * static_cast<double>(d)) / dpiH;
      EXPECT_GT(line.CharacterX(at), diagramLeft) << "row " << r + 1 << " caption " << d + 1;
      EXPECT_LT(line.CharacterX(at), diagramLeft + 3.0 / 17) << "row " << r + 1 << " caption " << d + 1;
      from = at + caption.size();
    }
  }

  // The PNG of the first page: a dot where the model has one, paper where it has none, across the
  // first diagram row; ink in the first caption's characters and none in the blanks after it.
  const TRenderedPage& page = pages[0];
  const TPng png = DrawnPage(page, stem + ".png", GetParam().ppi, KeepPreviews());
  EXPECT_EQ(png.WrongDots(page, found[0].top, found[0].top + h), 0);
  const TTextRun& line = *found[0].caption;
  const std::string& first = job.captions[0][0];
  const std::size_t at = line.text.find(first);
  const double top = line.y;
  const double bottom = line.y + line.lineHeight;
  EXPECT_TRUE(png.InkIn(line.CharacterX(at), top, line.CharacterX(at + 1), bottom));
  EXPECT_TRUE(png.InkIn(line.CharacterX(at + first.size() - 1), top, line.CharacterX(at + first.size()), bottom));
  const std::size_t second = line.text.find(job.captions[0][1]);
  EXPECT_FALSE(png.InkIn(line.CharacterX(at + first.size()) + 0.01, top, line.CharacterX(second) - 0.01, bottom));
  EXPECT_FALSE(png.InkIn(0, top, line.CharacterX(at) - 0.01, bottom));
}

// The drawing caches go when every test has drawn.
class TDrawingCaches final : public ::testing::Environment {
 public:
  void TearDown() override { ReleaseDrawingCaches(); }
};
const auto* const kDrawingCaches = ::testing::AddGlobalTestEnvironment(new TDrawingCaches);

INSTANTIATE_TEST_SUITE_P(ColumnAndRaster, RenderedReportTest,
                         ::testing::Values(TPrinterCase{"9-pin)  60 x 72", 6, 2, 300},
                                           TPrinterCase{"300 dpi", 6, 2, 300}),
                         [](const ::testing::TestParamInfo<TPrinterCase>& param) {
                           return param.index == 0 ? std::string("Epson60x72") : std::string("Pcl300");
                         });

}  // namespace
