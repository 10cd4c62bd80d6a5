// The Chess Window and the variations of its game: listing them, stepping into one (and into a
// variation of its moves) and back out, promoting one to the main line and deleting one.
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

// "11... Kd5": the move at `ply` with its number.
std::string MoveWithNumber(const TGameRecord& game, int ply) {
  const TPosition& before = ply <= 1 ? game.StartPos() : game.Move(ply - 2).Position;
  const TMoveLine move = {LineMoveOf(before, game.Move(ply - 1), {})};
  return LineText(game, ply, move, 1);
}

const std::vector<TMoveLine>* VariationsAt(const TGameRecord& game, int ply) {
  const TMoveNotes* notes = game.Annotations.FindPly(ply);
  return ply >= 1 && ply <= game.Count() && notes != nullptr && !notes->variations.empty() ? &notes->variations
                                                                                           : nullptr;
}

}  // namespace

void TChessWindow::ListVariations() {
  // The shown move's variations; in a variation, those of the move it replaces where the shown
  // move has none.
  int ply = std::max<int>(Shown().CurrentPly(), 1);
  std::size_t focused = 0;
  if (InVariation() && VariationsAt(Shown(), ply) == nullptr) {
    ply = variations_.back().ply;
    focused = variations_.back().index;
    StepOut();
  }
  const TGameRecord& game = Shown();
  const std::vector<TMoveLine>* variations = VariationsAt(game, ply);
  if (variations == nullptr) {
    MessageBox(ply > game.Count() ? std::string("The game has no moves yet.")
                                  : "The move " + MoveWithNumber(game, ply) + " has no variations.",
               mfInformation | mfOKButton);
    return;
  }
  std::vector<std::string> lines;
  for (const TMoveLine& line : *variations) lines.push_back(ScreenText(LineText(game, ply, line, kListedMoves)));
  const std::string move = MoveWithNumber(game, ply);
  // Only the main line's variations are edited: a variation's game is a copy to look at.
  const bool mainLine = !InVariation();
  const TVariationChoice choice = ChooseVariation("Variations of " + move, lines, focused, mainLine);
  switch (choice.action) {
    case TVariationAction::StepIn: ShowVariation(ply, choice.index); break;
    case TVariationAction::Promote: Edit(TPromoteVariation{ply, choice.index, {}}); break;
    case TVariationAction::Delete: {
      const std::string question = "Delete the variation\r" + lines[choice.index] + "\rof " + move + "?";
      if (Confirmed("WARNING", question, TStartOn::Cancel)) Edit(TDeleteVariation{ply, choice.index, {}});
      break;
    }
    case TVariationAction::Cancel: break;
  }
}

void TChessWindow::ShowVariation(int ply, std::size_t index) {
  auto shown = std::make_unique<TGameRecord>(VariationGame(Shown(), ply, index));
  variations_.push_back({ply, index, std::move(shown)});
  ShowLine();
}

void TChessWindow::StepOut() {
  if (!InVariation()) return;
  const int ply = variations_.back().ply;
  variations_.pop_back();
  // The line stepped back to shows the move the variation replaces; the game itself only moves
  // there once every variation is left.
  if (InVariation())
    variations_.back().game->GoToPly(ply);
  else
    game_->GoToPly(ply);
  ShowLine();
}

void TChessWindow::ShowMainLine() {
  while (InVariation()) StepOut();
}

void TChessWindow::ShowLine() {
  board_->Show(Shown());
  panel_->Show(Shown());
  comment_->Show(Shown());
  // The frame gains or loses the variation's marks.
  RedrawFrame();
}

bool TChessWindow::StepThroughVariation(std::uint16_t key) {
  TGameRecord& line = *variations_.back().game;
  const int start = variations_.back().ply - 1;  // the position the variation starts from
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
  if (!InVariation()) return false;
  switch (command) {
    case cmEditFormatInfo:
      // The notation may change: the variation is shown anew from the main line.
      ShowMainLine();
      return false;
    case cmForward: return StepThroughVariation(kbPgDn);
    case cmReverse: return StepThroughVariation(kbPgUp);
    case cmGoToPly:
      // A move before the variation starts is one of the line it branches from.
      while (InVariation() && panel_->ChosenPly < variations_.back().ply) StepOut();
      if (InVariation())
        variations_.back().game->GoToPly(panel_->ChosenPly);
      else
        game_->GoToPly(panel_->ChosenPly);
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
