/*
 * Turns a file result into the text of an error box, with the game file functions supplying the
 * fixed words to the general one.
 */
#include "window/game_file_errors.h"

#include "framework/message_box.h"
#include "util/error_text.h"
#include "util/text.h"

std::string FileErrorText(std::string_view label, std::string_view fileName, const TFileResult& result,
                          bool saving, std::string_view document) {
  const std::string heading = std::string(label) + " : " + std::string(fileName) + "\r";
  // Tested first, so a partial read is reported without regard to result.error or saving.
  if (result.outcome == TFileOutcome::Incomplete) return heading + "Only part of the " + std::string(document) + " could be read";
  std::string words = ErrorWords(result.error);
  // A code without words still shows its number: a failed save would end in "Not saved: Error 77"
  // for code 77.
  if (words.empty()) words = "Error " + IntText(result.error);
  return heading + (saving ? "Not saved: " : "Not loaded: ") + words;
}

std::string GameFileErrorText(std::string_view fileName, const TFileResult& result, TGameFileAction action) {
  return FileErrorText("Game File", fileName, result, action == TGameFileAction::Save, "game");
}

void ShowGameFileError(std::string_view fileName, const TFileResult& result, TGameFileAction action) {
  MessageBox(GameFileErrorText(fileName, result, action), mfError | mfOKButton);
}
