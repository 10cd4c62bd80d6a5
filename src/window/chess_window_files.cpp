// The Chess Window and its game file: loading at construction, saving, and closing with the
// question about unsaved changes.
#include "forms/ask_file_name.h"
#include "forms/choice_box.h"
#include "forms/progress_form.h"
#include "framework/file_dialog.h"
#include "game/game_file.h"
#include "util/text.h"
#include "window/chess_window.h"
#include "window/document_saves.h"
#include "window/game_file_errors.h"

namespace {

constexpr std::string_view kGameLabel = "Game File";

}  // namespace

void TChessWindow::LoadGameFile() {
  loadResult_ = RunWithOptionalProgress("Loading Game", hcNoContext,
                                        [this](TProgressSink& progress) { return LoadGame(*game_, progress); });
  if (loadResult_.outcome == TFileOutcome::Incomplete) partRead_ = TPartRead::InFile;
}

TFileResult TChessWindow::Save(bool ask) {
  if (game_->FileName.empty()) return SaveAs(ask);
  // A game file keeps the moves, not what was written about them (comments, variations).
  if (!TakenByOtherFormat() && OtherFiles.agreeToGameFile && !OtherFiles.agreeToGameFile(*game_)) return SaveDeclined();
  return SaveToFile(ask);
}

TFileResult TChessWindow::SaveAs(bool ask) { return SaveUnderNewName(ask, game_->FileName); }

TFileResult TChessWindow::SaveUnderNewName(bool ask, const std::string& defaultName) {
  const std::string previousName = game_->FileName;
  const std::string previousTitle = title;
  const TPartRead previousPartRead = partRead_;
  const std::string name = AskFileName("*.VM5", "Choose File Name", defaultName, fdOKButton | fdHelpButton,
                                       hcNoContext);
  if (name.empty()) return SaveDeclined();
  if (RefuseNoRegularFile(name)) return TFileResult::Fail(ioAccessDenied);
  game_->FileName = name;
  if (!TakenByOtherFormat() && OtherFiles.agreeToGameFile && !OtherFiles.agreeToGameFile(*game_)) {
    game_->FileName = previousName;
    return SaveDeclined();
  }
  // Under another name the damaged file the game came from stays as it is.
  if (name != previousName) partRead_ = TPartRead::None;
  SetWindowTitle(game_->FileName);
  const TFileResult result = SaveToFile(ask);
  if (result.outcome == TFileOutcome::Failed) {
    // Nothing was written under the new name: the window names the game's file as before.
    game_->FileName = previousName;
    partRead_ = previousPartRead;
    SetWindowTitle(previousTitle);
  }
  return result;
}

TFileResult TChessWindow::SaveToFile(bool ask) {
  if (RefuseNoRegularFile(game_->FileName)) return TFileResult::Fail(ioAccessDenied);
  switch (AskBeforeSaving(ask, kGameLabel, game_->FileName, partRead_, CountText(loadResult_.recordsRead, "move"))) {
    case TSaveAnswer::Write: break;
    case TSaveAnswer::SaveUnderNewName: return SaveUnderNewName(ask, "");
    case TSaveAnswer::Decline: return SaveDeclined();
  }
  if (TakenByOtherFormat()) {
    const TFileResult result = OtherFiles.save(*game_);
    if (result.Ok()) history_.MarkSaved();
    return result;
  }
  return WriteGameFile(false);
}

TFileResult TChessWindow::WriteGameFile(bool overwriteChange) {
  const TSaveOptions saveOptions = SaveOptionsFor(partRead_, overwriteChange);
  const TFileResult result = RunWithOptionalProgress(
      "Saving Game", hcNoContext,
      [this, &saveOptions](TProgressSink& progress) { return SaveGame(*game_, progress, saveOptions); });
  if (result.outcome == TFileOutcome::Failed && result.error == ioChangedElsewhere) {
    return AnswerChangedFile(
        kGameLabel, game_->FileName, [this] { return SaveUnderNewName(false, ""); },
        [this] { return WriteGameFile(true); });
  }
  if (result.Ok()) history_.MarkSaved();
  if (result.outcome == TFileOutcome::Failed) ShowGameFileError(game_->FileName, result, TGameFileAction::Save);
  if (!result.Ok()) return result;
  if (partRead_ == TPartRead::InFile) {
    partRead_ = TPartRead::InBackup;
    RedrawFrame();
  }
  if (result.folderSyncError != 0) ShowFolderNotSynced(kGameLabel, game_->FileName, result.folderSyncError);
  return result;
}

bool TChessWindow::TakenByOtherFormat() const {
  return OtherFiles.takes && OtherFiles.save && OtherFiles.takes(game_->FileName);
}

void TChessWindow::Close() {
  if (game_->Changed) {
    // The game asked about comes to the front (quitting asks the windows behind it too).
    if (Owner() != nullptr) Select();
    const std::string message = "Game " + IntText(number) + " : " + title + "\rChanges made since last Save...";
    // Asked so that no key typed before it was seen answers it; the focus starts on Save.
    const TChoice buttons[] = {{cmYes, " ~S~ave "}, {cmNo, "~C~lose "}, {cmCancel, "C~a~ncel"}};
    switch (GuardedChoiceBox("WARNING", message, buttons, 0)) {
      case cmYes: {
        // A game that was not written stays, with its changes: a failed write (the error box
        // said why), a cancelled one, or a file-name dialog cancelled. The user asked to keep it.
        if (!Save(false).Ok()) return;
        break;
      }
      case cmNo: break;
      default: return;
    }
  }
  if (!Valid(cmClose)) return;
  ReleaseNumber();
  TFormWindow::Close();  // destroys the window
}
