// The Chess Window and its game file: loading at construction, saving, and closing with the
// question about unsaved changes.
#include "forms/ask_file_name.h"
#include "forms/choice_box.h"
#include "forms/progress_form.h"
#include "framework/file_dialog.h"
#include "framework/message_box.h"
#include "game/game_file.h"
#include "util/text.h"
#include "window/chess_window.h"
#include "window/game_file_errors.h"

namespace {

TFileResult Declined() { return {TFileOutcome::Cancelled, 0}; }

}  // namespace

void TChessWindow::LoadGameFile() {
  loadResult_ = RunWithOptionalProgress("Loading Game", hcNoContext,
                                        [this](TProgressSink& progress) { return LoadGame(*game_, progress); });
}

TFileResult TChessWindow::Save(bool ask) {
  if (game_->FileName.empty()) return SaveAs(ask);
  return SaveToFile(ask);
}

TFileResult TChessWindow::SaveAs(bool ask) {
  const std::string previousName = game_->FileName;
  const std::string previousTitle = title;
  game_->FileName = AskFileName("*.VM5", "Choose File Name", game_->FileName, fdOKButton | fdHelpButton, hcNoContext);
  if (game_->FileName.empty()) return Declined();
  if (!TakenByOtherFormat() && OtherFiles.agreeToGameFile && !OtherFiles.agreeToGameFile(*game_)) {
    game_->FileName = previousName;
    return Declined();
  }
  SetWindowTitle(game_->FileName);
  const TFileResult result = SaveToFile(ask);
  if (result.outcome == TFileOutcome::Failed) {
    // Nothing was written under the new name: the window names the game's file as before.
    game_->FileName = previousName;
    SetWindowTitle(previousTitle);
  }
  return result;
}

TFileResult TChessWindow::SaveToFile(bool ask) {
  if (ask && MessageBox("Game File : " + game_->FileName + "\rOkay to Save?", mfConfirmation | mfOKCancel) != cmOK)
    return Declined();
  if (TakenByOtherFormat()) return OtherFiles.save(*game_);
  const TFileResult result = RunWithOptionalProgress(
      "Saving Game", hcNoContext, [this](TProgressSink& progress) { return SaveGame(*game_, progress); });
  if (result.Ok()) history_.MarkSaved();
  if (result.outcome == TFileOutcome::Failed) ShowGameFileError(game_->FileName, result, TGameFileAction::Save);
  return result;
}

bool TChessWindow::TakenByOtherFormat() const {
  return OtherFiles.takes && OtherFiles.save && OtherFiles.takes(game_->FileName);
}

void TChessWindow::Close() {
  if (game_->Changed) {
    // The game asked about comes to the front (quitting asks the windows behind it too).
    if (Owner() != nullptr) Select();
    const std::string message =
        "Game " + IntText(number) + " : " + title + "\rChanges made since last Save...";
    // Asked so that no key typed before it was seen answers it; the focus starts on Save.
    const TChoice buttons[] = {{cmYes, " ~S~ave "}, {cmNo, "~C~lose "}, {cmCancel, "C~a~ncel"}};
    switch (GuardedChoiceBox("WARNING", message, buttons, 0)) {
      case cmYes: {
        // A game that was not written stays, with its changes: a failed write (the error box
        // said why), a cancelled one, or a file-name dialog cancelled. The user asked to keep it.
        if (!Save(false).Ok()) return;
        break;
      }
      case cmNo:
        break;
      default:
        return;
    }
  }
  if (!Valid(cmClose)) return;
  ReleaseNumber();
  TFormWindow::Close();  // destroys the window
}
