// The changes a player makes to a game, each a small value that applies itself to the game record
// and undoes itself by what it removed or replaced (never by a copy of the game). Every change
// a Chess Window makes goes through one of these and its edit history (edit_history.h), so each
// can be undone and redone.
//
// An edit acts at a ply (the number of moves leading to the position it changes) and shows the
// game at that ply afterwards, when applied and when undone; game and format information act on
// the whole game and leave the shown position alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "game/game_annotations.h"
#include "game/game_info.h"
#include "game/game_record.h"
#include "game/move_record.h"

// Plays `move` at `ply`; the moves after it and a recorded result go, and come back on undo.
struct TPlayMove {
  int ply = 0;
  TStoredMove move;
  TRemovedMoves replaced;  // filled when applied
};

// Plays `move` at `ply` where later moves exist, keeping them: they become the first variation of
// the new move, before the variations the move they followed had. A recorded result goes, and
// comes back on undo.
struct TPlayVariation {
  int ply = 0;
  TStoredMove move;
  TRemovedMoves replaced;  // filled when applied
};

// Makes variation `index` of the move that leads to `ply` (1 to Count) the main line from there:
// the main line's moves from `ply` on become a variation in its place. A recorded result goes, and
// comes back on undo.
struct TPromoteVariation {
  int ply = 0;
  std::size_t index = 0;
  TRemovedMoves replaced;  // filled when applied
};

// Deletes variation `index` of the move that leads to `ply`; undo puts it back in its place.
struct TDeleteVariation {
  int ply = 0;
  std::size_t index = 0;
  TMoveLine removed;  // filled when applied
};

// Removes the moves after `ply` and the recorded result; with `ply` at the end of the game it
// clears the result alone.
struct TRemoveMoves {
  int ply = 0;
  TRemovedMoves removed;  // filled when applied
};

// Records the result `state` (37 to 42) at `ply`; the moves after it and a result recorded
// before go, and come back on undo.
struct TRecordResult {
  int ply = 0;
  std::uint8_t state = stNoSide;
  TRemovedMoves replaced;  // filled when applied
};

// Gives the move that leads to `ply` (1 to Count) the note `note`; applying and undoing exchange
// it with the note the move has.
struct TSetNote {
  int ply = 0;
  std::int16_t note = 0;
};

// Gives the move that leads to `ply` (0: the start of the game, for the opening comment) the
// comment `text`, the diagram markers among its comments kept; an empty text removes the comment.
// Applying keeps the comments the move had, and undoing puts them back.
struct TSetComment {
  int ply = 0;
  std::string text;
  std::vector<TGameComment> replaced;  // filled when applied
  int notedPlies = 0;                  // how many plies had notes before
};

// Flips the mark of the move that leads to `ply` (1 to Count).
struct TToggleMark {
  int ply = 0;
};

// Stores `info` as the game information; applying and undoing exchange it with the game's.
struct TSetGameInfo {
  TGameInfo info;
};

// Stores `format` as the format information; applying and undoing exchange it with the game's.
struct TSetFormatInfo {
  TFormatInfo format;
};

using TGameEdit = std::variant<TPlayMove, TPlayVariation, TPromoteVariation, TDeleteVariation, TRemoveMoves,
                               TRecordResult, TSetNote, TSetComment, TToggleMark, TSetGameInfo, TSetFormatInfo>;

// Applies the edit to `game`; false, changing nothing, when it would change nothing (an illegal
// move, a ply the game does not have, a block equal to the game's).
bool ApplyEdit(TGameEdit& edit, TGameRecord& game);
// Takes back an edit that ApplyEdit applied to `game` last (later edits undone before it).
void UndoEdit(TGameEdit& edit, TGameRecord& game);
// What an applied edit did, for the Undo and Redo items: "move Nf3", "remove 33 plies", "result
// WHITE resigns", "note on Nf3", "comment on Nf3", "promote variation Kd6"; `game` as the edit left it.
std::string EditLabel(const TGameEdit& edit, const TGameRecord& game);
