/*
 * Turns the result of loading or saving a film into the text of an error box and shows it.
 */
#include "camera_window/film_file_errors.h"

#include "framework/message_box.h"
#include "util/text.h"
#include "window/game_file_errors.h"

std::string FilmFileErrorText(std::string_view fileName, const TFileResult& result, TFilmFileAction action) {
  std::string text = FileErrorText("Film", fileName, result, action == TFilmFileAction::Save, "film", "frame");
  // An Incomplete result with zero unread records gets no count line, so a count of zero is not
  // shown.
  if (result.outcome == TFileOutcome::Incomplete && result.unreadRecords > 0) {
    text += "\r" + CountText(result.unreadRecords, "frame") + " could not be read";
  }
  return text;
}

void ShowFilmFileError(std::string_view fileName, const TFileResult& result, TFilmFileAction action) {
  MessageBox(FilmFileErrorText(fileName, result, action), mfError | mfOKButton);
}
