// One PGN game as a game record and its annotations: the start position of its FEN tag, its main
// line matched against our legal moves with the notes and marks of its annotations, its tags, and
// everything else it carries (comments, NAGs, variations checked move by move, its own move
// numbers) kept beside the record.
#pragma once

#include <string>
#include <vector>

#include "game/game_record.h"
#include "pgn/pgn_reader.h"

struct TPgnImport {
  std::string error;  // why the game could not be taken at all ("bad FEN tag: ..."); "" when taken
  // Why the record stops before the end of the main line ("illegal move 12... Nf6", "null move
  // 20. --"); the moves from there are kept in the annotations. "" when the whole line was taken.
  std::string partial;
  int droppedNags = 0;                   // NAGs of the main line other than $1 to $6 and $220, and second notes
  int uncheckedVariationMoves = 0;       // variation moves kept as written: after one that could not be read
  std::vector<std::string> droppedTags;  // tag values known but not kept in the record, each said in words
  std::vector<std::string> repairs;      // what the FEN tag needed repaired, each said in words

  bool Ok() const { return error.empty(); }
  bool Complete() const { return Ok() && partial.empty(); }
};

// Makes `game` the PGN game (its FileName is kept). On an error the record is empty; a game read
// in part holds the moves before the one that stopped it. A decisive or drawn result that the
// final position of a whole game does not show itself is recorded as a resignation (a loss on time
// with the tag Termination "time forfeit") or an agreed draw. The annotations' source is left for
// the caller to fill.
TPgnImport ImportPgnGame(const TPgnGame& pgn, TGameRecord& game);
