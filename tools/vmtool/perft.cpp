/*
 * Prints the perft count as a bare number, once the position and depth have been read.
 */
#include <ostream>

#include "chess/perft.h"
#include "command.h"

int RunPerft(const TCommandCall& call) {
  TPosition pos;
  int depth = 0;
  if (!call.ArgumentCount(2, 2, "FEN DEPTH") || !call.ReadPosition(call.args[0], pos) ||
      !call.ReadDepth(call.args[1], depth)) {
    return kExitFailure;
  }
  call.out << Perft(pos, depth) << '\n';
  return 0;
}
