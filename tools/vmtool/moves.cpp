/*
 * Lists the legal moves of a position in three tab-separated columns.
 */
#include <ostream>

#include "chess/moves.h"
#include "chess/notation.h"
#include "command.h"

int RunMoves(const TCommandCall& call) {
  TPosition pos;
  if (!call.ArgumentCount(1, 1, "FEN") || !call.ReadPosition(call.args[0], pos)) return kExitFailure;
  TMoveTable table;
  const int count = GenerateMoves(pos, 0, table);
  // The table counts from 1. No move is played here, so pos stays the position that both notations
  // of each move refer to.
  for (int n = 1; n <= count; ++n) {
    std::string text(table.Move(n));
    const std::string algebraic = MoveNotation(ntAlgebraic, pos, text);
    const std::string descriptive = MoveNotation(ntDescriptive, pos, text);
    call.out << ShownMove(text) << '\t' << algebraic << '\t' << descriptive << '\n';
  }
  return 0;
}
