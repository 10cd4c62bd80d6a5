#include "window/document_saves.h"

#include <algorithm>

#include "forms/choice_box.h"
#include "framework/commands.h"
#include "framework/message_box.h"
#include "util/error_text.h"
#include "util/files.h"

namespace {

std::string Heading(std::string_view label, std::string_view fileName) {
  return std::string(label) + " : " + std::string(fileName) + "\r";
}

}  // namespace

bool AskToReplaceWithPartRead(std::string_view label, std::string_view fileName, std::string_view partRead) {
  const std::string message = Heading(label, fileName) + "The file was read only in part (" + std::string(partRead) +
                              ").\rReplace the whole file with the part read?";
  // A guarded question starting on Cancel: a key typed ahead never replaces the file.
  const TChoice buttons[] = {{cmYes, " ~R~eplace "}, {cmCancel, "~C~ancel"}};
  return GuardedChoiceBox("WARNING", message, buttons, 1) == cmYes;
}

void ShowFolderNotSynced(std::string_view label, std::string_view fileName, std::int16_t error) {
  MessageBox(Heading(label, fileName) + "Saved, but the folder could not be made durable: " + ErrorWords(error),
             mfWarning | mfOKButton);
}

std::string DocumentTitle(const std::string& path, int maxSize, bool partlyRead) {
  if (!partlyRead) return ShortenedPath(path, maxSize);
  constexpr std::string_view kPartlyRead = " (partly read)";
  return ShortenedPath(path, std::max(1, maxSize - static_cast<int>(kPartlyRead.size()))) + std::string(kPartlyRead);
}
