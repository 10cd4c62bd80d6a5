// The Chess Window's record of how a game ended: a result button records, replaces or clears a
// result only after a question that names it, and a game that ended on the board takes none.
#include "chess/notation.h"
#include "forms/choice_box.h"
#include "framework/message_box.h"
#include "util/text.h"
#include "window/chess_window.h"

namespace {

constexpr std::string_view kResultTitle = "Result";

bool EndedOnTheBoard(std::uint8_t state) { return state >= stWhiteStalemated && state <= stBlackCheckmated; }

std::string Quoted(std::uint8_t state) { return "\"" + StatusText(state) + "\""; }

}  // namespace

bool TChessWindow::Confirmed(std::string_view title, const std::string& question) {
  return ChoiceBox(title, question, cmCancel, cmOK, 0, "~C~ancel", " ~O~kay ") == cmOK;
}

std::string TChessWindow::LaterMovesText() const {
  const int later = game_->Count() - game_->CurrentPly();
  return later == 1 ? "the move played after it" : "the " + IntText(later) + " moves played after it";
}

void TChessWindow::RecordResult(std::uint8_t endState) {
  TGameRecord& game = *game_;
  if (const std::uint8_t shown = game.Current().State(); EndedOnTheBoard(shown)) {
    MessageBox("The game has ended:\r" + StatusText(shown) + ".\rNo other result can be recorded.",
               mfInformation | mfOKButton);
    return;
  }
  const bool atEnd = game.CurrentPly() == game.Count();
  const std::uint8_t recorded = game.EndState();
  if (atEnd && recorded == endState) {
    if (Confirmed(kResultTitle, "Clear the result " + Quoted(recorded) + "?")) Edit(TRemoveMoves{game.Count(), {}});
    return;
  }
  std::string question = recorded != stNoSide && recorded != endState
                             ? "Replace the result " + Quoted(recorded) + " with " + Quoted(endState) + "?"
                             : "Record the result " + Quoted(endState) + "?";
  if (!atEnd) question += "\rThis removes " + LaterMovesText() + ".";
  if (!Confirmed(kResultTitle, question)) return;
  Edit(TRecordResult{game.CurrentPly(), endState, {}});
}
