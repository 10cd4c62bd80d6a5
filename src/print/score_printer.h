// The lines of a game's score in a game report, each followed by the annotations of the moves it
// shows: a paragraph per commented or varied move, as 17 cpi lines in the printer's own font,
// indented to stand under the moves of the score line and broken to the printable width. A move
// shown on two lines has its annotation after the first. A game without comments and variations
// prints its score lines alone.
#pragma once

#include <array>
#include <vector>

#include "game/game_record.h"
#include "print/report_job.h"

class TScorePrinter {
 public:
  TScorePrinter(TReportJob& job, const TGameRecord& game);

  // Column 0 to 3 of the next line: the game's ScoreLine(ply, pliesPerLine).
  void Set(std::size_t column, int ply, int pliesPerLine);
  // Prints the line with the job's progress counters, then the annotations of its moves; the
  // columns are empty again.
  void Print();
  // The game's opening comments, before its first moves.
  void PrintStart();

 private:
  void PrintParagraph(std::string_view text);

  TReportJob& job_;
  const TGameRecord& game_;
  TFourCaptions captions_;
  std::array<TScorePlies, 4> plies_{};
  std::vector<bool> annotated_;  // annotated_[ply - 1]: that ply's annotation was printed
};
