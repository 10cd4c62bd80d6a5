// Any bytes as a game file: the reader must not crash, hang or read out of bounds, and the game it
// builds must survive writing and reading again unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "game/game_file.h"
#include "game_bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TNoProgress none;
  TGameRecord game;
  TMemorySource source({data, size});
  ReadGame(game, source, none);

  // Everything the windows and printouts ask of a loaded game.
  for (int ply = 1; ply <= game.Count(); ++ply) {
    (void)game.ScoreLine(ply, 2);
    (void)game.ScoreLine(ply, 1);
  }
  game.GoToStart();
  while (game.CurrentPly() < game.Count()) game.StepForward();

  const std::vector<std::uint8_t> first = GameFileBytes(game);
  TGameRecord again;
  TMemorySource reread(first);
  if (!ReadGame(again, reread, none).Ok() || again.Count() != game.Count()) std::abort();
  if (GameFileBytes(again) != first) std::abort();
  return 0;
}
