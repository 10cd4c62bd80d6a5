// One PGN game as a game record: the start position of its FEN tag, its main line matched against
// our legal moves, the notes and marks of its annotations, its tags and its result.
#pragma once

#include <string>
#include <vector>

#include "game/game_record.h"
#include "pgn/pgn_reader.h"

struct TPgnImport {
  std::string error;    // why the game could not be taken ("illegal move 12... Nf6"); "" when taken
  int droppedNags = 0;  // NAGs other than $1 to $6 and $220, and second notes of a move
  std::vector<std::string> droppedTags;  // tag values known but not kept, each said in words
  std::vector<std::string> repairs;      // what the FEN tag needed repaired, each said in words

  bool Ok() const { return error.empty(); }
};

// Makes `game` the PGN game (its FileName is kept). On an error the record holds the moves before
// the one that stopped it and must not be saved. A decisive or drawn result that the final
// position does not show itself is recorded as a resignation (a loss on time with the tag
// Termination "time forfeit") or an agreed draw.
TPgnImport ImportPgnGame(const TPgnGame& pgn, TGameRecord& game);
