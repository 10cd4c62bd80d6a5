#include "camera/window/film_file_errors.h"

#include "framework/message_box.h"
#include "util/error_text.h"
#include "util/text.h"

std::string FilmFileErrorText(std::string_view fileName, const TFileResult& result, TFilmFileAction action) {
  const std::string head = "Film : " + std::string(fileName) + "\r";
  if (result.outcome == TFileOutcome::Incomplete) return head + "Only part of the film could be read";
  std::string words = ErrorWords(result.error);
  if (words.empty()) words = "Error " + IntText(result.error);
  return head + (action == TFilmFileAction::Save ? "Not saved: " : "Not loaded: ") + words;
}

void ShowFilmFileError(std::string_view fileName, const TFileResult& result, TFilmFileAction action) {
  MessageBox(FilmFileErrorText(fileName, result, action), mfError | mfOKButton);
}
