#include "chess/perft.h"

#include "chess/moves.h"

std::uint64_t Perft(const TPosition& pos, int depth) {
  if (depth <= 0) return 1;
  TMoveList list;
  const int count = GenerateMoveList(pos, 0, list);
  // The last ply only needs the number of moves, not the positions they lead to.
  if (depth == 1) return static_cast<std::uint64_t>(count);
  std::uint64_t total = 0;
  for (int n = 0; n < count; ++n) total += Perft(MakeMove(pos, list.move[static_cast<std::size_t>(n)], true), depth - 1);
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
