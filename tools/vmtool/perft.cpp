#include <ostream>

#include "chess/perft.h"
#include "command.h"

int RunPerft(const TCommandCall& call) {
  // --portable-count counts without the processor's population count instruction, so that a
  // benchmark can show what the instruction gains.
  const bool portable = !call.args.empty() && call.args[0] == "--portable-count";
  TCommandCall rest = call;
  rest.args = call.args.subspan(portable ? 1 : 0);
  TPosition pos;
  int depth = 0;
  if (!rest.ArgumentCount(2, 2, "[--portable-count] FEN DEPTH") || !rest.ReadPosition(rest.args[0], pos) ||
      !rest.ReadDepth(rest.args[1], depth)) {
    return kExitFailure;
  }
  call.out << Perft(pos, depth, portable ? TSquareCount::kPortable : TSquareCount::kFastest) << '\n';
  return 0;
}
