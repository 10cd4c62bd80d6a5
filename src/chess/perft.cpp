#include "chess/perft.h"

#include <cassert>

#include "chess/board_invariants.h"
#include "chess/board_moves.h"
#include "chess/legal_move_count.h"
#include "chess/moves.h"

namespace {

using chess_detail::TBoard;
using chess_detail::TLegalMoveCount;

// Perft on the square sets; the last ply is counted without playing its moves.
std::uint64_t CountPaths(const chess_detail::TAttackTables& tables, const TBoard& board, int depth,
                         TLegalMoveCount countLastPly) {
  assert(chess_detail::BoardWellFormed(board));
  if (depth == 1) return countLastPly(tables, board);
  std::uint64_t total = 0;
  const auto visit = [&](const TBoard& child) { total += CountPaths(tables, child, depth - 1, countLastPly); };
  chess_detail::TChildBoards<decltype(visit)> children{board, visit};
  chess_detail::TLegalMoves(tables, board).Generate(children);
  return total;
}

}  // namespace

std::uint64_t Perft(const TPosition& pos, int depth, TSquareCount squares) {
  if (depth <= 0) return 1;
  if (TBoard board; chess_detail::ReadBoard(pos, board)) {
    const TLegalMoveCount countLastPly = squares == TSquareCount::kPortable ? chess_detail::PortableLegalMoveCount()
                                                                            : chess_detail::FastestLegalMoveCount();
    return CountPaths(chess_detail::AttackTables(), board, depth, countLastPly);
  }
  // Positions no play reaches keep the mailbox rules move for move.
  TMoveList list;
  const int count = GenerateMoveList(pos, 0, list);
  // The last ply only needs the number of moves, not the positions they lead to.
  if (depth == 1) return static_cast<std::uint64_t>(count);
  std::uint64_t total = 0;
  for (int n = 0; n < count; ++n) {
    total += Perft(MakeMove(pos, list.move[static_cast<std::size_t>(n)], true), depth - 1, squares);
  }
  return total;
}

std::vector<TDivideLine> Divide(const TPosition& pos, int depth) {
  std::vector<TDivideLine> lines;
  if (depth <= 0) return lines;
  TMoveList list;
  const int count = GenerateMoveList(pos, 0, list);
  for (int n = 0; n < count; ++n) {
    const TMove& move = list.move[static_cast<std::size_t>(n)];
    lines.push_back({move.Text(), Perft(MakeMove(pos, move, true), depth - 1)});
  }
  return lines;
}
