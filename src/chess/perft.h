// Move path enumeration: the number of move sequences of a given length, for checking the
// generator against known counts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "chess/position.h"

// How the last ply's squares are counted: with the fastest instruction the processor has, or by
// bit arithmetic alone (to measure what the instruction gains). The counts are the same.
enum class TSquareCount { kFastest, kPortable };

// The number of positions reached after exactly `depth` legal moves (1 for depth 0).
std::uint64_t Perft(const TPosition& pos, int depth, TSquareCount squares = TSquareCount::kFastest);

// One root move and the number of positions below it.
struct TDivideLine {
  std::string move;  // the five-character move text
  std::uint64_t count = 0;
};

// Perft split by the legal root moves, in generation order (empty for depth 0).
std::vector<TDivideLine> Divide(const TPosition& pos, int depth);
