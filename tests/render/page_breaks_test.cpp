// Where the pages of the reports break, read back from the job's own feeds (line feeds, pixel
// feeds, raster rows, form feeds) with every shipped printer description: no row of diagrams is
// cut by a page break, and no page is ejected while the next row of diagrams would still fit on it.
//
// A row of diagrams shows on paper as one unbroken run of dot rows (the frame's sides have ink in
// every row from its top edge to its bottom edge), and the lines under it are text: so a row cut
// in two shows as two runs shorter than a whole diagram.
#include <gtest/gtest.h>

#include <functional>

#include "camera/film.h"
#include "print/report.h"
#include "render/job_interpreter.h"
#include "render_fixture.h"
#include "support/test_games.h"

namespace {

TGameRecord EveryPlies(int plies, int perDiagram) {
  TGameRecord game = test_support::GameOf(plies);
  game.Info.White = "Alder, Ruth";
  game.Info.Black = "Brand, Otto";
  game.Info.Tournament = "Club Championship";
  game.Format.PlyPerDiagram = DoubleToReal48(perDiagram);
  return game;
}

struct TReportCase {
  const char* name;
  std::function<TReportSubject()> subject;
};

const TReportCase kReports[] = {
    {"Film",
     [] {
       static const TFilm film = [] {
         TFilm f;
         const TGameRecord game = test_support::GameOf(32);
         for (int n = 1; n <= 32; ++n) f.SetFrame(n, game.Move(n - 1).Position, "GAMES/ALDER.VM5", false);
         return f;
       }();
       return TReportSubject(&film);
     }},
    {"EveryPly",
     [] {
       static const TGameRecord game = EveryPlies(60, 1);
       return TReportSubject(&game);
     }},
    {"EveryTwoPlies",
     [] {
       static const TGameRecord game = EveryPlies(80, 2);
       return TReportSubject(&game);
     }},
    {"EverySixPlies",
     [] {
       static const TGameRecord game = EveryPlies(160, 6);
       return TReportSubject(&game);
     }},
};

const char* const kPrinters[] = {"9-pin)  60 x 72",  "9-pin) 120 x 72",  "72 x 72",
                                 "24-pin)  60 x 60", "24-pin) 120 x 60", "Proprinter",
                                 "75 dpi",           "150 dpi",          "300 dpi"};

bool ImageBit(TPieceImageSet& images, int image, int x, int y) {
  return ((images.GetBand(y / 8 + 1, image)[static_cast<std::size_t>(x)] >> (7 - y % 8)) & 1) != 0;
}

// The dot rows of the frame's top edge above its ink, and of the bottom edge below it.
std::pair<int, int> FrameMargins(TPieceImageSet& images) {
  const int h = images.Height();
  int above = h;
  int below = h;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < images.Width(); ++x) {
      if (ImageBit(images, kImageFrameTop, x, y)) above = std::min(above, y);
      if (ImageBit(images, kImageFrameBottom, x, y)) below = std::min(below, h - 1 - y);
    }
  }
  return {above, below};
}

// Runs of consecutive dot rows with ink: (first row, number of rows).
std::vector<std::pair<int, int>> InkRuns(const TRenderedPage& page) {
  std::vector<std::pair<int, int>> runs;
  for (const auto& [row, line] : page.DotRowsInUse()) {
    if (!runs.empty() && runs.back().first + runs.back().second == row) {
      ++runs.back().second;
    } else {
      runs.emplace_back(row, 1);
    }
  }
  return runs;
}

// Inches from the top of the page to the bottom of its lowest mark.
double BottomOfMarks(const TRenderedPage& page) {
  double bottom = 0;
  for (const TTextRun& run : page.Texts()) bottom = std::max(bottom, run.y + run.lineHeight);
  if (!page.DotRowsInUse().empty()) {
    bottom = std::max(bottom, static_cast<double>(page.DotRowsInUse().rbegin()->first + 1) / page.DpiV());
  }
  return bottom;
}

class PageBreaksTest : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(PageBreaksTest, NoRowOfDiagramsIsCutAndPagesHoldAllTheRowsThatFit) {
  const TPrinterInfo printer = ShippedPrinter(kPrinters[std::get<0>(GetParam())]);
  const TReportCase& report = kReports[std::get<1>(GetParam())];
  TReportRun job(printer);
  PrintReport(job.device, job.images, VM_PROGRAM_DIR, job.answers, nullptr, report.subject());
  ASSERT_TRUE(job.answers.errors.empty()) << job.answers.errors[0];
  const TKeptStream& stream = job.stream;
  TPieceImageSet& images = job.images;
  if (KeepPreviews()) {
    std::ofstream(PreviewDir() + "/" + report.name + "-" + std::to_string(std::get<0>(GetParam()) + 1) + ".job",
                  std::ios::binary)
        << stream.bytes;
  }

  const TInterpretation read = InterpretPrinterOutput(stream.bytes, printer);
  ASSERT_TRUE(read.problems.empty()) << ProblemText(read.problems.at(0));
  ASSERT_EQ(read.jobs.size(), 1u);
  const std::vector<TRenderedPage>& pages = read.jobs[0].pages;
  // Nothing ran past the end of a page onto the next: each page was ejected by the job.
  EXPECT_EQ(pages.size(), static_cast<std::size_t>(stream.formFeeds + 1));

  const auto [above, below] = FrameMargins(images);
  const int rowDots = 10 * images.Height() - above - below;
  const double rowInches = 10.0 * images.Height() / job.device.DpiV();
  int rows = 0;
  for (std::size_t p = 0; p < pages.size(); ++p) {
    SCOPED_TRACE("page " + std::to_string(p + 1) + " of " + std::to_string(pages.size()));
    for (const auto& [top, length] : InkRuns(pages[p])) {
      EXPECT_EQ(length, rowDots) << "the row of diagrams at dot row " << top;
      ++rows;
    }
    if (p + 1 < pages.size()) {
      EXPECT_LT(pages[p].Length() - BottomOfMarks(pages[p]), rowInches) << "a row of diagrams would still fit";
    }
  }
  EXPECT_GT(rows, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryShippedPrinter, PageBreaksTest,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(kPrinters))),
                                            ::testing::Range(0, static_cast<int>(std::size(kReports)))),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& param) {
                           return std::string(kReports[std::get<1>(param.param)].name) + "_Printer" +
                                  std::to_string(std::get<0>(param.param) + 1);
                         });

}  // namespace
