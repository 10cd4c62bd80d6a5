// Any bytes as printer output, read with the codes of a column and of a raster description: nothing
// may crash, hang or read out of bounds; every dot lies on its page, every job starts inside the
// stream and in order, and each problem is reported once with an offset inside the stream.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "render/job_interpreter.h"
#include "util/real48.h"

namespace {

TPrinterInfo Printer(bool raster) {
  TPrinterInfo p;
  p.Flags = 0x7E;
  p.Pitch10 = raster ? "\x1b(s10H" : "\x12\x1bP";
  p.Pitch12 = raster ? "\x1b(s12H" : "\x12\x1bM";
  p.Pitch17 = raster ? "\x1b(s16.67H" : "\x1bP\x0f";
  p.Spacing6 = raster ? "\x1b&l6D"
                      : "\x1b"
                        "2";
  p.Spacing8 = raster ? "\x1b&l8D"
                      : "\x1b"
                        "0";
  p.Spacing12 = raster ? "\x1b&l12D"
                       : "\x1b"
                         "3\x12";
  p.SetUp = raster ? "\x1b"
                     "E"
                   : "\x1b@";
  p.Reset = p.SetUp;
  p.FormFeed = "\x0c";
  p.Graphics1 = raster ? "\x1b*t75R\x1b*r1A" : "\x1bK";
  if (raster) {
    p.Graphics2 = "\x1b*b";
    p.Graphics3 = "W";
    p.Graphics4 = "\x1b*rB";
  }
  p.PixDown = raster ? "" : "\x1bJ\x03";
  p.PixUp = raster ? "" : "\x1bj\x03";
  p.AreaWidth = DoubleToReal48(8.0);
  p.AreaLength = DoubleToReal48(raster ? 10.5 : 11.0);
  p.DpiH = DoubleToReal48(raster ? 75 : 60);
  p.DpiV = DoubleToReal48(raster ? 75 : 72);
  p.RasterStyle = raster ? 1 : 0;
  return p;
}

void Check(std::string_view bytes, const TPrinterInfo& printer) {
  const TInterpretation read = InterpretPrinterOutput(bytes, printer);
  std::size_t previous = 0;
  for (const TRenderedJob& job : read.jobs) {
    if (job.offset < previous || (job.offset >= bytes.size() && !bytes.empty())) std::abort();
    previous = job.offset;
    for (const TRenderedPage& page : job.pages) {
      for (const auto& [row, line] : page.DotRowsInUse()) {
        if (row < 0 || row >= page.DotRows() || line.size() != static_cast<std::size_t>(page.DotColumns()))
          std::abort();
      }
    }
  }
  std::set<std::pair<std::string, std::string>> seen;
  for (const TStreamProblem& problem : read.problems) {
    if (problem.offset >= bytes.size() || problem.count < 1 || problem.bytes.empty()) std::abort();
    if (!seen.insert({problem.bytes, problem.what}).second) std::abort();
    (void)ProblemText(problem);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const TPrinterInfo column = Printer(false);
  static const TPrinterInfo raster = Printer(true);
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Check(bytes, column);
  Check(bytes, raster);
  return 0;
}
