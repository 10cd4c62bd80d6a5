/*
 * Recognises a PDF path by its ending and derives the side file's name from it.
 */
#include "print/pdf_target.h"

#include "util/text.h"

namespace {

constexpr std::string_view kPdfEnd = ".pdf";

}  // namespace

bool IsPdfTarget(std::string_view path) {
  if (path.size() <= kPdfEnd.size()) return false;
  return SameFolded(path.substr(path.size() - kPdfEnd.size()), kPdfEnd);
}

// The path must have passed IsPdfTarget, since its last four characters are cut unseen.
std::string PdfSideFile(std::string_view pdfPath) {
  return std::string(pdfPath.substr(0, pdfPath.size() - kPdfEnd.size())) + ".out";
}
