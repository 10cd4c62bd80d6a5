// The four reports (diagrams every so many plies, at the marked moves, the desktop games, the
// film) printed by the print entry with the shipped column printer at 60 x 72 dpi and the raster
// printer at 300 dpi, rendered and read back. Whatever the report puts in a row, every dot of it
// lies in one of the four diagram boxes, each printed box has its whole frame at its place, an
// empty slot prints nothing, the first caption line under a row starts its columns under the
// diagrams, the PNG shows the dots, and the pages are those the device ejected.
#include <gtest/gtest.h>

#include <functional>

#include "camera/film.h"
#include "print/report.h"
#include "render/job_interpreter.h"
#include "render_fixture.h"
#include "support/test_games.h"

namespace {

// A game of the shared kind, with players' names for the page header.
TGameRecord GameOf(int plies, const std::vector<int>& marked = {}) {
  TGameRecord game = test_support::GameOf(plies, marked);
  game.Info.White = "Alder, Ruth";
  game.Info.Black = "Brand, Otto";
  return game;
}

// The frame cells of a diagram: (cell row, cell column from 1) and the image each always has.
std::vector<std::pair<std::pair<int, int>, int>> FrameCells() {
  std::vector<std::pair<std::pair<int, int>, int>> cells = {{{9, 1}, kImageFrameTopLeft},
                                                            {{9, 10}, kImageFrameTopRight},
                                                            {{0, 1}, kImageFrameBottomLeft},
                                                            {{0, 10}, kImageFrameBottomRight}};
  for (int i = 2; i <= 9; ++i) {
    cells.push_back({{9, i}, kImageFrameTop});
    cells.push_back({{0, i}, kImageFrameBottom});
    cells.push_back({{10 - i, 1}, kImageFrameLeft});
    cells.push_back({{10 - i, 10}, kImageFrameRight});
  }
  return cells;
}

bool ImageBit(TPieceImageSet& images, int image, int x, int y) {
  return ((images.GetBand(y / 8 + 1, image)[static_cast<std::size_t>(x)] >> (7 - y % 8)) & 1) != 0;
}

int FirstInkRow(TPieceImageSet& images, int image) {
  for (int y = 0; y < images.Height(); ++y) {
    for (int x = 0; x < images.Width(); ++x) {
      if (ImageBit(images, image, x, y)) return y;
    }
  }
  return images.Height();
}

struct TReportCase {
  const char* name;
  std::function<void(TPrintDevice&, TPieceImageSet&, TReportQuestions&)> print;
};

struct TReportPrinter {
  const char* name;
  const char* label;
};

class ReportPagesTest : public ::testing::TestWithParam<std::tuple<TReportPrinter, int>> {};

const TReportCase& CaseOf(int index) {
  static const TGameRecord every4 = [] {
    TGameRecord game = GameOf(40);
    game.Format.PlyPerDiagram = DoubleToReal48(4);
    return game;
  }();
  static const TGameRecord marked = [] {
    TGameRecord game = GameOf(30, {3, 9, 10, 17, 30});
    game.Format.PlyPerDiagram = DoubleToReal48(0);
    return game;
  }();
  static const TGameRecord shortGame = GameOf(7);
  static const TFilm film = [] {
    TFilm f;
    const TGameRecord game = GameOf(20);
    for (int n : {1, 2, 3, 6, 9, 17, 20}) f.SetFrame(n, game.Move(n - 1).Position, "GAMES/ALDER.VM5", n % 2 == 0);
    return f;
  }();
  static const TReportCase cases[] = {
      {"SelectedDiagrams", [](TPrintDevice& d, TPieceImageSet& i,
                              TReportQuestions& q) { PrintReport(d, i, VM_PROGRAM_DIR, q, nullptr, &every4); }},
      {"MarkedDiagrams", [](TPrintDevice& d, TPieceImageSet& i,
                            TReportQuestions& q) { PrintReport(d, i, VM_PROGRAM_DIR, q, nullptr, &marked); }},
      {"DesktopGames",
       [](TPrintDevice& d, TPieceImageSet& i, TReportQuestions& q) {
         PrintReport(d, i, VM_PROGRAM_DIR, q, nullptr, TDesktopGames{&every4, nullptr, &shortGame, &marked});
       }},
      {"Film", [](TPrintDevice& d, TPieceImageSet& i,
                  TReportQuestions& q) { PrintReport(d, i, VM_PROGRAM_DIR, q, nullptr, &film); }},
  };
  return cases[index];
}

TEST_P(ReportPagesTest, RowsCaptionsAndPagesReadBack) {
  const TReportPrinter& which = std::get<0>(GetParam());
  const TReportCase& report = CaseOf(std::get<1>(GetParam()));
  const TPrinterInfo printer = ShippedPrinter(which.name);
  TReportRun job(printer);
  report.print(job.device, job.images, job.answers);
  ASSERT_TRUE(job.answers.errors.empty()) << job.answers.errors[0];
  const TKeptStream& stream = job.stream;
  const TPrintDevice& device = job.device;
  TPieceImageSet& images = job.images;
  const std::string stem = PreviewDir() + "/" + report.name + "-" + which.label;
  if (KeepPreviews()) std::ofstream(stem + ".job", std::ios::binary) << stream.bytes;

  const TInterpretation read = InterpretPrinterOutput(stream.bytes, printer);
  EXPECT_TRUE(read.problems.empty()) << ProblemText(read.problems.at(0));
  ASSERT_EQ(read.jobs.size(), 1u);
  const std::vector<TRenderedPage>& pages = read.jobs[0].pages;
  EXPECT_EQ(pages.size(), static_cast<std::size_t>(stream.formFeeds + 1));

  const TDiagramLayout layout = DiagramLayoutOf(device, images);
  const int w = images.Width();
  const int h = images.Height();
  const int inkFrom = std::min({FirstInkRow(images, kImageFrameTopLeft), FirstInkRow(images, kImageFrameTop),
                                FirstInkRow(images, kImageFrameTopRight)});
  const auto frame = FrameCells();
  int rows = 0;
  for (std::size_t p = 0; p < pages.size(); ++p) {
    const TRenderedPage& page = pages[p];
    const auto& dots = page.DotRowsInUse();
    for (auto next = dots.begin(); next != dots.end(); next = dots.lower_bound(next->first - inkFrom + 10 * h)) {
      SCOPED_TRACE("page " + std::to_string(p + 1) + ", row of diagrams at dot row " + std::to_string(next->first));
      const int top = next->first - inkFrom;
      ++rows;
      int outside = 0;
      std::array<bool, 4> printed{};
      for (const auto& [row, line] : dots) {
        if (row < top || row >= top + 10 * h) continue;
        for (int x = 0; x < page.DotColumns(); ++x) {
          if (line[static_cast<std::size_t>(x)] == 0) continue;
          const int d = (x - layout.firstColumn) / (10 * w);
          if (x < layout.firstColumn || d > 3) {
            ++outside;
          } else {
            printed[static_cast<std::size_t>(d)] = true;
          }
        }
      }
      EXPECT_EQ(outside, 0);
      for (int d = 0; d < 4; ++d) {
        if (!printed[static_cast<std::size_t>(d)]) continue;  // an empty slot prints image 0, blank
        int wrong = 0;
        for (const auto& [cell, image] : frame) {
          const int left = layout.firstColumn + 10 * w * d + w * (cell.second - 1);
          const int cellTop = top + h * (9 - cell.first);
          for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) wrong += page.Dot(left + x, cellTop + y) != ImageBit(images, image, x, y);
          }
        }
        EXPECT_EQ(wrong, 0) << "diagram " << d + 1;
      }
      // The first line below the row: its four columns, two blanks in each, start under the
      // diagrams, and nothing stands left of the first.
      const double bottom = static_cast<double>(top + 10 * h) / page.DpiV();
      const TTextRun* caption = nullptr;
      for (const TTextRun& run : page.Texts()) {
        if (run.y >= bottom - 1e-9 && (caption == nullptr || run.y < caption->y)) caption = &run;
      }
      if (caption == nullptr) continue;  // the page ended under the row
      const std::string& text = caption->text;
      const std::size_t first = text.find_first_not_of(' ');
      EXPECT_GE(first, static_cast<std::size_t>(layout.marginChars + 2)) << text;
      for (int d = 0; d < 4; ++d) {
        const auto at = static_cast<std::size_t>(layout.marginChars + d * layout.columnChars + 2);
        if (at >= text.size() || text[at] == ' ' || text[at - 1] != ' ' || text[at - 2] != ' ') continue;
        const double left = static_cast<double>(layout.firstColumn + 10 * w * d) / page.DpiH();
        EXPECT_GT(caption->CharacterX(at), left) << "column " << d + 1 << ": " << text;
        EXPECT_LT(caption->CharacterX(at), left + 3.0 / 17) << "column " << d + 1 << ": " << text;
      }
    }
    if (p == 0 && !dots.empty()) {
      const TPng png = DrawnPage(page, stem + ".png", 300, KeepPreviews());
      const int top = dots.begin()->first - inkFrom;
      EXPECT_EQ(png.WrongDots(page, top, top + 10 * h), 0);
    }
  }
  EXPECT_GT(rows, 0);
}

INSTANTIATE_TEST_SUITE_P(FourReports, ReportPagesTest,
                         ::testing::Combine(::testing::Values(TReportPrinter{"9-pin)  60 x 72", "Epson60x72"},
                                                              TReportPrinter{"300 dpi", "Pcl300"}),
                                            ::testing::Range(0, 4)),
                         [](const ::testing::TestParamInfo<std::tuple<TReportPrinter, int>>& param) {
                           return std::string(CaseOf(std::get<1>(param.param)).name) + "_" +
                                  std::get<0>(param.param).label;
                         });

}  // namespace
