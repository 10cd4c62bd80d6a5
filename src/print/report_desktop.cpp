// The desktop report: the last positions of up to four games side by side, then their scores in
// the four columns under them.
#include <algorithm>
#include <string>

#include "chess/notation.h"
#include "print/line_style.h"
#include "print/report.h"
#include "util/text.h"

namespace {

// Header line of window slot `number`: "1 : White - Black   Tournament".
std::string SlotHeader(int number, const TGameRecord* game) {
  // An empty slot keeps its number, so slot 3 without a game gives "3 : "; blank names drop out
  // together with the separator before them.
  std::string line = IntText(number) + " : ";
  if (game == nullptr) return line;
  if (!game->Info.White.Empty()) line += game->Info.White.Str();
  if (!game->Info.Black.Empty()) line += " - " + game->Info.Black.Str();
  if (!game->Info.Tournament.Empty()) line += "   " + game->Info.Tournament.Str();
  return line;
}

}  // namespace

void PrintDesktopGames(TReportJob& job, const TDesktopGames& games) {
  job.SetLine(2, "Printing Selected Games...");
  job.SetLine(3, " ");
  job.done = 0;
  job.Start();
  job.device.SetHeaderCount(5);
  for (std::size_t i = 0; i < games.size(); ++i) {
    job.device.SetHeaderLine(static_cast<int>(i) + 1, kStyle10Cpi6Lpi, SlotHeader(static_cast<int>(i) + 1, games[i]));
  }
  job.device.SetHeaderLine(5, kStyle10Cpi6Lpi, "");
  // The job has already been started on the device, so a desktop without games goes through
  // Abandon instead of a bare return.
  if (std::none_of(games.begin(), games.end(), [](const TGameRecord* g) { return g != nullptr; })) {
    job.Abandon(kNoGamesMessage);
    return;
  }

  TFourPositions positions;
  // Slots without a game keep this blank position, so the other diagrams stay in the column of
  // their slot.
  positions.fill(BlankPosition());
  TFourCaptions captions;
  job.total = 0;
  for (std::size_t i = 0; i < games.size(); ++i) {
    const TGameRecord* game = games[i];
    if (game == nullptr) continue;
    // A game without moves has no last ply to index; with 40 plies, Move(39) holds the final
    // position.
    positions[i] = game->Count() == 0 ? game->StartPos() : game->Move(game->Count() - 1).Position;
    captions[i] = StatusText(game->EndState() != stNoSide ? game->EndState() : positions[i].State());
    job.total = std::max<long>(job.total, game->Count());
  }
  // Row has ended the job itself when it gives false, so EndJob must not follow.
  if (!job.Row(positions)) return;
  job.Caption(captions);
  job.device.WriteLine(kStyle17Cpi6Lpi, "");

  const auto anyReaches = [&](int ply) {
    return std::any_of(games.begin(), games.end(),
                       [ply](const TGameRecord* g) { return g != nullptr && g->Count() >= ply; });
  };
  // Games of 3 and 6 plies give passes at k = 1, 3 and 5; in the last one the shorter game's
  // column stays empty.
  for (int k = 1; anyReaches(k); k += 2) {
    TFourCaptions columns;
    for (std::size_t i = 0; i < games.size(); ++i) {
      if (games[i] != nullptr && games[i]->Count() >= k) columns[i] = games[i]->ScoreLine(k, 2);
    }
    job.done += 2;
    job.Caption(columns);
  }
  job.device.EndJob();
}
