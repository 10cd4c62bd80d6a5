// The printer's side of a print job: a byte stream read with the codes of a printer description
// and put on paper page by page, as the printer would.
//
// A job starts with the description's Reset (and its SetUp) and ends with the next Reset, so a file
// to which several jobs were appended holds them one after another; bytes outside any Reset pair
// form a job of their own. Text goes at the print position in the pitch and line spacing last
// selected; CR moves to the left edge, LF down one line, FormFeed ejects the page. A column line
// prints its bytes as 8-dot columns from the print position, bit 7 the top pin, and each PixDown
// moves the paper one pixel row; a raster row prints its bits from the left edge of the raster
// block, most significant first, and moves one pixel row down. What comes past the end of the
// page lands on the next one.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "printers/printer_info.h"
#include "render/rendered_page.h"

struct TRenderedJob {
  std::size_t offset = 0;  // of its first byte in the stream
  std::vector<TRenderedPage> pages;
};

// Takes each page as the stream ejects it, so that a long stream never holds more than one page.
class TPageSink {
 public:
  virtual ~TPageSink() = default;
  // A finished page of job `job` (counted from 0 in the stream); it is gone after the call.
  virtual void Page(std::size_t job, const TRenderedPage& page) = 0;
};

// Something in the stream that was skipped: a sequence the description does not name, or a
// graphics command that the stream does not hold whole. Each distinct one is kept once.
struct TStreamProblem {
  std::size_t offset = 0;  // of the first occurrence
  std::string bytes;       // the sequence (its first bytes for a long one)
  std::string what;
  int count = 1;
};

struct TInterpretation {
  std::vector<TRenderedJob> jobs;
  std::vector<TStreamProblem> problems;
};

// What a stream held when its pages went to a sink: each job's offset, and the problems.
struct TStreamSummary {
  std::vector<std::size_t> jobOffsets;
  std::vector<TStreamProblem> problems;
};

// Areas and resolutions used for a description whose own cannot make a page (an area under an
// inch, a resolution under one dot per inch).
inline constexpr double kFallbackAreaWidth = 8.0;
inline constexpr double kFallbackAreaLength = 11.0;
inline constexpr int kFallbackDpi = 72;

// Gives the next bytes of a stream: up to `size` of them into `to`, and their count; 0 at its end.
using TStreamReader = std::function<std::size_t(char* to, std::size_t size)>;

// Reads the stream, handing each page to the sink in order as it is ejected. From a reader only a
// window of the stream is held (about 2 MB), whatever its length.
TStreamSummary InterpretPrinterOutput(std::string_view bytes, const TPrinterInfo& printer, TPageSink& sink);
TStreamSummary InterpretPrinterOutput(const TStreamReader& read, const TPrinterInfo& printer, TPageSink& sink);
// The same, with every page kept.
TInterpretation InterpretPrinterOutput(std::string_view bytes, const TPrinterInfo& printer);

// One line about a problem: "offset 812: unknown code #027x (3 times)".
std::string ProblemText(const TStreamProblem& problem);
