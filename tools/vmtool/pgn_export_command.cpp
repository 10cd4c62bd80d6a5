// vmtool pgn-export FILE.VM5...: each game file as one PGN game on stdout, in the order given.
// Exit status 0; 1 when a file was cut short or damaged (what was read is exported, with a warning
// on stderr); 2 when a file could not be read (named on stderr; the others are still exported).
#include <algorithm>
#include <ostream>

#include "command.h"
#include "game/game_file.h"
#include "pgn/pgn_export.h"
#include "record_text.h"

int RunPgnExport(const TCommandCall& call) {
  if (!call.ArgumentCount(1, static_cast<std::size_t>(-1), "FILE.VM5...")) return kExitFailure;
  int status = 0;
  for (const std::string_view arg : call.args) {
    const std::string file(arg);
    TGameRecord game(file, StartPosition());
    const TFileResult result = LoadGame(game);
    if (result.outcome != TFileOutcome::Failed) call.bytes << ExportPgnGame(game);
    status = std::max(status, LoadOutcome(call, file, result));
  }
  return status;
}
