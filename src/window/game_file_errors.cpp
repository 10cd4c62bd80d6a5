#include "window/game_file_errors.h"

#include "framework/message_box.h"
#include "util/error_text.h"
#include "util/text.h"

std::string GameFileErrorText(std::string_view fileName, const TFileResult& result, TGameFileAction action) {
  std::string words = ErrorWords(result.error);
  if (words.empty()) words = "Error " + IntText(result.error);
  const char* what = action == TGameFileAction::Save ? "Not saved: " : "Not loaded: ";
  return "Game File : " + std::string(fileName) + "\r" + what + words;
}

void ShowGameFileError(std::string_view fileName, const TFileResult& result, TGameFileAction action) {
  MessageBox(GameFileErrorText(fileName, result, action), mfError | mfOKButton);
}
