/*
 * Words the message for a load or save that failed or stopped short, and shows it in an error box.
 * GameFileErrorText fills the general form of FileErrorText with a game's words, and
 * ShowGameFileError displays the result. RefuseNoRegularFile stands apart: it judges a name alone,
 * without a TFileResult.
 */
#include "window/game_file_errors.h"

#include "framework/message_box.h"
#include "util/error_text.h"
#include "util/file_kind.h"
#include "util/text.h"

std::string CountText(int count, std::string_view recordName) {
  return IntText(count) + " " + std::string(recordName) + (count == 1 ? "" : "s");
}

std::string FileErrorText(std::string_view label, std::string_view fileName, const TFileResult& result, bool saving,
                          std::string_view document, std::string_view recordName) {
  const std::string heading = std::string(label) + " : " + std::string(fileName) + "\r";
  // Handled first and returned from here, so neither `saving` nor the error number affects this
  // text.
  if (result.outcome == TFileOutcome::Incomplete) {
    std::string text = heading + "Only part of the " + std::string(document) + " could be read";
    if (result.stopped && !recordName.empty()) {
      text += ": " + CountText(result.recordsRead, recordName) + "; reading stopped at byte " +
              std::to_string(result.stoppedAt);
    }
    return text;
  }
  std::string words = ErrorWords(result.error);
  // A number the table has no words for is shown itself, so the message never ends at "Not saved:
  // ".
  if (words.empty()) words = "Error " + IntText(result.error);
  return heading + (saving ? "Not saved: " : "Not loaded: ") + words;
}

std::string GameFileErrorText(std::string_view fileName, const TFileResult& result, TGameFileAction action) {
  return FileErrorText("Game File", fileName, result, action == TGameFileAction::Save, "game", "move");
}

void ShowGameFileError(std::string_view fileName, const TFileResult& result, TGameFileAction action) {
  MessageBox(GameFileErrorText(fileName, result, action), mfError | mfOKButton);
}

bool RefuseNoRegularFile(std::string_view name) {
  const std::string text = NotRegularFileText(name);
  // An empty text is the sign that there is nothing to refuse, so no box appears.
  if (text.empty()) return false;
  MessageBox(text, mfError | mfOKButton);
  return true;
}
