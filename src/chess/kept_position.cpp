/*
 * Keeps one position per thread with its board and destinations, and rebuilds them only when a
 * different position is asked about.
 */
#include "chess/kept_position.h"

#include <cassert>
#include <optional>

#include "chess/board_invariants.h"

namespace chess_detail {
namespace {

thread_local std::optional<TKeptPosition> kept;

}  // namespace

const TKeptPosition* KeptPosition(const TPosition& pos) {
  if (kept && kept->position == pos) return &*kept;
  TBoard board;
  if (!ReadBoard(pos, board)) return nullptr;
  return &KeepPosition(pos, board);
}

const TKeptPosition& KeepPosition(const TPosition& pos, const TBoard& board) {
  assert(BoardAgrees(pos, board));
  // Overwrites the single entry, so pointers and references handed out earlier on this thread must
  // not be used afterwards.
  kept.emplace(TKeptPosition{pos, board, TDestinationSets(board)});
  return *kept;
}

}  // namespace chess_detail
