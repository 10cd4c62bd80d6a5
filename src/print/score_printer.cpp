/*
 * Builds score lines of four columns and puts the annotations of their moves under them. Set
 * stages a column as text and as ply numbers; Print sends the text, then uses the numbers to find
 * the annotations still due, and empties the stage for the next line.
 */
#include "print/score_printer.h"

#include <algorithm>
#include <string>

#include "print/annotation_text.h"
#include "print/line_style.h"
#include "util/cp437_text.h"

namespace {

// Characters from the start of a score column to its first move: the two blanks before it and the
// move number ("  1. ").
constexpr int kMoveIndent = 2 + 5;

}  // namespace

TScorePrinter::TScorePrinter(TReportJob& job, const TGameRecord& game)
    : job_(job), game_(game), annotated_(static_cast<std::size_t>(game.Count()), false) {}

void TScorePrinter::Set(std::size_t column, int ply, int pliesPerLine) {
  captions_.at(column) = game_.ScoreLine(ply, pliesPerLine);
  plies_.at(column) = game_.ScorePlies(ply, pliesPerLine);
}

void TScorePrinter::Print() {
  job_.Caption(captions_);
  for (const TScorePlies& pair : plies_) {
    for (const int ply : {pair.white, pair.black}) {
      // Numbers below 1 stand for no ply and must not reach the index ply - 1.
      if (ply < 1 || annotated_[static_cast<std::size_t>(ply - 1)]) continue;
      annotated_[static_cast<std::size_t>(ply - 1)] = true;
      PrintParagraph(PlyAnnotation(game_, ply));
    }
  }
  captions_.fill("");
  plies_.fill({});
}

void TScorePrinter::PrintStart() { PrintParagraph(StartAnnotation(game_)); }

void TScorePrinter::PrintParagraph(std::string_view text) {
  if (text.empty()) return;
  TPrintDevice& device = job_.device;
  const int lineChars = static_cast<int>(device.AreaWidth() * MetricsOf(TPitch::Cpi17).factor);
  // The cap at half the line leaves room for text under a wide margin: 130 characters and a margin
  // of 3 give an indent of 10 and 120 for text.
  const int indent = std::clamp(std::max(job_.layout.marginChars, 0) + kMoveIndent, 0, lineChars / 2);
  const std::string blanks(static_cast<std::size_t>(indent), ' ');
  for (const std::string& line : WrappedLines(Utf8ToCp437Text(text), static_cast<std::size_t>(lineChars - indent))) {
    device.WriteLine(kStyle17Cpi6Lpi, blanks + line);
  }
}
