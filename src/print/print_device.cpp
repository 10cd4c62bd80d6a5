/*
 * Turns report lines into printer codes and text while counting the print position in inches.
 * WriteText closes graphics, breaks the page when the line does not fit, prints the header when
 * the position is still inside it, and then selects spacing and pitch for the text; WriteLine adds
 * the line end and moves down. Output passes through Send, which drops everything after an error,
 * while the position goes on being counted. Header lines have to be set after StartJob, because it
 * clears them.
 */
#include "print/print_device.h"

#include <algorithm>
#include <cmath>

#include "print/line_style.h"
#include "util/io_error.h"
#include "util/real48.h"

namespace {

constexpr std::string_view kLineEnd = "\r\n";

}  // namespace

TPrintDevice::TPrintDevice(TPrinterStream& stream) : stream_(stream) {}

void TPrintDevice::SetPrinter(const TPrinterInfo& printer) {
  printer_ = printer;
  header_ = {};
}

double TPrintDevice::AreaWidth() const { return Real48ToDouble(printer_.AreaWidth); }
double TPrintDevice::AreaLength() const { return Real48ToDouble(printer_.AreaLength); }
double TPrintDevice::RealDpiH() const { return Real48ToDouble(printer_.DpiH); }
double TPrintDevice::RealDpiV() const { return Real48ToDouble(printer_.DpiV); }
int TPrintDevice::DpiH() const { return static_cast<int>(std::lround(RealDpiH())); }
int TPrintDevice::DpiV() const { return static_cast<int>(std::lround(RealDpiV())); }

void TPrintDevice::Send(std::string_view bytes) {
  if (error_ != ioOk || bytes.empty()) return;
  error_ = stream_.Write(bytes);
}

void TPrintDevice::SendLineEnd() { Send(kLineEnd); }

void TPrintDevice::StartJob() {
  if (!HasPrinter()) {
    jobState_ = kJobNoPrinter;
    return;
  }
  jobState_ = kJobRunning;
  graphicsState_ = kGraphicsNone;
  headerCount_ = 0;
  lineHeight_ = kSixthInch;
  headerHeight_ = 0;
  x_ = 0;
  y_ = 0;
  rasterRows_ = 0;
  header_ = {};
  // A failed open stays in error_, so the two codes below are not sent.
  error_ = stream_.Open();
  Send(printer_.Reset.View());
  Send(printer_.SetUp.View());
}

void TPrintDevice::SetHeaderLine(int index, std::uint8_t style, std::string_view text) {
  if (index < 1 || index > kMaxHeaderLines) return;
  header_[static_cast<std::size_t>(index - 1)] = {style, std::string(text)};
  RecomputeHeaderHeight();
}

void TPrintDevice::SetHeaderCount(int count) {
  headerCount_ = std::clamp(count, 0, kMaxHeaderLines);
  RecomputeHeaderHeight();
}

// Two lines at 6 lines per inch and one at 8 make 0.1666 + 0.1666 + 0.125 = 0.4582 inch.
void TPrintDevice::RecomputeHeaderHeight() {
  headerHeight_ = 0;
  for (int i = 0; i < headerCount_; ++i) {
    headerHeight_ += LineHeightOf(LinesPerInchOfStyle(header_[static_cast<std::size_t>(i)].style));
  }
}

void TPrintDevice::SelectSpacing(int linesPerInch) {
  lineHeight_ = LineHeightOf(linesPerInch);
  switch (linesPerInch) {
    case 8: Send(printer_.Spacing8.View()); break;
    case 12: Send(printer_.Spacing12.View()); break;
    default: Send(printer_.Spacing6.View()); break;
  }
}

void TPrintDevice::EndGraphics() {
  if (graphicsState_ == kGraphicsRasterOpen) EndRaster();
  graphicsState_ = kGraphicsNone;
}

std::size_t TPrintDevice::SendFitting(std::uint8_t style, std::string_view text) {
  const TPitch pitch = PitchOfStyle(style);
  // Whole characters only: a width of 8 inches with x_ at 2 leaves (8 - 2) * 17 = 102 at 17 cpi.
  const double room = std::trunc((AreaWidth() - x_) * MetricsOf(pitch).factor);
  switch (pitch) {
    case TPitch::Cpi12: Send(printer_.Pitch12.View()); break;
    case TPitch::Cpi17: Send(printer_.Pitch17.View()); break;
    case TPitch::Cpi10: Send(printer_.Pitch10.View()); break;
  }
  // Room can be negative once x_ has passed the width, so it is tested before the conversion to an
  // unsigned count.
  const std::size_t count = room <= 0 ? 0 : static_cast<std::size_t>(std::min(room, static_cast<double>(text.size())));
  Send(text.substr(0, count));
  return count;
}

void TPrintDevice::WriteText(std::uint8_t style, std::string_view text) {
  EndGraphics();
  if (AreaLength() - y_ < LineHeightOf(LinesPerInchOfStyle(style))) EndPage();
  // Tested after the page break, because EndPage sets y_ to 0 and so brings the header onto the
  // new page.
  if (y_ < headerHeight_) PrintHeader();
  // Selected after the header, whose lines may have left another spacing and lineHeight_ behind.
  SelectSpacing(LinesPerInchOfStyle(style));
  const std::size_t written = SendFitting(style, text);
  x_ += static_cast<double>(written) * MetricsOf(PitchOfStyle(style)).characterWidth;
}

void TPrintDevice::WriteLine(std::uint8_t style, std::string_view text) {
  WriteText(style, text);
  SendLineEnd();
  // A line after raster rows too is printed where they left the paper, and feeds its own height.
  y_ += lineHeight_;
  x_ = 0;
}

void TPrintDevice::PrintHeader() {
  EndGraphics();
  for (int i = 0; i < headerCount_; ++i) {
    const THeaderLine& line = header_[static_cast<std::size_t>(i)];
    SelectSpacing(LinesPerInchOfStyle(line.style));
    SendFitting(line.style, line.text);
    SendLineEnd();
    // From the top of the page this adds the same heights in the same order as
    // RecomputeHeaderHeight, so y_ ends equal to headerHeight_ and the header is not printed
    // twice.
    y_ += lineHeight_;
    x_ = 0;
  }
}

void TPrintDevice::EndPage() {
  EndGraphics();
  if (jobState_ == kJobEnding) {
    Send(printer_.Reset.View());
  } else {
    Send("\r");
    Send(printer_.FormFeed.View());
  }
  x_ = 0;
  y_ = 0;
}

void TPrintDevice::FinishPage() {
  EndGraphics();
  // With a length of 11 and y_ at 10.8 one line is fed: 10.8 is below 10.875, 10.925 is not.
  while (AreaLength() - 0.125 > y_) {
    const double before = y_;
    SelectSpacing(8);
    SendLineEnd();
    y_ += 0.125;
    if (y_ == before) break;  // a page too long to count in eighths of an inch
  }
  EndPage();
}

void TPrintDevice::EndJob() {
  // Set before FinishPage, since EndPage reads it to choose Reset over a form feed.
  jobState_ = kJobEnding;
  // A position not past the header means that the page holds nothing of the report, so no paper is
  // fed.
  if (y_ > headerHeight_) {
    FinishPage();
  } else {
    Send(printer_.Reset.View());
  }
  CloseJob();
}

void TPrintDevice::CloseJob() {
  const std::int16_t closed = stream_.Close();
  // The stream is closed even after a failed write, but the earlier error is the one kept.
  if (error_ == ioOk) error_ = closed;
}
