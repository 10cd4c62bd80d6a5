// Any bytes as a PGN file: the reader, the game list and the importer must not crash, hang or read
// out of bounds, the list must have one entry a game, and every game they take must come back
// unchanged from its own export.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "game/game_file.h"
#include "game_bytes.h"
#include "pgn/pgn_export.h"
#include "pgn/pgn_import.h"
#include "pgn/pgn_listing.h"
#include "pgn/pgn_names.h"
#include "pgn/pgn_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::vector<TPgnListEntry> listed = ListPgnGames(text);
  TPgnReader reader(text);
  TPgnGame pgn;
  int number = 1;
  for (; reader.Next(pgn); ++number) {
    (void)GameFileStem(pgn, number);
    TGameRecord game;
    if (!ImportPgnGame(pgn, game).Ok()) continue;
    const std::string exported = ExportPgnGame(game);
    TPgnReader again(exported);
    TPgnGame back;
    TGameRecord second;
    if (!again.Next(back) || !ImportPgnGame(back, second).Ok()) std::abort();
    if (GameFileBytes(second) != GameFileBytes(game) || ExportPgnGame(second) != exported) std::abort();
  }
  if (static_cast<int>(listed.size()) != number - 1) std::abort();
  return 0;
}
