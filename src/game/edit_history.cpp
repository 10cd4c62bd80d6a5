/*
 * Moves entries between two stacks, done_ and undone_, and after a change sets Changed by
 * comparing the number of done edits with saved_.
 */
#include "game/edit_history.h"

#include <utility>

namespace {

const std::string kNothing;

}  // namespace

TEditHistory::TEditHistory(const TGameRecord& game) : saved_(game.Changed ? kNotReachable : 0) {}

// Saved after 3 edits and undone to 1, a new edit must make 3 unreachable, or the edit after it
// would bring the count to 3 and look saved.
bool TEditHistory::Do(TGameRecord& game, TGameEdit edit) {
  if (!ApplyEdit(edit, game)) return false;
  // The saved state among the undone edits can no longer be reached.
  if (saved_ > done_.size()) saved_ = kNotReachable;
  undone_.clear();
  // Made after the edit is applied, since the label counts the moves it replaced.
  std::string label = EditLabel(edit, game);
  done_.push_back({std::move(edit), std::move(label)});
  FollowSavedState(game);
  return true;
}

bool TEditHistory::Undo(TGameRecord& game) {
  if (done_.empty()) return false;
  UndoEdit(done_.back().edit, game);
  undone_.push_back(std::move(done_.back()));
  done_.pop_back();
  FollowSavedState(game);
  return true;
}

bool TEditHistory::Redo(TGameRecord& game) {
  if (undone_.empty() || !ApplyEdit(undone_.back().edit, game)) return false;
  done_.push_back(std::move(undone_.back()));
  undone_.pop_back();
  FollowSavedState(game);
  return true;
}

const std::string& TEditHistory::UndoLabel() const { return done_.empty() ? kNothing : done_.back().label; }

const std::string& TEditHistory::RedoLabel() const { return undone_.empty() ? kNothing : undone_.back().label; }
