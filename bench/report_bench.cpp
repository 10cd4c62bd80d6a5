// Speed of a printed game: 200 plies with a diagram every 2 plies, at 60, 180 and 300 dpi, on a
// column and a raster printer, to a stream that only counts. Reports the job's bytes per second
// and the peak resident memory (which stays near one band of the printable width).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "print/report.h"
#include "util/io_error.h"
#include "util/real48.h"

namespace {

// Drops the bytes after adding up their number, so no disk time enters the figures. The sum is not
// reset between iterations.
struct TCountingStream final : TPrinterStream {
  std::size_t bytes = 0;
  std::int16_t Open() override { return ioOk; }
  std::int16_t Write(std::string_view piece) override {
    bytes += piece.size();
    return ioOk;
  }
  std::int16_t Close() override { return ioOk; }
};

struct TNoQuestions final : TReportQuestions {
  void SelectPrinter() override {}
  bool ConfirmReady() override { return true; }
  void Inform(std::string_view) override {}
  void ShowError(std::string_view) override {}
};

// Four plies bring both knights home again, so the sequence repeats at any length: 200 plies make
// 50 rounds.
TGameRecord LongGame() {
  static const char* const kShuffle[] = {"g1f3", "g8f6", "f3g1", "f6g8"};
  TGameRecord game;
  for (int ply = 0; ply < 200; ++ply) {
    TStoredMove m;
    m.Text = kShuffle[ply % 4];
    game.PlayMove(m);
  }
  game.Format.PlyPerDiagram = DoubleToReal48(2);
  return game;
}

TPrinterInfo BenchPrinter(int dpi, bool raster) {
  TPrinterInfo p;
  p.Flags = kNewPrinterFlags;
  p.Name = "Bench printer";
  p.Pitch17 = "\x0f";
  // The literal is split because a hex escape takes in every hex digit after it: written in one
  // piece, the 2 would join the escape instead of following it as a character.
  p.Spacing6 =
      "\x1b"
      "2";
  p.Spacing8 =
      "\x1b"
      "0";
  p.Reset = "\x1b@";
  p.FormFeed = "\x0c";
  p.Graphics1 = raster ? "\x1b*r1A" : "\x1b*";
  p.Graphics2 = raster ? "\x1b*b" : "";
  p.Graphics3 = raster ? "W" : "";
  p.Graphics4 = raster ? "\x1b*rB" : "";
  p.PixDown = "\x1bJ\x01";
  p.AreaWidth = DoubleToReal48(8.0);
  p.AreaLength = DoubleToReal48(10.5);
  p.DpiH = DoubleToReal48(dpi);
  p.DpiV = DoubleToReal48(dpi);
  p.RasterStyle = raster ? 1 : 0;
  return p;
}

// Images of a cell width filling about three quarters of 8 inches with four diagrams.
std::string ImageDirectory(int dpi) {
  const auto dir = std::filesystem::temp_directory_path() / ("vm-report-bench-" + std::to_string(dpi));
  std::filesystem::create_directories(dir);
  // Integer division rounds down: 60 dpi gives 9 pixels, 180 gives 27 and 300 gives 45. Rows fill
  // whole bytes, so a 9-pixel image takes 9 rows of 2 bytes, 18 in all.
  const int size = dpi * 8 * 3 / 4 / 40;
  // Braces make a string of two characters, width and height; parentheses would repeat one
  // character `size` times.
  std::string bytes{static_cast<char>(size), static_cast<char>(size)};
  const std::size_t imageBytes = static_cast<std::size_t>(size) * static_cast<std::size_t>((size - 1) / 8 + 1);
  for (int i = 0; i < kImageCount; ++i) bytes.append(imageBytes, static_cast<char>(0x55 + i));
  // The unnamed stream closes at the end of this statement, so the file is complete before a
  // report reads it.
  std::ofstream(PieceImageFileName(dir.string(), dpi, dpi), std::ios::binary) << bytes;
  return dir.string();
}

void BM_PrintLongGame(benchmark::State& state) {
  const int dpi = static_cast<int>(state.range(0));
  const bool raster = state.range(1) != 0;
  const TGameRecord game = LongGame();
  const std::string dir = ImageDirectory(dpi);
  TCountingStream stream;
  TPrintDevice device(stream);
  device.SetPrinter(BenchPrinter(dpi, raster));
  TPieceImageSet images;
  TNoQuestions questions;
  TNoProgress progress;
  for (auto _ : state) PrintReport(device, images, dir, questions, &progress, &game);
  state.SetBytesProcessed(static_cast<std::int64_t>(stream.bytes));
  // The stream has counted every iteration, so the size of one job is the total divided by the
  // iterations.
  state.counters["job_bytes"] = static_cast<double>(stream.bytes) / static_cast<double>(state.iterations());
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // This is the peak of the whole process so far, so it cannot fall from one case to the next.
  state.counters["peak_rss_kb"] = static_cast<double>(usage.ru_maxrss);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PrintLongGame)->ArgsProduct({{60, 180, 300}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace
