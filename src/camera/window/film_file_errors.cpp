#include "camera/window/film_file_errors.h"

#include "framework/message_box.h"
#include "util/error_text.h"
#include "util/text.h"

std::string FilmFileErrorText(std::string_view fileName, const TFileResult& result, TFilmFileAction action) {
  std::string words;
  if (result.outcome == TFileOutcome::Incomplete) {
    words = "Incomplete Film File";
  } else {
    words = ErrorWords(result.error);
    if (words.empty()) words = "Error " + IntText(result.error);
  }
  const char* what = action == TFilmFileAction::Save ? "Not saved: " : "Not loaded: ";
  if (result.outcome == TFileOutcome::Incomplete) what = "Loaded in part: ";
  return "Film : " + std::string(fileName) + "\r" + what + words;
}

void ShowFilmFileError(std::string_view fileName, const TFileResult& result, TFilmFileAction action) {
  MessageBox(FilmFileErrorText(fileName, result, action), mfError | mfOKButton);
}
