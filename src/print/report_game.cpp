// The two reports on one game: diagrams every so many plies, and diagrams at the marked moves.
#include <algorithm>
#include <string>
#include <vector>

#include "print/line_style.h"
#include "print/report.h"
#include "print/score_printer.h"

namespace {

constexpr std::string_view kSelectedPhase = "Printing Selected Diagrams...";
constexpr std::string_view kMarkedPhase = "Printing Marked Diagrams...";

// The header lines of a game, at the top of every page: the players with their ratings, the
// tournament with its date and round, the opening, and a blank line under them.
void SetGameHeader(TPrintDevice& device, const TGameInfo& info) {
  std::vector<std::string> lines;
  const auto player = [&](std::string_view label, const auto& name, const auto& rating) {
    if (name.Empty()) return;
    std::string line = std::string("     ") + std::string(label) + " : " + name.Str();
    if (!rating.Empty()) line += " (" + rating.Str() + ")";
    lines.push_back(line);
  };
  player("WHITE", info.White, info.WhiteRating);
  player("BLACK", info.Black, info.BlackRating);
  if (!info.Tournament.Empty()) {
    std::string line = "     " + info.Tournament.Str() + "  ";
    if (!info.TournDate.Empty()) line += info.TournDate.Str();
    if (!info.RoundNum.Empty()) line += "  Round " + info.RoundNum.Str();
    lines.push_back(line);
  }
  if (!info.Opening.Empty()) lines.push_back("     " + info.Opening.Str());
  if (!lines.empty()) lines.emplace_back();
  for (std::size_t i = 0; i < lines.size(); ++i)
    device.SetHeaderLine(static_cast<int>(i) + 1, kStyle10Cpi6Lpi, lines[i]);
  device.SetHeaderCount(static_cast<int>(lines.size()));
}

// The position a diagram for ply `ply` shows: after that ply when every ply gets a diagram,
// otherwise before it.
TPosition DiagramPosition(const TGameRecord& game, int pliesPerDiagram, int ply) {
  if (pliesPerDiagram <= 1) return game.Move(ply - 1).Position;
  return ply <= 1 ? game.StartPos() : game.Move(ply - 2).Position;
}

// Starts the job of a game with its header; false (nothing sent) for a game without moves.
bool StartGameJob(TReportJob& job, const TGameRecord& game) {
  if (game.Count() == 0) {
    job.questions.Inform(kNoMovesMessage);
    return false;
  }
  job.SetLine(2, " ");
  job.SetLine(3, " ");
  job.done = 0;
  job.total = game.Count();
  job.Start();
  SetGameHeader(job.device, game.Info);
  return true;
}

// The game's opening comments, then the moves before the first diagram, four numbered pairs a
// line.
void PrintLeadIn(TReportJob& job, TScorePrinter& score, const TGameRecord& game, int start) {
  const int end = std::min(start, game.Count() + 1);
  if (start == 1) job.device.WriteLine(kStyle17Cpi6Lpi, "");
  score.PrintStart();
  int h = 1;
  while (h < end) {
    for (std::size_t k = 0; k < 4; ++k) {
      if (h < start) score.Set(k, h, start - h);
      h += 2;
    }
    job.done = h > start ? start : h;
    score.Print();
  }
}

// The moves under a row of diagrams that started at ply `first` and ended before ply `next`.
void PrintMovesUnderRow(TReportJob& job, TScorePrinter& score, const TGameRecord& game, int pliesPerDiagram, int first,
                        int next) {
  const int limit = std::min({WholePlies(game.Format.EndAtPly), game.Count(), next});
  if (pliesPerDiagram <= 1) {
    // Under each diagram the move that led to it, up to the last ply shown in the row.
    const int lastShown = std::min(limit, next - 1);
    while (first <= lastShown) {
      for (int k = 0; k < 4; ++k) {
        if (first + k <= lastShown) score.Set(static_cast<std::size_t>(k), first + k, 1);
      }
      first += 4;
      job.done = first >= limit ? limit : first;
      score.Print();
    }
    return;
  }
  // Under each diagram the plies that follow it, two a line. The lines end with the moves: once
  // the first column is past the last ply, every column is, and a long interval would feed out
  // pages of empty lines.
  const int stop = first + pliesPerDiagram - 1;
  for (; first < stop && first <= limit; first += 2) {
    int g = first;
    for (std::size_t k = 0; k < 4; ++k) {
      if (g <= limit) {
        score.Set(k, g, limit - g + 1);
        job.done += 2;
      }
      g += pliesPerDiagram;
    }
    score.Print();
  }
}

// The moves after the last diagram and the result, when any ply follows it.
void PrintTrailingMoves(TReportJob& job, TScorePrinter& score, const TGameRecord& game) {
  const int n = game.Count();
  const int end = WholePlies(game.Format.EndAtPly);
  int h = end + 1;
  if (h < 1 || h > n) return;
  // A Black move starts its numbered line with White's move, which stood with the diagrams.
  if (IsWhiteSideState(game.Move(h - 1).Position.State())) --h;
  job.device.WriteLine(kStyle17Cpi8Lpi, "");
  while (h <= n) {
    if (h > end) {
      score.Set(0, h, n - h + 1);
    } else {
      score.Set(0, h + 1, 1);
    }
    h += 2;
    for (std::size_t k = 1; k < 4; ++k) {
      if (h <= n) score.Set(k, h, n - h + 1);
      h += 2;
    }
    job.done = h >= n ? n : h;
    score.Print();
  }
  job.Caption(ResultCaptions(game));
}

}  // namespace

void PrintSelectedDiagrams(TReportJob& job, const TGameRecord& game) {
  if (!StartGameJob(job, game)) return;
  const int n = game.Count();
  const int start = WholePlies(game.Format.StartAtPly);
  const int end = WholePlies(game.Format.EndAtPly);
  const int perDiagram = std::max(1, WholePlies(game.Format.PlyPerDiagram));

  TScorePrinter score(job, game);
  PrintLeadIn(job, score, game, start);
  if (n < start) {
    job.device.EndJob();
    return;
  }
  job.SetLine(2, kSelectedPhase);
  // Rows start at every ply up to and including the last that gets a diagram.
  int h = std::max(start, 1);
  const int last = std::min(end + 1, n + 1);
  while (h < last) {
    const int first = h;
    TFourPositions slots;
    slots[0] = DiagramPosition(game, perDiagram, h);
    h += perDiagram;
    for (std::size_t k = 1; k < slots.size(); ++k) {
      slots[k] = h > end || h > n ? BlankPosition() : DiagramPosition(game, perDiagram, h);
      h += perDiagram;
    }
    if (game.Format.InvertDiagrams) {
      for (auto& slot : slots) slot = RotatePosition(slot);
    }
    if (!job.Row(slots)) return;
    PrintMovesUnderRow(job, score, game, perDiagram, first, h);
  }
  job.SetLine(2, std::string(kSelectedPhase) + "Done.");
  PrintTrailingMoves(job, score, game);
  job.device.EndJob();
}

void PrintMarkedDiagrams(TReportJob& job, const TGameRecord& game) {
  if (!StartGameJob(job, game)) return;
  const int n = game.Count();
  job.SetLine(2, kMarkedPhase);

  TFourPositions positions;
  TFourCaptions captions;
  std::size_t filled = 0;
  const auto printRow = [&] {
    job.done += static_cast<long>(filled);
    if (!job.Row(positions)) return false;
    job.Caption(captions);
    positions.fill(BlankPosition());
    captions.fill("");
    filled = 0;
    return true;
  };
  positions.fill(BlankPosition());
  for (int k = 1; k <= n; ++k) {
    if (!game.Move(k - 1).Marked) continue;
    captions[filled] = game.ScoreLine(k, 1);
    positions[filled] = game.Move(k - 1).Position;
    if (++filled == positions.size() && !printRow()) return;
  }
  if (filled > 0 && !printRow()) return;
  job.SetLine(2, std::string(kMarkedPhase) + "Done.");

  job.device.WriteLine(kStyle17Cpi6Lpi, "");
  TScorePrinter score(job, game);
  score.PrintStart();
  for (int k = 1; k <= n;) {
    for (std::size_t column = 0; column < 4; ++column) {
      if (k <= n) score.Set(column, k, n - k + 1);
      k += 2;
    }
    job.done = k >= n ? n : k;
    score.Print();
  }
  job.Caption(ResultCaptions(game));
  job.device.EndJob();
}
