// The Chess Camera and its film file: saving with and without confirmation, the question about
// unsaved changes, New Film and Load Film.
#include "camera/film_file.h"
#include "camera_window/camera_window.h"
#include "camera_window/film_file_errors.h"
#include "forms/ask_file_name.h"
#include "forms/choice_box.h"
#include "forms/progress_form.h"
#include "framework/file_dialog.h"
#include "window/document_saves.h"
#include "window/game_file_errors.h"

namespace {

constexpr std::string_view kFilmMask = "*.CAM";
constexpr std::string_view kChooseFileName = "Choose File Name";
constexpr std::string_view kFilmLabel = "Film";

std::string AskFilmName(const std::string& defaultName) {
  return AskFileName(kFilmMask, kChooseFileName, defaultName, fdOKButton | fdHelpButton, hcNoContext);
}

}  // namespace

TFileResult TCameraWindow::Save(bool ask) {
  if (film_->FileName.empty()) return SaveAs(ask);
  return SaveToFile(ask);
}

TFileResult TCameraWindow::SaveAs(bool ask) { return SaveUnderNewName(ask, film_->FileName); }

TFileResult TCameraWindow::SaveUnderNewName(bool ask, const std::string& defaultName) {
  const std::string previous = film_->FileName;
  const TPartRead previousPartRead = partRead_;
  const std::string name = AskFilmName(defaultName);
  if (name.empty()) return SaveDeclined();
  if (RefuseNoRegularFile(name)) return TFileResult::Fail(ioAccessDenied);
  film_->FileName = name;
  // Under another name the damaged file the film came from stays as it is.
  if (name != previous) partRead_ = TPartRead::None;
  const TFileResult result = SaveToFile(ask);
  // Nothing was written under the new name: the film keeps the file it came from.
  if (result.outcome == TFileOutcome::Failed) {
    film_->FileName = previous;
    partRead_ = previousPartRead;
  }
  return result;
}

TFileResult TCameraWindow::SaveToFile(bool ask) {
  if (RefuseNoRegularFile(film_->FileName)) return TFileResult::Fail(ioAccessDenied);
  switch (AskBeforeSaving(ask, kFilmLabel, film_->FileName, partRead_, CountText(framesRead_, "frame"))) {
    case TSaveAnswer::Write: break;
    case TSaveAnswer::SaveUnderNewName: return SaveUnderNewName(ask, "");
    case TSaveAnswer::Decline: return SaveDeclined();
  }
  return WriteFilmFile(false);
}

TFileResult TCameraWindow::WriteFilmFile(bool overwriteChange) {
  const TSaveOptions saveOptions = SaveOptionsFor(partRead_, overwriteChange);
  const TFileResult result = RunWithOptionalProgress(
      "Saving Film", hcNoContext,
      [this, &saveOptions](TProgressSink& progress) { return SaveFilm(*film_, progress, saveOptions); });
  if (result.outcome == TFileOutcome::Failed && result.error == ioChangedElsewhere) {
    return AnswerChangedFile(
        kFilmLabel, film_->FileName, [this] { return SaveUnderNewName(false, ""); },
        [this] { return WriteFilmFile(true); });
  }
  if (result.outcome == TFileOutcome::Failed) ShowFilmFileError(film_->FileName, result, TFilmFileAction::Save);
  if (!result.Ok()) return result;
  if (partRead_ == TPartRead::InFile) {
    partRead_ = TPartRead::InBackup;
    SetWindowTitle(title);
  }
  if (result.folderSyncError != 0) ShowFolderNotSynced(kFilmLabel, film_->FileName, result.folderSyncError);
  return result;
}

bool TCameraWindow::MayDiscardChanges() {
  if (!film_->Changed) return true;
  // Asked so that no key typed before it was seen answers it; the focus starts on Save.
  const std::string message = "Film : " + title + "\rChanges made since last Save...";
  const TChoice buttons[] = {{cmYes, " ~S~ave "}, {cmNo, "~P~roceed"}, {cmCancel, "~C~ancel"}};
  switch (GuardedChoiceBox("WARNING", message, buttons, 0)) {
    case cmYes:
      // Changes that were not written stay: a declined name, a cancel or a failed write.
      return Save(false).Ok();
    case cmNo: return true;
    default: return false;
  }
}

void TCameraWindow::NewFilm() {
  if (!MayDiscardChanges()) return;
  partRead_ = TPartRead::None;
  SetWindowTitle(kNewFilmTitle);
  // A new film has no file yet: saving it asks for a name, as for a new game, instead of writing
  // over the film it replaced.
  film_->FileName.clear();
  for (int n = 1; n <= kFilmFrames; ++n) film_->ClearFrame(n);
  film_->Changed = false;
  film_->SelectFrame(1);
}

void TCameraWindow::LoadFilm() {
  if (MayDiscardChanges()) {
    const std::string previous = film_->FileName;
    film_->FileName = AskFilmName(film_->FileName);
    if (RefuseNoRegularFile(film_->FileName)) {
      film_->FileName = previous;
    } else if (!film_->FileName.empty()) {
      const TFileResult result = RunWithOptionalProgress(
          "Loading Film", hcNoContext, [this](TProgressSink& progress) { return ::LoadFilm(*film_, progress); });
      if (result.outcome == TFileOutcome::Failed) {
        // Nothing was read: the film stays as it was, with its own file name.
        ShowFilmFileError(film_->FileName, result, TFilmFileAction::Load);
        film_->FileName = previous;
      } else {
        partRead_ = result.outcome == TFileOutcome::Incomplete ? TPartRead::InFile : TPartRead::None;
        framesRead_ = (result.stopped ? result.recordsRead : kFilmFrames) - result.unreadRecords;
        SetWindowTitle(film_->FileName);
        if (result.outcome == TFileOutcome::Incomplete)
          ShowFilmFileError(film_->FileName, result, TFilmFileAction::Load);
      }
    }
  }
  film_->SelectFrame(1);
}
