/*
 * Words the outcome of a film save or load through the text builder FileErrorText, with film terms
 * filled in, and shows it in an error box.
 */
#include "camera/window/film_file_errors.h"

#include "framework/message_box.h"
#include "window/game_file_errors.h"

std::string FilmFileErrorText(std::string_view fileName, const TFileResult& result, TFilmFileAction action) {
  return FileErrorText("Film", fileName, result, action == TFilmFileAction::Save, "film");
}

void ShowFilmFileError(std::string_view fileName, const TFileResult& result, TFilmFileAction action) {
  MessageBox(FilmFileErrorText(fileName, result, action), mfError | mfOKButton);
}
