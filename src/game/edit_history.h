// The edits made to one game, for Undo and Redo: the edits applied, newest last, and those undone
// since, to be redone. A new edit drops what was undone. The history also knows which of its
// states is the one last saved, so that the game's Changed flag follows undo and redo: undoing or
// redoing back to that state clears it, moving away sets it.
//
// Each entry keeps the edit and what it removed or replaced, never a copy of the game, so a long
// session costs what its edits took away.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "game/game_edit.h"
#include "game/game_record.h"

class TEditHistory {
 public:
  // An empty history of a game without unsaved changes.
  TEditHistory() = default;
  // An empty history for `game` as it stands: saved unless its Changed flag is set.
  explicit TEditHistory(const TGameRecord& game);

  // Applies `edit` to `game` and keeps it for Undo, dropping what Redo could have redone; false,
  // keeping nothing, when the edit changed nothing.
  bool Do(TGameRecord& game, TGameEdit edit);
  // Takes back the newest edit; false when there is none.
  bool Undo(TGameRecord& game);
  // Applies the edit undone last once more; false when there is none.
  bool Redo(TGameRecord& game);

  bool CanUndo() const { return !done_.empty(); }
  bool CanRedo() const { return !undone_.empty(); }
  // What Undo and Redo would do: "move Nf3", "remove 33 plies"; empty when nothing.
  const std::string& UndoLabel() const;
  const std::string& RedoLabel() const;

  // The game as it stands now is the one in its file.
  void MarkSaved() { saved_ = done_.size(); }

 private:
  struct TEntry {
    TGameEdit edit;
    std::string label;
  };
  static constexpr std::size_t kNotReachable = static_cast<std::size_t>(-1);

  // Changed unless the game stands where it was saved.
  void FollowSavedState(TGameRecord& game) const { game.Changed = done_.size() != saved_; }

  std::vector<TEntry> done_;
  std::vector<TEntry> undone_;  // the edit undone last at the back
  // How many edits were applied in the saved state; kNotReachable when no undo or redo leads back
  // to it.
  std::size_t saved_ = 0;
};
