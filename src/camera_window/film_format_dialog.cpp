/*
 * Builds the print-flag dialog and runs it for a film, writing back only flags that were accepted
 * and differ.
 */
#include "camera_window/film_format_dialog.h"

#include <memory>

#include "camera/film.h"
#include "camera_window/camera_window.h"

// In bit order: ffPrintEmptyFrames, ffInvertedAllowed, ffPrintFrameNumbers, ffPrintMoveStatus,
// ffPrintFileNames.
TFilmFormatDialog::TFilmFormatDialog(std::uint16_t& printFlags)
    : TFormWindow(kWidth, kHeight, -1, -1, "Edit Format Info", wnNoNumber) {
  helpCtx = hcNoContext;
  AddItem("Print ~E~mpty Frames");
  AddItem("~I~nverted Diagrams Allowed ");
  AddItem("Print Frame ~N~umbers");
  AddItem("Print ~M~ove Status");
  AddItem("Print ~F~ile Names");
  AddTickBoxes(-1, 2, &printFlags);
  AddButton(-1, 8, " ~O~kay ", cmOK);
}

void EditFilmFormat(TFilm& film) {
  // The dialog edits this copy, so cancelling leaves the film's own flags untouched.
  std::uint16_t flags = film.FilmFormat();
  if (std::make_unique<TFilmFormatDialog>(flags)->Run() == cmCancel) return;
  // Closing with the same flags must not mark the film as having unsaved changes.
  if (flags == film.FilmFormat()) return;
  film.SetFilmFormat(flags);
  film.Changed = true;
}

void TCameraWindow::EditFilmFormat() { ::EditFilmFormat(*film_); }
