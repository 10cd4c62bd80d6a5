// Print jobs for the renderer's tests: the shipped printer descriptions, a stream that keeps what
// the print device sends, and a report-like job of header lines, score lines, rows of diagrams
// and their captions, printed through the print device and the diagram functions.
#pragma once

#include <unistd.h>

#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "chess/fen.h"
#include "print/diagram.h"
#include "print/line_style.h"
#include "print/piece_images.h"
#include "print/print_device.h"
#include "print/report_job.h"
#include "printers/printer_info.h"
#include "render/page_drawing.h"
#include "render/rendered_page.h"
#include "support/file_bytes.h"
#include "util/io_error.h"

// The shipped description whose name holds `part`.
inline TPrinterInfo ShippedPrinter(std::string_view part) {
  const std::string bytes = test_support::FileText(std::string(VM_PROGRAM_DIR) + "/PRINTERS.PRF");
  for (std::size_t at = 0; at + TPrinterInfo::kSize <= bytes.size(); at += TPrinterInfo::kSize) {
    TPrinterInfo::TBytes record;
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), TPrinterInfo::kSize, record.begin());
    const TPrinterInfo printer = TPrinterInfo::FromBytes(record);
    if (printer.Name.Str().find(part) != std::string::npos) return printer;
  }
  ADD_FAILURE() << "no shipped printer " << part;
  return {};
}

inline TPosition FromFen(const std::string& fen) {
  const TFenResult read = ParseFen(fen);
  EXPECT_TRUE(read.Ok()) << fen << ": " << read.error;
  return read.position;
}

// The report's questions all answered yes (a printer is there and ready); errors are kept.
struct TYesAnswers final : TReportQuestions {
  std::vector<std::string> errors;
  void SelectPrinter() override {}
  bool ConfirmReady() override { return true; }
  void Inform(std::string_view) override {}
  void ShowError(std::string_view text) override { errors.emplace_back(text); }
};

// Keeps the job, and counts the pages the device ejects: CR, then the form feed, sent apart.
struct TKeptStream final : TPrinterStream {
  std::string formFeed = "\x0c";
  std::string bytes;
  std::string last;
  int formFeeds = 0;

  std::int16_t Open() override { return ioOk; }
  std::int16_t Write(std::string_view piece) override {
    if (piece == formFeed && last == "\r") ++formFeeds;
    last = piece;
    bytes += piece;
    return ioOk;
  }
  std::int16_t Close() override { return ioOk; }
};

// A report printed with a shipped printer: its device, the piece images it loads and the job.
struct TReportRun {
  TKeptStream stream;
  TPrintDevice device{stream};
  TPieceImageSet images;
  TYesAnswers answers;

  explicit TReportRun(const TPrinterInfo& printer) {
    stream.formFeed = printer.FormFeed.Str();
    device.SetPrinter(printer);
  }
};

// A PNG read back, pixels looked up by their place on the printable area in inches.
struct TPng {
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface{nullptr, &cairo_surface_destroy};
  double ppi = 0;

  TPng(const std::string& file, double pixelsPerInch)
      : surface(cairo_image_surface_create_from_png(file.c_str()), &cairo_surface_destroy), ppi(pixelsPerInch) {}
  bool Dark(double xInches, double yInches) const {
    const int x = static_cast<int>((xInches + kPaperMargin) * ppi);
    const int y = static_cast<int>((yInches + kPaperMargin) * ppi);
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    std::uint32_t pixel;
    std::memcpy(&pixel, data + y * stride + 4 * x, 4);
    return (pixel & 0xFF) < 128;  // the blue channel of a grey pixel
  }
  // Any dark pixel in the box, inches.
  bool InkIn(double left, double top, double right, double bottom) const {
    for (double y = top; y < bottom; y += 1 / ppi) {
      for (double x = left; x < right; x += 1 / ppi) {
        if (Dark(x, y)) return true;
      }
    }
    return false;
  }
  // Dots of the page, by the pixel at the middle of each dot, that the PNG does not show as the
  // model has them, in rows [top, bottom).
  int WrongDots(const TRenderedPage& page, int top, int bottom) const {
    int wrong = 0;
    for (int y = top; y < bottom; ++y) {
      for (int x = 0; x < page.DotColumns(); ++x) {
        wrong += Dark((x + 0.5) / page.DpiH(), (y + 0.5) / page.DpiV()) != page.Dot(x, y);
      }
    }
    return wrong;
  }
};

// Draws the page as a PNG and reads it back; the file is kept when `keep` is set.
inline TPng DrawnPage(const TRenderedPage& page, const std::string& file, double ppi, bool keep) {
  EXPECT_EQ(WritePng(page, file, ppi), "");
  TPng png(file, ppi);
  if (!keep) std::filesystem::remove(file);
  EXPECT_EQ(cairo_surface_status(png.surface.get()), CAIRO_STATUS_SUCCESS);
  return png;
}

// Where test pictures go: VM_RENDER_PREVIEW when set (and then they are kept), else a temporary
// directory of this test process, so that test runs side by side do not share picture files.
inline std::string PreviewDir() {
  if (const char* preview = std::getenv("VM_RENDER_PREVIEW")) return preview;
  static const struct TProcessDir {
    std::filesystem::path path = std::filesystem::temp_directory_path() / ("vm-render-" + std::to_string(::getpid()));
    TProcessDir() { std::filesystem::create_directories(path); }
    ~TProcessDir() {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
  } dir;
  return dir.path.string();
}
inline bool KeepPreviews() { return std::getenv("VM_RENDER_PREVIEW") != nullptr; }

// One printed job and what the test needs to know about where things went.
struct TPrintedJob {
  TPrinterInfo printer;
  TPieceImageSet images;
  TDiagramLayout layout;
  std::vector<TFourPositions> rows;  // the diagrams, row by row
  std::vector<TFourCaptions> captions;
  std::string bytes;
};

inline const TFourPositions& SampleDiagrams() {
  static const TFourPositions four = {StartPosition(),
                                      FromFen("r1bqk2r/pppp1ppp/2n2n2/2b1p3/2B1P3/2NP1N2/PPP2PPP/R1BQK2R b KQkq - 0 5"),
                                      RotatePosition(FromFen("8/8/4k3/3p4/3P1K2/8/8/8 w - - 0 1")), BlankPosition()};
  return four;
}

// Two header lines, then `rowCount` times: four score lines, a row of diagrams, its captions.
inline void PrintReportLikeJob(TPrintedJob& job, int rowCount) {
  TKeptStream stream;
  TPrintDevice device(stream);
  device.SetPrinter(job.printer);
  const std::string file = PieceImageFileName(VM_PROGRAM_DIR, device.DpiH(), device.DpiV());
  ASSERT_EQ(job.images.LoadImages(file, true), kImagesLoaded) << file;
  job.layout = DiagramLayoutOf(device, job.images);
  device.StartJob();
  device.SetHeaderLine(1, kStyle10Cpi6Lpi, "Velmarch 5.0   White: Alder, Ruth   Black: Brand, Otto");
  device.SetHeaderLine(2, kStyle17Cpi8Lpi, "Open Tournament   Round 3   1991.04.12");
  device.SetHeaderCount(2);
  for (int r = 0; r < rowCount; ++r) {
    for (int line = 0; line < 4; ++line) {
      const std::string n = std::to_string(4 * r + line + 1);
      device.WriteLine(kStyle17Cpi6Lpi,
                       n + ". e4 e5      " + n + ". Nf3 Nc6     " + n + ". Bc4 Bc5     " + n + ". c3 Nf6");
    }
    job.rows.push_back(SampleDiagrams());
    ASSERT_EQ(PrintDiagramRow(device, job.images, job.rows.back(), nullptr), TRowResult::Printed);
    job.captions.push_back({"Row " + std::to_string(r + 1) + " a", "5... Bc5", "turned", ""});
    PrintCaptionLine(device, job.layout, job.captions.back(), nullptr, 0, 0);
  }
  device.EndJob();
  ASSERT_EQ(device.Error(), ioOk);
  job.bytes = stream.bytes;
}

inline std::string Repeat(std::string_view piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}
