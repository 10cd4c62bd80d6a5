/*
 * Recognises a path that names a PDF, derives the name of its side file and draws one job from
 * that file into the PDF. The job's bytes flow from a file reader through the interpreter, which
 * hands each ejected page to a sink that passes it on to the PDF writer.
 */
#include "render/pdf_target.h"

#include <algorithm>

#include "print/printer_stream.h"
#include "printers/printer_selection.h"
#include "printers/record_access.h"
#include "render/file_reader.h"
#include "render/job_interpreter.h"
#include "render/page_drawing.h"
#include "util/io_error.h"
#include "util/text.h"

namespace {

constexpr std::string_view kPdfEnd = ".pdf";

// Every page of the stream into one PDF.
struct TPdfPages final : TPageSink {
  explicit TPdfPages(const std::string& file) : writer(file) {}
  void Page(std::size_t, const TRenderedPage& page) override { writer.AddPage(page); }
  TPdfWriter writer;
};

}  // namespace

bool IsPdfTarget(std::string_view path) {
  // A bare ".pdf" has no name before its ending and is refused.
  if (path.size() <= kPdfEnd.size()) return false;
  return SameFolded(path.substr(path.size() - kPdfEnd.size()), kPdfEnd);
}

std::string PdfSideFile(std::string_view pdfPath) {
  // Needs a path that IsPdfTarget accepts, since the ending is cut by length alone: "a.PDF" gives
  // "a.out".
  return std::string(pdfPath.substr(0, pdfPath.size() - kPdfEnd.size())) + ".out";
}

std::int16_t RenderPdfJob(const std::string& sideFile, std::uint64_t jobStart, const std::string& pdfPath,
                          const std::string& selectedPrinterFile) {
  const TFileSizeResult side = RegularFileSize(sideFile);
  if (side.error != ioOk) return side.error;
  TPrinterInfo printer;
  if (LoadSelected(selectedPrinterFile, printer) != ioOk || !printer.IsPrinter()) return ioDeviceWriteFault;
  std::int16_t readError = ioOk;
  TPdfPages pdf(pdfPath);
  InterpretPrinterOutput(FileReader(sideFile, jobStart, side.size, readError), printer, pdf);
  // Checked before Finish, so a read error is what the caller gets, even if some pages were drawn.
  if (readError != ioOk) return readError;
  return pdf.writer.Finish().empty() ? ioOk : ioDeviceWriteFault;
}
