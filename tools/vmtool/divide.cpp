/*
 * Prints one perft count per root move and then their total.
 */
#include <ostream>

#include "chess/perft.h"
#include "command.h"

int RunDivide(const TCommandCall& call) {
  TPosition pos;
  int depth = 0;
  if (!call.ArgumentCount(2, 2, "FEN DEPTH") || !call.ReadPosition(call.args[0], pos) ||
      !call.ReadDepth(call.args[1], depth)) {
    return kExitFailure;
  }
  // Depth 0 counts the position itself, so the total starts at 1; otherwise it is the sum of the
  // lines.
  std::uint64_t total = depth == 0 ? 1 : 0;
  for (const TDivideLine& line : Divide(pos, depth)) {
    call.out << ShownMove(line.move) << ": " << line.count << '\n';
    total += line.count;
  }
  call.out << total << '\n';
  return 0;
}
