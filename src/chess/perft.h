// Move path enumeration: the number of move sequences of a given length, for checking the
// generator against known counts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "chess/position.h"

// The number of positions reached after exactly `depth` legal moves (1 for depth 0).
std::uint64_t Perft(const TPosition& pos, int depth);

// One root move and the number of positions below it.
struct TDivideLine {
  std::string move;  // the five-character move text
  std::uint64_t count = 0;
};

// Perft split by the legal root moves, in generation order (empty for depth 0).
std::vector<TDivideLine> Divide(const TPosition& pos, int depth);
