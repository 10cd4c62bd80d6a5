#include "game/game_edit.h"

#include <array>
#include <utility>

#include "chess/notation.h"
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

// Gives the game back what a cut at `ply` took, after taking off what the edit put there.
void Restore(TGameRecord& game, int ply, const TRemovedMoves& taken) {
  game.TakeMovesAfter(ply);
  game.PutBackMoves(taken);
  game.GoToPly(ply);
}

bool Apply(TPlayMove& edit, TGameRecord& game) {
  if (edit.ply < 0 || edit.ply > game.Count()) return false;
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

bool Apply(TRemoveMoves& edit, TGameRecord& game) {
  if (edit.ply < 0 || edit.ply > game.Count() || (edit.ply == game.Count() && game.EndState() == stNoSide)) {
    return false;
  }
  game.GoToPly(edit.ply);
  edit.removed = game.TakeMovesAfter(edit.ply);
  return true;
}

bool Apply(TRecordResult& edit, TGameRecord& game) {
  if (!IsResultState(edit.state) || edit.ply < 0 || edit.ply > game.Count()) return false;
  if (edit.ply == game.Count() && game.EndState() == edit.state) return false;
  game.GoToPly(edit.ply);
  edit.replaced = game.TakeMovesAfter(edit.ply);
  game.SetEndState(edit.state);
  return true;
}

bool Apply(TSetNote& edit, TGameRecord& game) {
  if (!IsMovePly(game, edit.ply) || game.Move(edit.ply - 1).Note == edit.note) return false;
  game.GoToPly(edit.ply);
  std::swap(game.CurrentMove()->Note, edit.note);
  game.Changed = true;
  return true;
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

std::string Quoted(std::uint8_t state) { return "\"" + StatusText(state) + "\""; }

}  // namespace

bool ApplyEdit(TGameEdit& edit, TGameRecord& game) {
  return std::visit([&game](auto& e) { return Apply(e, game); }, edit);
}

void UndoEdit(TGameEdit& edit, TGameRecord& game) {
  std::visit(TOverloaded{
                 [&game](TPlayMove& e) { Restore(game, e.ply, e.replaced); },
                 [&game](TRemoveMoves& e) { Restore(game, e.ply, e.removed); },
                 [&game](TRecordResult& e) { Restore(game, e.ply, e.replaced); },
                 [&game](auto& e) { Apply(e, game); },  // the exchanges and the flip take themselves back
             },
             edit);
}

std::string EditLabel(const TGameEdit& edit, const TGameRecord& game) {
  return std::visit(
      TOverloaded{
          [&game](const TPlayMove& e) { return "move " + MoveAt(game, e.ply + 1) + Replacing(e.replaced); },
          [](const TRemoveMoves& e) {
            return e.removed.moves.empty() ? "clear result " + Quoted(e.removed.endState)
                                           : "remove " + PliesText(e.removed.moves.size());
          },
          [](const TRecordResult& e) { return "result " + Quoted(e.state) + Replacing(e.replaced); },
          [&game](const TSetNote& e) { return "note on " + MoveAt(game, e.ply); },
          [&game](const TToggleMark& e) {
            return (IsMovePly(game, e.ply) && game.Move(e.ply - 1).Marked ? "mark " : "unmark ") + MoveAt(game, e.ply);
          },
          [](const TSetGameInfo&) { return std::string("edit game info"); },
          [](const TSetFormatInfo&) { return std::string("edit format info"); },
      },
      edit);
}
