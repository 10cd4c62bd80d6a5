#include "render/job_interpreter.h"

#include <cmath>
#include <map>
#include <optional>
#include <utility>

#include "printers/printer_codes.h"
#include "render/code_reader.h"
#include "util/real48.h"

namespace {

// Bytes of a problem sequence kept for the report.
constexpr std::size_t kShownProblemBytes = 16;
// Bytes of the stream that a step may read past its start, at the most: a raster row of six
// digits' worth of bytes with its codes. A window onto a read stream always holds that much
// beyond the position, unless the stream ends sooner.
constexpr std::size_t kStepReach = (1u << 20) + (1u << 12);
constexpr std::size_t kReadPiece = 1u << 20;
constexpr int kColumnPins = 8;

double UsableInches(const TReal48& real, double fallback) {
  const double inches = Real48ToDouble(real);
  return inches >= 1 && inches <= 1000 ? inches : fallback;
}

int UsableDpi(const TReal48& real) {
  const double dpi = std::round(Real48ToDouble(real));
  return dpi >= 1 && dpi <= 10000 ? static_cast<int>(dpi) : kFallbackDpi;
}

unsigned ByteAt(std::string_view bytes, std::size_t at) { return static_cast<unsigned char>(bytes[at]); }

class TInterpreter {
 public:
  TInterpreter(std::string_view bytes, const TPrinterInfo& printer, TPageSink& sink)
      : bytes_(bytes),
        printer_(printer),
        sink_(sink),
        reader_(printer),
        width_(UsableInches(printer.AreaWidth, kFallbackAreaWidth)),
        length_(UsableInches(printer.AreaLength, kFallbackAreaLength)),
        dpiH_(UsableDpi(printer.DpiH)),
        dpiV_(UsableDpi(printer.DpiV)) {}

  // Reads the stream from `read`, a window at a time.
  TInterpreter(const TStreamReader& read, const TPrinterInfo& printer, TPageSink& sink)
      : TInterpreter(std::string_view(), printer, sink) {
    read_ = &read;
  }

  TStreamSummary Run() {
    for (Refill(); at_ < bytes_.size(); Refill()) Step();
    EndJob();
    return std::move(result_);
  }

 private:
  // Keeps the window a step's reach beyond the position: the bytes before the position go, the
  // stream's next ones come in.
  void Refill() {
    if (read_ == nullptr || bytes_.size() - at_ >= kStepReach) return;
    window_.erase(0, at_);
    base_ += at_;
    at_ = 0;
    while (window_.size() < kStepReach + kReadPiece) {
      const std::size_t held = window_.size();
      window_.resize(held + kReadPiece);
      const std::size_t got = (*read_)(window_.data() + held, kReadPiece);
      window_.resize(held + got);
      if (got == 0) {
        read_ = nullptr;  // the end of the stream: the window holds the rest
        break;
      }
    }
    bytes_ = window_;
  }

  void Step() {
    const std::size_t start = at_;
    const TCode code = reader_.Read(bytes_, at_);
    at_ += code.length;
    if (code.kind != TCodeKind::Text) FlushText();
    if (code.kind == TCodeKind::Reset) return OnReset(start);
    if (!job_) StartJob(start);
    if (code.kind == TCodeKind::SetUp) {
      ResetPrinterState();
      expectSetUp_ = false;
      return;
    }
    expectSetUp_ = false;
    switch (code.kind) {
      case TCodeKind::Text: return AddCharacter(bytes_[start]);
      case TCodeKind::CarriageReturn: x_ = 0; return;
      case TCodeKind::LineFeed: y_ += lineHeight_; return;
      case TCodeKind::FormFeed:
        EjectPage();
        y_ = 0;
        x_ = 0;
        return;
      case TCodeKind::Pitch10: pitch_ = 10; return;
      case TCodeKind::Pitch12: pitch_ = 12; return;
      case TCodeKind::Pitch17: pitch_ = 17; return;
      case TCodeKind::Spacing6: lineHeight_ = 1.0 / 6; return;
      case TCodeKind::Spacing8: lineHeight_ = 1.0 / 8; return;
      case TCodeKind::Spacing12: lineHeight_ = 1.0 / 12; return;
      case TCodeKind::Graphics:
        if (printer_.IsRaster()) {
          rasterLeft_ = x_;
        } else {
          ColumnLine(start);
        }
        return;
      case TCodeKind::RasterRow: return RasterRow(start);
      case TCodeKind::RasterEnd: rasterLeft_.reset(); return;
      case TCodeKind::PixelDown: y_ += 1.0 / dpiV_; return;
      case TCodeKind::PixelUp: y_ = std::max(0.0, y_ - 1.0 / dpiV_); return;
      default: return Problem(start, at_, "unknown code");
    }
  }

  // The first Reset opens a job; with SetUp equal to Reset the one after it is the SetUp; any
  // other Reset ends the job.
  void OnReset(std::size_t start) {
    if (!job_) {
      StartJob(start);
      expectSetUp_ = !printer_.SetUp.View().empty();
      return;
    }
    if (expectSetUp_ && printer_.SetUp.View() == printer_.Reset.View()) {
      ResetPrinterState();
      expectSetUp_ = false;
      return;
    }
    EndJob();
  }

  void StartJob(std::size_t start) {
    result_.jobOffsets.push_back(base_ + start);
    job_ = true;
    expectSetUp_ = false;
    page_.emplace(NewPage());
    x_ = 0;
    y_ = 0;
    ResetPrinterState();
  }

  void EndJob() {
    if (!job_) return;
    FlushText();
    if (page_ && page_->HasMarks()) EjectPage();
    page_.reset();
    job_ = false;
  }

  void ResetPrinterState() {
    pitch_ = 10;
    lineHeight_ = 1.0 / 6;
    rasterLeft_.reset();
  }

  TRenderedPage NewPage() const { return TRenderedPage(width_, length_, dpiH_, dpiV_); }

  void EjectPage() {
    sink_.Page(result_.jobOffsets.size() - 1, *page_);
    page_.emplace(NewPage());
  }

  // Printing below the end of the page prints on the next one (the paper is continuous).
  void ComeOntoPage() {
    while (y_ >= length_) {
      FlushText();
      EjectPage();
      y_ -= length_;
    }
  }

  void AddCharacter(char byte) {
    ComeOntoPage();
    if (!text_ || text_->y != y_ || text_->pitch != pitch_ ||
        std::abs(text_->CharacterX(text_->text.size()) - x_) > 1e-9) {
      FlushText();
      text_ = TTextRun{x_, y_, pitch_, lineHeight_, {}};
    }
    text_->text += byte;
    x_ += 1.0 / pitch_;
  }

  void FlushText() {
    if (text_ && page_) page_->AddText(std::move(*text_));
    text_.reset();
  }

  // The dot a position falls in. Positions are sums of inches that rounding errors leave a hair
  // short of a dot's edge, and a line spacing may end half-way into a dot: the small allowance
  // keeps every row of a band in the dot row it belongs to.
  static int DotAt(double inches, int dpi) { return static_cast<int>(std::floor(inches * dpi + 1e-6)); }
  int DotColumn(double x) const { return DotAt(x, dpiH_); }
  int DotRow() const { return DotAt(y_, dpiV_); }

  bool Take(std::string_view code) {
    if (!bytes_.substr(at_).starts_with(code)) return false;
    at_ += code.size();
    return true;
  }

  // Graphics1, the column count (low byte first), Graphics2, a byte per column, Graphics3.
  void ColumnLine(std::size_t start) {
    if (bytes_.size() - at_ < 2) return CutShort(start, "column graphics line cut short");
    const std::size_t columns = ByteAt(bytes_, at_) + 256u * ByteAt(bytes_, at_ + 1);
    at_ += 2;
    Take(printer_.Graphics2.View());
    const std::size_t held = std::min(columns, bytes_.size() - at_);
    ComeOntoPage();
    const int left = DotColumn(x_);
    const int top = DotRow();
    for (std::size_t c = 0; c < held; ++c) {
      const unsigned pins = ByteAt(bytes_, at_ + c);
      for (int r = 0; r < kColumnPins; ++r) {
        if ((pins >> (7 - r)) & 1u) page_->SetDot(left + static_cast<int>(c), top + r);
      }
    }
    at_ += held;
    x_ += static_cast<double>(held) / dpiH_;
    if (held < columns) return CutShort(start, "column graphics line cut short");
    Take(printer_.Graphics3.View());
  }

  // Graphics2, the byte count in decimal digits, Graphics3, the row's bytes.
  void RasterRow(std::size_t start) {
    std::size_t count = 0;
    std::size_t digits = 0;
    while (at_ < bytes_.size() && bytes_[at_] >= '0' && bytes_[at_] <= '9' && digits < 6) {
      count = 10 * count + static_cast<std::size_t>(bytes_[at_++] - '0');
      ++digits;
    }
    if (digits == 0 || !Take(printer_.Graphics3.View()))
      return Problem(start, at_, "raster row without its byte count");
    const std::size_t held = std::min(count, bytes_.size() - at_);
    ComeOntoPage();
    const int left = DotColumn(rasterLeft_.value_or(x_));
    const int row = DotRow();
    for (std::size_t i = 0; i < 8 * held; ++i) {
      if ((ByteAt(bytes_, at_ + i / 8) >> (7 - i % 8)) & 1u) page_->SetDot(left + static_cast<int>(i), row);
    }
    at_ += held;
    y_ += 1.0 / dpiV_;
    if (held < count) CutShort(start, "raster row cut short");
  }

  void CutShort(std::size_t start, std::string_view what) {
    at_ = bytes_.size();
    Problem(start, std::min(start + kShownProblemBytes, bytes_.size()), what);
  }

  void Problem(std::size_t start, std::size_t end, std::string_view what) {
    const std::string sequence(bytes_.substr(start, std::min(end - start, kShownProblemBytes)));
    const auto key = std::make_pair(sequence, std::string(what));
    const auto found = seen_.find(key);
    if (found != seen_.end()) {
      ++result_.problems[found->second].count;
      return;
    }
    seen_.emplace(key, result_.problems.size());
    result_.problems.push_back({base_ + start, sequence, std::string(what), 1});
  }

  std::string_view bytes_;  // the stream, or the window onto it
  const TStreamReader* read_ = nullptr;
  std::string window_;
  std::size_t base_ = 0;  // of the window's first byte in the stream
  const TPrinterInfo& printer_;
  TPageSink& sink_;
  TCodeReader reader_;
  double width_;
  double length_;
  int dpiH_;
  int dpiV_;

  std::size_t at_ = 0;
  TStreamSummary result_;
  std::map<std::pair<std::string, std::string>, std::size_t> seen_;
  bool job_ = false;
  bool expectSetUp_ = false;
  std::optional<TRenderedPage> page_;
  std::optional<TTextRun> text_;
  double x_ = 0;
  double y_ = 0;
  double pitch_ = 10;
  double lineHeight_ = 1.0 / 6;
  std::optional<double> rasterLeft_;
};

// Keeps every page under its job.
class TKeepingSink final : public TPageSink {
 public:
  explicit TKeepingSink(std::vector<TRenderedJob>& jobs) : jobs_(jobs) {}
  void Page(std::size_t job, const TRenderedPage& page) override {
    while (jobs_.size() <= job) jobs_.emplace_back();
    jobs_[job].pages.push_back(page);
  }

 private:
  std::vector<TRenderedJob>& jobs_;
};

}  // namespace

TStreamSummary InterpretPrinterOutput(std::string_view bytes, const TPrinterInfo& printer, TPageSink& sink) {
  return TInterpreter(bytes, printer, sink).Run();
}

TStreamSummary InterpretPrinterOutput(const TStreamReader& read, const TPrinterInfo& printer, TPageSink& sink) {
  return TInterpreter(read, printer, sink).Run();
}

TInterpretation InterpretPrinterOutput(std::string_view bytes, const TPrinterInfo& printer) {
  TInterpretation read;
  TKeepingSink keep(read.jobs);
  TStreamSummary summary = InterpretPrinterOutput(bytes, printer, keep);
  read.jobs.resize(summary.jobOffsets.size());
  for (std::size_t j = 0; j < read.jobs.size(); ++j) read.jobs[j].offset = summary.jobOffsets[j];
  read.problems = std::move(summary.problems);
  return read;
}

std::string ProblemText(const TStreamProblem& problem) {
  std::string text = "offset " + std::to_string(problem.offset) + ": " + problem.what + " " + CodeToText(problem.bytes);
  if (problem.count > 1) text += " (" + std::to_string(problem.count) + " times)";
  return text;
}
