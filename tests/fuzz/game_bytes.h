// The bytes a game file of this game holds, for the fuzz targets that check round trips.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "game/game_file.h"

inline std::vector<std::uint8_t> GameFileBytes(const TGameRecord& game) {
  TMemorySink sink;
  TNoProgress none;
  if (!WriteGame(game, sink, none).Ok()) std::abort();
  return sink.Bytes();
}
