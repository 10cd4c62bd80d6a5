// The Chess Window and the variations of its game: listing them, stepping into one and back out,
// promoting one to the main line and deleting one.
#include "forms/choice_box.h"
#include "framework/message_box.h"
#include "game/move_lines.h"
#include "util/text.h"
#include "window/board_view.h"
#include "window/chess_window.h"
#include "window/comment_edit.h"
#include "window/comment_row.h"
#include "window/move_panel.h"
#include "window/variation_list.h"
#include "window/window_commands.h"

namespace {

// The longest line the list shows of a variation, in moves.
constexpr std::size_t kListedMoves = 12;

// "11... Kd5": the main-line move at `ply` with its number.
std::string MainMoveText(const TGameRecord& game, int ply) {
  const TPosition& before = ply <= 1 ? game.StartPos() : game.Move(ply - 2).Position;
  const TMoveLine move = {LineMoveOf(before, game.Move(ply - 1), {})};
  return LineText(game, ply, move, 1);
}

}  // namespace

void TChessWindow::ListVariations() {
  const int ply = variation_ ? variation_->ply : std::max<int>(game_->CurrentPly(), 1);
  const TMoveNotes* notes = game_->Annotations.FindPly(ply);
  if (ply > game_->Count() || notes == nullptr || notes->variations.empty()) {
    MessageBox(ply > game_->Count() ? std::string("The game has no moves yet.")
                                    : "The move " + MainMoveText(*game_, ply) + " has no variations.",
               mfInformation | mfOKButton);
    return;
  }
  std::vector<std::string> lines;
  for (const TMoveLine& line : notes->variations)
    lines.push_back(ScreenText(LineText(*game_, ply, line, kListedMoves)));
  const std::string move = MainMoveText(*game_, ply);
  const TVariationChoice choice = ChooseVariation("Variations of " + move, lines, variation_ ? variation_->index : 0);
  switch (choice.action) {
    case TVariationAction::StepIn: ShowVariation(ply, choice.index); break;
    case TVariationAction::Promote:
      ShowMainLine();
      Edit(TPromoteVariation{ply, choice.index, {}});
      break;
    case TVariationAction::Delete: {
      const std::string question = "Delete the variation\r" + lines[choice.index] + "\rof " + move + "?";
      if (!Confirmed("WARNING", question, TStartOn::Cancel)) return;
      ShowMainLine();
      Edit(TDeleteVariation{ply, choice.index, {}});
      break;
    }
    case TVariationAction::Cancel: break;
  }
}

void TChessWindow::ShowVariation(int ply, std::size_t index) {
  variation_ = TShownVariation{ply, index, std::make_unique<TGameRecord>(VariationGame(*game_, ply, index))};
  board_->Show(*variation_->game);
  panel_->Show(*variation_->game);
  comment_->Show(*variation_->game);
}

void TChessWindow::ShowMainLine() {
  if (!variation_) return;
  game_->GoToPly(variation_->ply);
  board_->Show(*game_);
  panel_->Show(*game_);
  comment_->Show(*game_);
  variation_.reset();
  // The frame loses the variation's marks.
  RedrawFrame();
}

bool TChessWindow::StepThroughVariation(std::uint16_t key) {
  TGameRecord& line = *variation_->game;
  const int start = variation_->ply - 1;  // the position the variation starts from
  switch (key) {
    case kbHome:
    case kbCtrlHome: line.GoToPly(start); return true;
    case kbEnd:
    case kbCtrlEnd: line.GoToEnd(); return true;
    case kbPgUp:
      if (line.CurrentPly() > start) line.StepBack();
      return true;
    case kbPgDn: line.StepForward(); return true;
    default: return false;
  }
}

bool TChessWindow::HandledInVariation(std::uint16_t command) {
  if (!variation_) return false;
  switch (command) {
    case cmForward: return StepThroughVariation(kbPgDn);
    case cmReverse: return StepThroughVariation(kbPgUp);
    case cmGoToPly:
      // A move before the variation starts is one of the main line.
      if (panel_->ChosenPly < variation_->ply) {
        ShowMainLine();
        game_->GoToPly(panel_->ChosenPly);
      } else {
        variation_->game->GoToPly(panel_->ChosenPly);
      }
      return true;
    case cmWhiteResigns:
    case cmBlackResigns:
    case cmWhiteLostOnTime:
    case cmBlackLostOnTime:
    case cmDrawAgreed:
    case cmDrawByRepetition:
    case cmAddNotes:
    case cmMarkMove:
    case cmEditComment:
    case cmTypedNote:
      MessageBox("The board shows a variation. Ctrl-U goes back to the main line, where the game is changed.",
                 mfInformation | mfOKButton);
      return true;
    default: return false;
  }
}
