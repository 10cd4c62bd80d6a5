// The print device: the one object every report prints through. It holds a copy of the selected
// printer, tracks the print position on the page in inches, repeats up to 20 header lines at the
// top of every page, breaks pages itself and sends graphics bands of up to eight pixel rows as
// columns of pins or as raster rows. It never asks the printer anything.
//
// Each piece of output goes to the stream at once. The first write that fails ends the job's
// output: nothing more is sent until the next StartJob, and Error() names what went wrong, so the
// report can stop and show it while the program goes on.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "print/line_style.h"
#include "print/printer_stream.h"
#include "printers/printer_info.h"

inline constexpr std::uint8_t kJobRunning = 1;
inline constexpr std::uint8_t kJobEnding = 2;
inline constexpr std::uint8_t kJobNoPrinter = 100;

inline constexpr std::uint8_t kGraphicsNone = 0;
inline constexpr std::uint8_t kGraphicsColumns = 1;
inline constexpr std::uint8_t kGraphicsRasterOpen = 2;

inline constexpr int kMaxHeaderLines = 20;
// Rows of pixels in one graphics band.
inline constexpr int kBandRows = 8;

class TPrintDevice {
 public:
  explicit TPrintDevice(TPrinterStream& stream);

  // The selected printer (LoadSelected or SaveSelected hands it over); header lines are cleared.
  void SetPrinter(const TPrinterInfo& printer);
  const TPrinterInfo& Printer() const { return printer_; }
  bool HasPrinter() const { return printer_.IsPrinter(); }

  // Without a printer: JobState 100 and nothing sent. Otherwise opens the stream, clears the
  // header and the position, and sends Reset then SetUp.
  void StartJob();
  // Header line 1 to 20 (other numbers are ignored); the header height is recomputed.
  void SetHeaderLine(int index, std::uint8_t style, std::string_view text);
  // Number of header lines printed at the top of each page (0 to 20).
  void SetHeaderCount(int count);
  // 6, 8 or 12 lines per inch (any other value is 6).
  void SelectSpacing(int linesPerInch);
  // Text without a line end, cut at the printable width.
  void WriteText(std::uint8_t style, std::string_view text);
  // Text and a line end.
  void WriteLine(std::uint8_t style, std::string_view text);
  void PrintHeader();
  // Ejects the page (Reset instead when the job is ending).
  void EndPage();
  // Feeds the rest of the page out with blank lines at 8 lines per inch, then EndPage.
  void FinishPage();
  // Feeds the last page out and sends Reset, then CloseJob.
  void EndJob();
  // Closes the stream where the job stands, with nothing more sent.
  void CloseJob();
  void BeginRaster();
  void EndRaster();
  // One graphics band: a byte per pixel column, bit 7 the top row; the top `rows` rows are used.
  void PrintBand(std::span<const std::uint8_t> band, int rows);

  double AreaWidth() const;
  double AreaLength() const;
  // The resolutions rounded to integers.
  int DpiH() const;
  int DpiV() const;
  // Rows of a raster block after which it is closed and opened again.
  int RasterBlockLimit() const;

  std::uint8_t JobState() const { return jobState_; }
  std::uint8_t GraphicsState() const { return graphicsState_; }
  int RasterRows() const { return rasterRows_; }
  double LineHeight() const { return lineHeight_; }
  double HeaderHeight() const { return headerHeight_; }
  double X() const { return x_; }
  double Y() const { return y_; }
  // The error that ended this job's output; ioOk while all went well.
  std::int16_t Error() const { return error_; }

 private:
  struct THeaderLine {
    std::uint8_t style = 0;
    std::string text;
  };

  // Writes to the stream unless an earlier write of the job failed.
  void Send(std::string_view bytes);
  void SendLineEnd();
  // Closes an open raster block; graphics are then over.
  void EndGraphics();
  // Sends the pitch code of the style and the part of the text that fits from x; the count sent.
  std::size_t SendFitting(std::uint8_t style, std::string_view text);
  void RecomputeHeaderHeight();
  void SendColumnLine(std::span<const std::uint8_t> band, int rows);
  void SendRasterRows(std::span<const std::uint8_t> band, int rows);
  double RealDpiH() const;
  double RealDpiV() const;

  TPrinterStream& stream_;
  TPrinterInfo printer_{};
  std::uint8_t jobState_ = 0;
  std::uint8_t graphicsState_ = kGraphicsNone;
  int headerCount_ = 0;
  int rasterRows_ = 0;
  double lineHeight_ = kSixthInch;
  double headerHeight_ = 0;
  double x_ = 0;
  double y_ = 0;
  std::array<THeaderLine, kMaxHeaderLines> header_{};
  std::int16_t error_ = 0;
};
