#include "print/pdf_target.h"

#include <cctype>

namespace {

constexpr std::string_view kPdfEnd = ".pdf";

}  // namespace

bool IsPdfTarget(std::string_view path) {
  if (path.size() <= kPdfEnd.size()) return false;
  const std::string_view end = path.substr(path.size() - kPdfEnd.size());
  for (std::size_t i = 0; i < end.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(end[i])) != kPdfEnd[i]) return false;
  }
  return true;
}

std::string PdfSideFile(std::string_view pdfPath) {
  return std::string(pdfPath.substr(0, pdfPath.size() - kPdfEnd.size())) + ".out";
}
