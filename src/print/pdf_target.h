// A printer port target that names a PDF file, for a user with no printer: every job is appended
// to a side file beside the PDF ("game.pdf" keeps its jobs in "game.out"), and when the job ends
// the program draws its pages into the PDF with the codes of the selected printer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// True for a path ending in ".pdf" (any case).
bool IsPdfTarget(std::string_view path);
// The side file of a PDF target: the path with ".pdf" replaced by ".out".
std::string PdfSideFile(std::string_view pdfPath);

// Draws the job that starts at `jobStart` in the side file into the PDF, read with the printer of
// the selected-printer file; an error number of util/io_error.h. The program supplies the one the
// renderer has.
using TPdfJobDrawer = std::int16_t (*)(const std::string& sideFile, std::uint64_t jobStart, const std::string& pdfPath,
                                       const std::string& selectedPrinterFile);
