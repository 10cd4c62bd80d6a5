/*
 * Plays the moves one after another from the given position and prints a tab-separated line for
 * each; the first illegal move ends the run, with the lines before it already written.
 */
#include <ostream>

#include "chess/moves.h"
#include "chess/notation.h"
#include "command.h"

int RunNotate(const TCommandCall& call) {
  TPosition pos;
  if (!call.ArgumentCount(2, 1000000, "FEN MOVE...") || !call.ReadPosition(call.args[0], pos)) {
    return kExitFailure;
  }
  int ply = 0;
  for (const std::string_view move : call.args.subspan(1)) {
    ++ply;
    std::string text(move);
    // The result texts "0-1" and "1-0" pass the legality test but are no move to play.
    if (!IsLegalMove(pos, text) || text.size() != 5) {
      return call.Fail("move " + std::to_string(ply) + " '" + std::string(move) + "' is not legal");
    }
    // Both notations need the position before the move, the status the one after it.
    const std::string algebraic = MoveNotation(ntAlgebraic, pos, text);
    const std::string descriptive = MoveNotation(ntDescriptive, pos, text);
    pos = MakeMove(pos, text, false);
    call.out << ShownMove(text) << '\t' << algebraic << '\t' << descriptive << '\t' << StatusText(pos.State()) << '\n';
  }
  return 0;
}
