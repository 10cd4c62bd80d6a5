// The number of legal moves of a board, the count at the last ply of perft, where the time goes
// in counting squares: with the processor's population count instruction where it has one.
#pragma once

#include <cstdint>

#include "chess/board.h"

namespace chess_detail {

using TLegalMoveCount = std::uint64_t (*)(const TAttackTables& tables, const TBoard& board);

// The count with the fastest instruction the running processor has, chosen at the first call.
TLegalMoveCount FastestLegalMoveCount();

// The count by bit arithmetic alone, which any processor runs.
TLegalMoveCount PortableLegalMoveCount();

}  // namespace chess_detail
