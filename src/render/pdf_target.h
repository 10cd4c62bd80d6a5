// The drawing of a PDF target's jobs (print/pdf_target.h): the pages of a job in the side file,
// drawn into the PDF.
#pragma once

#include <cstdint>
#include <string>

// Draws the job that starts at `jobStart` in the side file into the PDF, read with the printer of
// the selected-printer file. An error number of util/io_error.h: ioOk, the side file's read error,
// or ioDeviceWriteFault when there is no printer, nothing to draw or the PDF cannot be written.
// It is the port's TPdfJobDrawer.
std::int16_t RenderPdfJob(const std::string& sideFile, std::uint64_t jobStart, const std::string& pdfPath,
                          const std::string& selectedPrinterFile);
