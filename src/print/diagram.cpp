/*
 * Prints four positions side by side as graphics bands, and caption lines beneath them.
 * DiagramLayoutOf works out the measures once in dots and once in 17 cpi characters, which is what
 * keeps graphics and captions aligned. PrintDiagramRow fills one band across all four diagrams
 * before sending it to the device.
 */
#include "print/diagram.h"

#include <cmath>
#include <vector>

#include "print/line_style.h"
#include "util/text.h"

namespace {

constexpr int kCellsAcross = 10;
constexpr int kDiagramsInRow = 4;
constexpr int kCaptionCpi = 17;

int Round(double value) { return static_cast<int>(std::lround(value)); }

}  // namespace

TDiagramLayout DiagramLayoutOf(const TPrintDevice& device, const TPieceImageSet& images) {
  TDiagramLayout layout;
  const int dpiH = device.DpiH();
  const int rowWidth = kDiagramsInRow * kCellsAcross * images.Width();
  layout.bandWidth = Round(device.AreaWidth() * dpiH);
  // With 8 inches at 120 dpi and images 12 wide, the band is 960 and the row 480, so the first
  // column is 479. A band of exactly 480 gives -1, which means too narrow.
  layout.firstColumn = layout.bandWidth - rowWidth - 1;
  layout.leftMargin = Round(device.AreaWidth() * dpiH - rowWidth);
  layout.diagramWidth = kCellsAcross * images.Width();
  // Without a horizontal resolution both character widths stay 0, which avoids dividing by zero.
  // In the example above they are 68 and 17.
  if (dpiH != 0) {
    layout.marginChars = Round(static_cast<double>(layout.leftMargin) / dpiH * kCaptionCpi);
    layout.columnChars = Round(static_cast<double>(layout.diagramWidth) / dpiH * kCaptionCpi);
  }
  return layout;
}

std::string TooNarrowMessage(const TDiagramLayout& layout, const TPieceImageSet& images) {
  return "Printer too narrow for diagrams...\rFour need " + IntText(40 * images.Width() + 1) + " dots across; it has " +
         IntText(layout.bandWidth) + ".";
}

TRowResult PrintDiagramRow(TPrintDevice& device, TPieceImageSet& images, const TFourPositions& positions,
                           TProgressSink* progress) {
  const TDiagramLayout layout = DiagramLayoutOf(device, images);
  // Must come before the offsets are computed: a negative first column would turn into a huge
  // index.
  if (!layout.FitsFourDiagrams()) return TRowResult::TooNarrow;
  const int width = images.Width();
  const int height = images.Height();
  const double rowHeight = static_cast<double>(kCellsAcross * height) / device.DpiV();
  if (rowHeight > device.AreaLength() - device.Y()) device.FinishPage();

  // One band of the printable width at a time; the margin left of the diagrams stays blank.
  std::vector<std::uint8_t> band(static_cast<std::size_t>(layout.bandWidth), 0);
  // Paper is fed from the top down, so cells 91 to 100 are printed first and cells 1 to 10 last.
  for (int cellRow = kCellsAcross - 1; cellRow >= 0; --cellRow) {
    for (int b = 1; b <= images.BandCount(); ++b) {
      for (int d = 0; d < kDiagramsInRow; ++d) {
        for (int c = 1; c <= kCellsAcross; ++c) {
          const auto bytes = images.GetBand(b, ImageIndexOf(positions[static_cast<std::size_t>(d)], 10 * cellRow + c));
          // With first column 479 and width 12, the third cell of the second diagram starts at 479
          // + 120 + 24 = 623. Every pass overwrites the same columns, so the band is not cleared
          // in between.
          const auto offset = static_cast<std::size_t>(layout.firstColumn + kCellsAcross * width * d + width * (c - 1));
          std::copy(bytes.begin(), bytes.end(), band.begin() + static_cast<std::ptrdiff_t>(offset));
          // A cancel drops the band being filled; bands already sent stay printed.
          if (progress != nullptr && progress->Cancelled()) return TRowResult::Cancelled;
        }
      }
      // The last band may be partial: a height of 12 gives 8 rows, then 4.
      const int rows = 8 * b > height ? height % 8 : 8;
      device.PrintBand(band, rows);
    }
  }
  return TRowResult::Printed;
}

void PrintCaptionLine(TPrintDevice& device, const TDiagramLayout& layout, const TFourCaptions& captions,
                      TProgressSink* progress, long done, long total) {
  // A negative width would become enormous as a size_t, hence the floor of 0.
  const auto width = static_cast<std::size_t>(std::max(layout.columnChars, 0));
  std::string line = "\r" + Justify("", static_cast<std::size_t>(std::max(layout.marginChars, 0)));
  for (std::size_t i = 0; i < captions.size(); ++i) {
    const std::string text = "  " + captions[i];
    // The last caption is not padded, as nothing follows it. With margin 68 and columns of 17, the
    // first two texts start after 70 and 87 characters.
    line += i + 1 < captions.size() ? Justify(text, width) : text;
  }
  device.WriteLine(kStyle17Cpi6Lpi, line);
  // Multiplying first keeps the fraction: 3 of 7 gives 300 / 7 = 42, not 0.
  if (progress != nullptr && total != 0) progress->SetPercent(static_cast<int>(100 * done / total));
}
