// The Chess Window's record of how a game ended: a result button records, replaces or clears a
// result only after a question that names it, and a game that ended on the board takes none.
#include "chess/notation.h"
#include "forms/choice_box.h"
#include "framework/message_box.h"
#include "util/text.h"
#include "window/chess_window.h"
#include "window/window_commands.h"

namespace {

constexpr std::string_view kResultTitle = "Result";

bool EndedOnTheBoard(std::uint8_t state) { return state >= stWhiteStalemated && state <= stBlackCheckmated; }

struct TResultButton {
  std::uint8_t state;
  std::uint16_t command;
};
constexpr TResultButton kResultButtons[] = {
    {stWhiteResigns, cmWhiteResigns},       {stBlackResigns, cmBlackResigns}, {stWhiteLostOnTime, cmWhiteLostOnTime},
    {stBlackLostOnTime, cmBlackLostOnTime}, {stDrawAgreed, cmDrawAgreed},     {stDrawByRepetition, cmDrawByRepetition},
};

}  // namespace

std::uint16_t TChessWindow::ResultCommand(std::uint8_t state) {
  for (const TResultButton& b : kResultButtons)
    if (b.state == state) return b.command;
  return 0;
}

bool TChessWindow::Confirmed(std::string_view title, const std::string& question, TStartOn start) {
  const TChoice buttons[] = {{cmCancel, "~C~ancel"}, {cmOK, " ~O~kay "}};
  return GuardedChoiceBox(title, question, buttons, start == TStartOn::Cancel ? 0 : 1) == cmOK;
}

std::string TChessWindow::LaterMovesText() const {
  const int later = game_->Count() - game_->CurrentPly();
  return later == 1 ? "the move played after it" : "the " + IntText(later) + " plies played after it";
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
    if (Confirmed(kResultTitle, "Clear the result " + QuotedStatusText(recorded) + "?", TStartOn::Cancel))
      Edit(TRemoveMoves{game.Count(), {}});
    return;
  }
  const bool replacing = recorded != stNoSide && recorded != endState;
  // The result replacing the other starts a line of its own, so that no result is broken across two.
  std::string question = replacing ? "Replace the result " + QuotedStatusText(recorded) + "\rwith " +
                                         QuotedStatusText(endState) + "?"
                                   : "Record the result " + QuotedStatusText(endState) + "?";
  if (!atEnd) question += "\rThis removes " + LaterMovesText() + ".";
  const bool onlyAdds = atEnd && recorded == stNoSide;
  if (!Confirmed(kResultTitle, question, onlyAdds ? TStartOn::Okay : TStartOn::Cancel)) return;
  Edit(TRecordResult{game.CurrentPly(), endState, {}});
}
