/*
 * Applies, takes back and names the edits made to a game record. The edit doubles as its own undo
 * store: Apply checks its conditions, returns false with the game as it was, or else fills the
 * edit with what it removed or swapped out. Edits that cut the main line keep the tail, and
 * Restore puts it back; edits of a single value swap it, so applying them twice undoes them.
 * UndoEdit therefore needs the game as the edit left it, and EditLabel needs an edit already
 * applied.
 */
#include "game/game_edit.h"

#include <array>
#include <utility>

#include "chess/notation.h"
#include "game/move_lines.h"
#include "util/text.h"

namespace {

// One visitor from several lambdas.
template <class... Ts>
struct TOverloaded : Ts... {
  using Ts::operator()...;
};
template <class... Ts>
TOverloaded(Ts...) -> TOverloaded<Ts...>;

bool IsMovePly(const TGameRecord& game, int ply) { return ply >= 1 && ply <= game.Count(); }

// True when `move` is legal after `ply` moves of the game, before any result.
bool IsLegalStored(const TGameRecord& game, int ply, const TStoredMove& move) {
  // Ply 3 starts from Move(2).Position, the position after the third move. The move is played on a
  // separate record, so the test leaves the game alone.
  TGameRecord trial(game.FileName, ply == 0 ? game.StartPos() : game.Move(ply - 1).Position);
  return trial.PlayMove(move);
}

// Gives the game back what a cut at `ply` took, after taking off what the edit put there.
void Restore(TGameRecord& game, int ply, const TRemovedMoves& taken) {
  game.TakeMovesAfter(ply);
  game.PutBackMoves(taken);
  game.GoToPly(ply);
}

bool Apply(TPlayMove& edit, TGameRecord& game) {
  if (edit.ply < 0 || edit.ply > game.Count()) return false;
  // The tail has to come off before PlayMove can try the move, so the shown ply and Changed are
  // kept for the way back.
  const int shown = game.CurrentPly();
  const bool changed = game.Changed;
  game.GoToPly(edit.ply);
  edit.replaced = game.TakeMovesAfter(edit.ply);
  if (game.PlayMove(edit.move)) return true;
  // Not legal there: the game as it was.
  game.PutBackMoves(std::move(edit.replaced));
  game.GoToPly(shown);
  game.Changed = changed;
  return false;
}

// The position `ply` moves into the game, before any result.
TPosition Before(const TGameRecord& game, int ply) { return ply == 0 ? game.StartPos() : game.Move(ply - 1).Position; }

// Takes the moves after `ply` off the game as a line from there, and hands back the variations of
// its first move, which stand beside the line rather than in it.
TMoveLine CutLine(TGameRecord& game, int ply, TRemovedMoves& taken, std::vector<TMoveLine>& besides) {
  game.GoToPly(ply);
  taken = game.TakeMovesAfter(ply);
  TMoveLine line = LineOf(taken, Before(game, ply));
  // Needs at least one move after `ply`, as line.front() is not checked; both callers make sure of
  // it.
  besides = std::exchange(line.front().notes.variations, {});
  return line;
}

bool Apply(TPlayVariation& edit, TGameRecord& game) {
  // The move recorded next is no variation of itself.
  if (edit.ply < 0 || edit.ply >= game.Count() || !IsLegalStored(game, edit.ply, edit.move) ||
      Trim(game.Move(edit.ply).Coordinate.Str()) == Trim(edit.move.Text.Str())) {
    return false;
  }
  std::vector<TMoveLine> besides;
  TMoveLine kept = CutLine(game, edit.ply, edit.replaced, besides);
  game.PlayMove(edit.move);
  // With 1. e4 e5 2. Nf3 recorded and 2. f4 as its variation, playing 2. Bc4 at ply 2 makes Bc4
  // the main move of ply 3, with the Nf3 line first among its variations and f4 second.
  besides.insert(besides.begin(), std::move(kept));
  game.Annotations.Ply(edit.ply + 1).variations = std::move(besides);
  return true;
}

bool Apply(TPromoteVariation& edit, TGameRecord& game) {
  const TMoveNotes* notes = game.Annotations.FindPly(edit.ply);
  if (!IsMovePly(game, edit.ply) || notes == nullptr || edit.index >= notes->variations.size() ||
      !StartsIn(notes->variations[edit.index], Before(game, edit.ply - 1))) {
    return false;
  }
  // A copy, because CutLine takes these notes off the game into edit.replaced, and `notes` must
  // not be used after that.
  TMoveLine promoted = notes->variations[edit.index];
  std::vector<TMoveLine> besides;
  TMoveLine demoted = CutLine(game, edit.ply - 1, edit.replaced, besides);
  // The old main line takes the variation's place; the variation's own alternatives follow.
  besides[edit.index] = std::move(demoted);
  // Alternatives to the variation's first move start from the same position as the new main move.
  // With variations A, B, C, index 1 and X standing inside B, the list becomes A, old main line,
  // C, X.
  std::vector<TMoveLine> inner = std::exchange(promoted.front().notes.variations, {});
  besides.insert(besides.end(), std::make_move_iterator(inner.begin()), std::make_move_iterator(inner.end()));
  PlayLine(game, promoted);
  game.Annotations.Ply(edit.ply).variations = std::move(besides);
  game.GoToPly(edit.ply);
  return true;
}

bool Apply(TDeleteVariation& edit, TGameRecord& game) {
  const TMoveNotes* notes = game.Annotations.FindPly(edit.ply);
  if (!IsMovePly(game, edit.ply) || notes == nullptr || edit.index >= notes->variations.size()) return false;
  std::vector<TMoveLine>& variations = game.Annotations.Ply(edit.ply).variations;
  // The index stays right for Undo: taking B from A, B, C leaves A, C, and inserting at 1 restores
  // the order.
  edit.removed = std::move(variations[edit.index]);
  variations.erase(variations.begin() + static_cast<std::ptrdiff_t>(edit.index));
  game.GoToPly(edit.ply);
  game.Changed = true;
  return true;
}

// Does not touch Changed; TEditHistory sets it after the undo.
void Undo(TDeleteVariation& edit, TGameRecord& game) {
  std::vector<TMoveLine>& variations = game.Annotations.Ply(edit.ply).variations;
  variations.insert(variations.begin() + static_cast<std::ptrdiff_t>(edit.index), std::move(edit.removed));
  game.GoToPly(edit.ply);
}

bool Apply(TRemoveMoves& edit, TGameRecord& game) {
  // At the last ply there are no moves to take, only a result, so without one the edit would
  // change nothing.
  if (edit.ply < 0 || edit.ply > game.Count() || (edit.ply == game.Count() && game.EndState() == stNoSide)) {
    return false;
  }
  game.GoToPly(edit.ply);
  edit.removed = game.TakeMovesAfter(edit.ply);
  return true;
}

bool Apply(TRecordResult& edit, TGameRecord& game) {
  if (!IsResultState(edit.state) || edit.ply < 0 || edit.ply > game.Count()) return false;
  // The same result is refused only at the last ply; earlier, recording it still cuts the moves
  // that follow.
  if (edit.ply == game.Count() && game.EndState() == edit.state) return false;
  game.GoToPly(edit.ply);
  edit.replaced = game.TakeMovesAfter(edit.ply);
  game.SetEndState(edit.state);
  return true;
}

bool Apply(TSetNote& edit, TGameRecord& game) {
  if (!IsMovePly(game, edit.ply) || game.Move(edit.ply - 1).Note == edit.note) return false;
  game.GoToPly(edit.ply);
  // The edit now holds the old note, so applying it again puts that back. CurrentMove is the right
  // move only because of the GoToPly above.
  std::swap(game.CurrentMove()->Note, edit.note);
  game.Changed = true;
  return true;
}

bool Apply(TSetComment& edit, TGameRecord& game) {
  if (edit.ply < 0 || edit.ply > game.Count() || game.Annotations.CommentText(edit.ply) == edit.text) return false;
  // Counted before CommentsAt, which may add entries: with 3 entries, a comment on ply 10 makes
  // 10, and Undo shrinks them to 3.
  edit.notedPlies = game.Annotations.PlyCount();
  std::vector<TGameComment>& comments = game.Annotations.CommentsAt(edit.ply);
  edit.replaced = comments;
  // Diagram markers stay, and the other comments give way to the one new text; an empty text just
  // removes them.
  std::erase_if(comments, [](const TGameComment& c) { return !IsDiagramOnly(c.text); });
  if (!edit.text.empty()) comments.push_back({edit.text});
  game.GoToPly(edit.ply);
  game.Changed = true;
  return true;
}

void Undo(TSetComment& edit, TGameRecord& game) {
  game.Annotations.CommentsAt(edit.ply) = edit.replaced;
  game.Annotations.ShrinkTo(edit.notedPlies);
  game.GoToPly(edit.ply);
}

bool Apply(TToggleMark& edit, TGameRecord& game) {
  if (!IsMovePly(game, edit.ply)) return false;
  game.GoToPly(edit.ply);
  game.ToggleMark();
  return true;
}

bool Apply(TSetGameInfo& edit, TGameRecord& game) {
  if (edit.info == game.Info) return false;
  std::swap(edit.info, game.Info);
  game.Changed = true;
  return true;
}

bool SameFormat(const TFormatInfo& a, const TFormatInfo& b) {
  // Both arrays start zeroed, so bytes that Write leaves untouched compare equal.
  std::array<std::uint8_t, TFormatInfo::kSize> bytesA{}, bytesB{};
  a.Write(bytesA.data());
  b.Write(bytesB.data());
  return bytesA == bytesB;
}

bool Apply(TSetFormatInfo& edit, TGameRecord& game) {
  if (SameFormat(edit.format, game.Format)) return false;
  std::swap(edit.format, game.Format);
  game.Changed = true;
  return true;
}

// "1 move", "33 plies".
std::string PliesText(std::size_t plies) { return plies == 1 ? "1 move" : IntText(static_cast<int>(plies)) + " plies"; }

std::string Replacing(const TRemovedMoves& replaced) {
  return replaced.moves.empty() ? "" : " replacing " + PliesText(replaced.moves.size());
}

// The move that leads to `ply`, in the game's notation.
std::string MoveAt(const TGameRecord& game, int ply) {
  return IsMovePly(game, ply) ? Trim(game.Move(ply - 1).Text(game.Format.NotationType)) : "";
}

}  // namespace

bool ApplyEdit(TGameEdit& edit, TGameRecord& game) {
  return std::visit([&game](auto& e) { return Apply(e, game); }, edit);
}

// Kinds with no lambda of their own (note, mark, game info, format info) fall to the generic one,
// which applies them a second time. A new kind of edit lands there too unless it gets its own.
void UndoEdit(TGameEdit& edit, TGameRecord& game) {
  std::visit(
      TOverloaded{
          [&game](TPlayMove& e) { Restore(game, e.ply, e.replaced); },
          [&game](TPlayVariation& e) { Restore(game, e.ply, e.replaced); },
          [&game](TPromoteVariation& e) {
            // Restore shows the ply before the cut, so the GoToPly after it returns to the move
            // whose variations changed.
            Restore(game, e.ply - 1, e.replaced);
            game.GoToPly(e.ply);
          },
          [&game](TDeleteVariation& e) { Undo(e, game); },
          [&game](TRemoveMoves& e) { Restore(game, e.ply, e.removed); },
          [&game](TRecordResult& e) { Restore(game, e.ply, e.replaced); }, [&game](TSetComment& e) { Undo(e, game); },
          [&game](auto& e) { Apply(e, game); },  // the exchanges and the flip take themselves back
      },
      edit);
}

std::string EditLabel(const TGameEdit& edit, const TGameRecord& game) {
  return std::visit(
      TOverloaded{
          [&game](const TPlayMove& e) { return "move " + MoveAt(game, e.ply + 1) + Replacing(e.replaced); },
          [&game](const TPlayVariation& e) {
            return "move " + MoveAt(game, e.ply + 1) + ", " + PliesText(e.replaced.moves.size()) +
                   " kept as a variation";
          },
          [&game](const TPromoteVariation& e) { return "promote variation " + MoveAt(game, e.ply); },
          [&game](const TDeleteVariation& e) {
            return "delete variation " + (e.removed.empty() ? std::string() : e.removed.front().text) + " of " +
                   MoveAt(game, e.ply);
          },
          [](const TRemoveMoves& e) {
            // No moves taken means that the cut took only the result.
            return e.removed.moves.empty() ? "clear result " + QuotedStatusText(e.removed.endState)
                                           : "remove " + PliesText(e.removed.moves.size());
          },
          [](const TRecordResult& e) { return "result " + QuotedStatusText(e.state) + Replacing(e.replaced); },
          [&game](const TSetNote& e) { return "note on " + MoveAt(game, e.ply); },
          [&game](const TSetComment& e) {
            return e.ply == 0 ? std::string("opening comment") : "comment on " + MoveAt(game, e.ply);
          },
          [&game](const TToggleMark& e) {
            // Read after the flip, so a mark now present means the edit set it.
            return (IsMovePly(game, e.ply) && game.Move(e.ply - 1).Marked ? "mark " : "unmark ") + MoveAt(game, e.ply);
          },
          [](const TSetGameInfo&) { return std::string("edit game info"); },
          [](const TSetFormatInfo&) { return std::string("edit format info"); },
      },
      edit);
}
