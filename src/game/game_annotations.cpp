/*
 * Stores the notes of a game's main line by ply, and takes off and returns their tail when moves
 * are removed and restored. Ply makes entries on demand, while FindPly only looks. TakeAfter and
 * PutBack work as a pair: the value taken records where the cut was, and PutBack overwrites what
 * was added behind it. CommentText joins the comments of one ply, leaving out those IsDiagramOnly
 * accepts.
 */
#include "game/game_annotations.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <utility>

bool TGameAnnotations::Empty() const {
  return Tags.empty() && StartComments.empty() && Termination.empty() && ResultWhenRead.empty() && Unread.empty() &&
         Source.fileName.empty() &&
         std::all_of(plies_.begin(), plies_.end(), [](const TMoveNotes& n) { return n.Empty(); });
}

// Asking for ply 5 with two entries grows the vector to five, the new ones empty, which can
// invalidate references handed out earlier. A ply below 1 gives the notes of ply 1.
TMoveNotes& TGameAnnotations::Ply(int ply) {
  const auto index = static_cast<std::size_t>(std::max(ply, 1) - 1);
  if (index >= plies_.size()) plies_.resize(index + 1);
  return plies_[index];
}

const TMoveNotes* TGameAnnotations::FindPly(int ply) const {
  if (ply < 1 || ply > PlyCount()) return nullptr;
  return &plies_[static_cast<std::size_t>(ply - 1)];
}

TRemovedAnnotations TGameAnnotations::TakeAfter(int ply) {
  TRemovedAnnotations removed;
  removed.afterPly = std::max(ply, 0);
  if (removed.afterPly < PlyCount()) {
    const auto from = plies_.begin() + removed.afterPly;
    // With five entries and a cut after ply 2, indexes 2 to 4 go, which are plies 3 to 5.
    removed.plies.assign(std::make_move_iterator(from), std::make_move_iterator(plies_.end()));
    plies_.erase(from, plies_.end());
  }
  removed.unread = std::exchange(Unread, {});
  removed.unreadReason = std::exchange(UnreadReason, {});
  removed.termination = std::exchange(Termination, {});
  removed.resultWhenRead = std::exchange(ResultWhenRead, {});
  return removed;
}

void TGameAnnotations::PutBack(TRemovedAnnotations removed) {
  // Drops notes made after the cut, or pads with empty ones when there are fewer than afterPly, so
  // the plies return to their old indexes.
  plies_.resize(static_cast<std::size_t>(removed.afterPly));
  plies_.insert(plies_.end(), std::make_move_iterator(removed.plies.begin()),
                std::make_move_iterator(removed.plies.end()));
  Unread = std::move(removed.unread);
  UnreadReason = std::move(removed.unreadReason);
  Termination = std::move(removed.termination);
  ResultWhenRead = std::move(removed.resultWhenRead);
}

bool IsDiagramOnly(std::string_view comment) {
  const std::size_t marker = comment.find(kDiagramMarker);
  if (marker == std::string_view::npos) return false;
  std::string rest(comment);
  // Only the first marker goes, so "[#] " passes, but "[#] [#]" leaves text and does not.
  rest.erase(marker, kDiagramMarker.size());
  return std::all_of(rest.begin(), rest.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

std::string TGameAnnotations::CommentText(int ply) const {
  const TMoveNotes* notes = FindPly(ply);
  const std::vector<TGameComment>* comments = ply <= 0 ? &StartComments : notes != nullptr ? &notes->after : nullptr;
  std::string text;
  if (comments == nullptr) return text;
  for (const TGameComment& comment : *comments) {
    if (IsDiagramOnly(comment.text)) continue;
    if (!text.empty()) text += '\n';
    text += comment.text;
  }
  return text;
}

const std::string* FindTag(const std::vector<TGameTag>& tags, std::string_view name) {
  const auto found = std::find_if(tags.begin(), tags.end(), [name](const TGameTag& tag) { return tag.name == name; });
  return found == tags.end() ? nullptr : &found->value;
}
