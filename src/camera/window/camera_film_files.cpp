// The Chess Camera and its film file: saving with and without confirmation, the question about
// unsaved changes, New Film and Load Film.
#include "camera/film_file.h"
#include "camera/window/camera_window.h"
#include "camera/window/film_file_errors.h"
#include "forms/ask_file_name.h"
#include "forms/choice_box.h"
#include "forms/progress_form.h"
#include "framework/file_dialog.h"
#include "framework/message_box.h"

namespace {

constexpr std::string_view kFilmMask = "*.CAM";
constexpr std::string_view kChooseFileName = "Choose File Name";

std::string AskFilmName(const TFilm& film) {
  return AskFileName(kFilmMask, kChooseFileName, film.FileName, fdOKButton | fdHelpButton, hcNoContext);
}

TFileResult Declined() { return {TFileOutcome::Cancelled, 0}; }

}  // namespace

TFileResult TCameraWindow::Save(bool ask) {
  if (film_->FileName.empty()) return SaveAs(ask);
  return SaveToFile(ask);
}

TFileResult TCameraWindow::SaveAs(bool ask) {
  const std::string previous = film_->FileName;
  film_->FileName = AskFilmName(*film_);
  if (film_->FileName.empty()) return Declined();
  const TFileResult result = SaveToFile(ask);
  // Nothing was written under the new name: the film keeps the file it came from.
  if (result.outcome == TFileOutcome::Failed) film_->FileName = previous;
  return result;
}

TFileResult TCameraWindow::SaveToFile(bool ask) {
  if (ask && MessageBox("Film : " + film_->FileName + "\rOkay to Save?", mfConfirmation | mfOKCancel) != cmOK)
    return Declined();
  const TFileResult result = RunWithOptionalProgress(
      "Saving Film", hcNoContext, [this](TProgressSink& progress) { return SaveFilm(*film_, progress); });
  if (result.outcome == TFileOutcome::Failed) ShowFilmFileError(film_->FileName, result, TFilmFileAction::Save);
  return result;
}

bool TCameraWindow::MayDiscardChanges() {
  if (!film_->Changed) return true;
  // Asked so that no key typed before it was seen answers it; the focus starts on Save.
  const TChoice buttons[] = {{cmYes, " ~S~ave "}, {cmNo, "~P~roceed"}, {cmCancel, "~C~ancel"}};
  switch (GuardedChoiceBox("WARNING", "Changes made since last Save...", buttons, 0)) {
    case cmYes:
      // Changes that were not written stay: a declined name, a cancel or a failed write.
      return Save(false).Ok();
    case cmNo: return true;
    default: return false;
  }
}

void TCameraWindow::NewFilm() {
  if (!MayDiscardChanges()) return;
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
    film_->FileName = AskFilmName(*film_);
    if (!film_->FileName.empty()) {
      const TFileResult result = RunWithOptionalProgress(
          "Loading Film", hcNoContext, [this](TProgressSink& progress) { return ::LoadFilm(*film_, progress); });
      if (result.outcome == TFileOutcome::Failed) {
        // Nothing was read: the film stays as it was, with its own file name.
        ShowFilmFileError(film_->FileName, result, TFilmFileAction::Load);
        film_->FileName = previous;
      } else {
        SetWindowTitle(film_->FileName);
        if (result.outcome == TFileOutcome::Incomplete)
          ShowFilmFileError(film_->FileName, result, TFilmFileAction::Load);
      }
    }
  }
  film_->SelectFrame(1);
}
