// The Chess Window's move entry: a move reported by the board or the panel is checked and played.
#include <algorithm>

#include "chess/moves.h"
#include "chess/notation.h"
#include "chess/typed_move.h"
#include "forms/choice_box.h"
#include "framework/message_box.h"
#include "util/text.h"
#include "window/board_view.h"
#include "window/chess_window.h"
#include "window/game_dialogs.h"
#include "window/move_panel.h"
#include "window/promotion_dialog.h"
#include "window/window_commands.h"

namespace {

// "N1f3 or N5f3": the moves in algebraic notation.
std::string MovesText(const TPosition& pos, const std::vector<TMove>& moves) {
  std::string list;
  for (std::size_t i = 0; i < moves.size(); ++i) {
    std::string text = moves[i].Text();
    if (i > 0) list += i + 1 == moves.size() ? " or " : ", ";
    list += MoveNotation(ntAlgebraic, pos, text);
  }
  return list;
}

// A result recorded at the last move, shown now: it stops every move.
bool ResultShown(const TGameRecord& game) { return game.CurrentPly() == game.Count() && game.EndState() != stNoSide; }

}  // namespace

void TChessWindow::TryMove(const TTypedMove& entered) {
  TGameRecord& game = *game_;
  const bool playable = !InVariation() && entered.IsMove() && !ResultShown(game);
  TMove played = entered.move;
  if (playable && entered.choosePromotion) played.promotion = AskPromotionPiece();
  if (InVariation()) {
    MessageBox("The board shows a variation. Ctrl-U goes back to the main line, where moves are played.",
               mfInformation | mfOKButton);
  } else if (!playable) {
    MessageBox(RefusalText(entered), mfError | mfOKButton);
  } else if (played.promotion == 0) {
    // The promotion was called off: the move is taken back, nothing is wrong with it.
  } else if (game.CurrentPly() < game.Count() &&
             Trim(game.Move(game.CurrentPly()).Coordinate.Str()) == Trim(played.Text())) {
    game.StepForward();  // the move recorded next: the game keeps its later moves
    if (const std::int16_t note = NoteOfSymbol(entered.note); note != 0) Edit(TSetNote{game.CurrentPly(), note});
  } else if (game.CurrentPly() >= TGameRecord::kMaxMoves) {
    MessageBox("The game holds " + IntText(TGameRecord::kMaxMoves) +
                   " plies, as many as a game can.\rNo further move can be recorded.",
               mfInformation | mfOKButton);
  } else {
    TStoredMove move;
    move.Text = played.Text();
    move.Note = NoteOfSymbol(entered.note);
    switch (AskAboutLaterMoves(entered.text)) {
      case TLaterMoves::Keep: Edit(TPlayVariation{game.CurrentPly(), move, {}}); break;
      case TLaterMoves::Replace: Edit(TPlayMove{game.CurrentPly(), move, {}}); break;
      case TLaterMoves::Cancel: break;
    }
  }
  board_->Cursor = 0;
  board_->FromSquare = 0;
  board_->ToSquare = 0;
  panel_->ClearTyped();
}

std::string TChessWindow::RefusalText(const TTypedMove& entered) const {
  const TGameRecord& game = *game_;
  // A move legal without the result is told why it cannot be played.
  if (ResultShown(game) && entered.IsMove()) {
    return entered.text + " cannot be played after\rthe result " + QuotedStatusText(game.EndState()) + ".\rPress " +
           ButtonCaption(ResultCommand(game.EndState())) + " to clear it.";
  }
  if (!ResultShown(game) && entered.state == TTypedMoveState::Ambiguous)
    return entered.text + " could be " + MovesText(game.Current(), entered.candidates) + ".";
  return entered.text + " is not a legal move in this position.";
}

void TChessWindow::TakeTypedNote() { Edit(TSetNote{game_->CurrentPly(), NoteOfSymbol(panel_->TypedNote)}); }

TChessWindow::TLaterMoves TChessWindow::AskAboutLaterMoves(const std::string& move) {
  if (game_->CurrentPly() == game_->Count()) return TLaterMoves::Replace;
  std::string question = "Playing " + move + " here replaces " + LaterMovesText();
  // The quoted result starts its line, so that it is not broken across two.
  if (game_->EndState() != stNoSide) question += "\rand the result " + QuotedStatusText(game_->EndState());
  question += ".\rNew Variation keeps the moves as a variation.";
  // Asked so that no key typed before it was seen answers it; New Variation loses no move.
  const TChoice buttons[] = {{cmCancel, "~C~ancel"}, {cmNo, "~R~eplace"}, {cmYes, "~N~ew Variation"}};
  switch (GuardedChoiceBox("WARNING", question, buttons, 2)) {
    case cmYes: return TLaterMoves::Keep;
    case cmNo: return TLaterMoves::Replace;
    default: return TLaterMoves::Cancel;
  }
}
