// The piece image files of the program directory against the shipped printers: every printer finds
// its file, four diagrams fill most of its width, and cells are square on paper. With
// VM_PRINT_PREVIEW set to a directory, each printer's row of diagrams is written there as a PGM.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "band_decoder.h"
#include "chess/fen.h"
#include "print/diagram.h"
#include "print/piece_images.h"
#include "print/print_device.h"
#include "print_fixture.h"
#include "scratch_dir.h"

namespace {

std::vector<TPrinterInfo> ShippedPrinters() {
  const std::string bytes = TScratchDir::Read(std::string(VM_PROGRAM_DIR) + "/PRINTERS.PRF");
  std::vector<TPrinterInfo> printers;
  for (std::size_t at = 0; at + TPrinterInfo::kSize <= bytes.size(); at += TPrinterInfo::kSize) {
    TPrinterInfo::TBytes record;
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), TPrinterInfo::kSize, record.begin());
    printers.push_back(TPrinterInfo::FromBytes(record));
  }
  return printers;
}

TPosition FromFen(const std::string& fen) {
  const TFenResult read = ParseFen(fen);
  EXPECT_TRUE(read.Ok()) << fen << ": " << read.error;
  return read.position;
}

TEST(ShippedPieceImages, EveryPrinterHasFittingSquareCells) {
  const std::vector<TPrinterInfo> printers = ShippedPrinters();
  ASSERT_GE(printers.size(), 9u);
  const char* preview = std::getenv("VM_PRINT_PREVIEW");
  for (const TPrinterInfo& printer : printers) {
    SCOPED_TRACE(printer.Name.Str());
    TRecordingStream stream;
    TPrintDevice device(stream);
    device.SetPrinter(printer);
    TPieceImageSet images;
    const std::string file = PieceImageFileName(VM_PROGRAM_DIR, device.DpiH(), device.DpiV());
    ASSERT_EQ(images.LoadImages(file, true), kImagesLoaded) << file;
    EXPECT_EQ(images.ImageCountHeld(), kImageCount);
    const TDiagramLayout layout = DiagramLayoutOf(device, images);
    EXPECT_TRUE(layout.FitsFourDiagrams());
    EXPECT_GE(4 * layout.diagramWidth, 0.9 * layout.bandWidth);
    const double cellWidth = static_cast<double>(images.Width()) / device.DpiH();
    EXPECT_LE(std::abs(cellWidth * device.DpiV() - images.Height()), 0.5);

    device.StartJob();
    const TFourPositions four = {
        StartPosition(), FromFen("r1bqk2r/pppp1ppp/2n2n2/2b1p3/2B1P3/2NP1N2/PPP2PPP/R1BQK2R b KQkq - 0 5"),
        RotatePosition(FromFen("8/8/4k3/3p4/3P1K2/8/8/8 w - - 0 1")), BlankPosition()};
    ASSERT_EQ(PrintDiagramRow(device, images, four, nullptr), TRowResult::Printed);
    if (preview != nullptr) {
      DecodeGraphics(stream.bytes, printer)
          .WritePgm(std::string(preview) + "/" + std::to_string(device.DpiH()) + "x" + std::to_string(device.DpiV()) +
                    ".pgm");
    }
  }
}

}  // namespace
