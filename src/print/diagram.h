// Diagrams: four positions printed side by side as graphics bands built from the piece images, and
// the caption lines whose four columns stand under them.
//
// Each diagram is the whole 10 x 10 cell grid of a position, board and frame, one piece image per
// cell, so four of them are 40 W pixels wide. They sit at the right of the printable width and end
// one pixel short of its edge.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "chess/position.h"
#include "print/piece_images.h"
#include "print/print_device.h"
#include "util/progress.h"

struct TDiagramLayout {
  int bandWidth = 0;     // P: pixel columns across the printable width
  int firstColumn = 0;   // M: where the first diagram starts in the band
  int leftMargin = 0;    // L: pixels left of the diagrams
  int diagramWidth = 0;  // D: pixels of one diagram
  int marginChars = 0;   // m: the left margin in characters at 17 cpi
  int columnChars = 0;   // w: one diagram's width in characters at 17 cpi

  // False when the printable width cannot hold four diagrams and the pixel to spare.
  bool FitsFourDiagrams() const { return firstColumn >= 0; }
};

// The layout for the device's printer and the loaded images (set once per job, after loading).
TDiagramLayout DiagramLayoutOf(const TPrintDevice& device, const TPieceImageSet& images);
// The error box text for a printer too narrow for four diagrams of these images.
std::string TooNarrowMessage(const TDiagramLayout& layout, const TPieceImageSet& images);

// The image of cell 1 to 100 of a position: the piece or empty square on its square's colour, the
// frame piece of a frame cell, image 0 for anything else.
int ImageIndexOf(const TPosition& position, int cell);

enum class TRowResult { Printed, Cancelled, TooNarrow };

using TFourPositions = std::array<TPosition, 4>;
using TFourCaptions = std::array<std::string, 4>;

// Prints one row of four diagrams, the first leftmost, feeding the page out first when the row
// does not fit on it. With a progress sink, Cancelled() is polled after every cell (the progress
// box lets its events through there) and a cancel stops the row at once. A printer too narrow for
// the row gets nothing.
TRowResult PrintDiagramRow(TPrintDevice& device, TPieceImageSet& images, const TFourPositions& positions,
                           TProgressSink* progress);

// Prints one 17 cpi line whose four columns start under the four diagrams, each text after two
// blanks; a text longer than its column pushes the rest to the right. Then, with a progress sink
// and a total that is not 0, sets its percentage to done of total.
void PrintCaptionLine(TPrintDevice& device, const TDiagramLayout& layout, const TFourCaptions& captions,
                      TProgressSink* progress, long done, long total);
