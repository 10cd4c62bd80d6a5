/*
 * Puts the questions that surround the writing of a document file and turns each answer into a
 * value the caller acts on. AskBeforeSaving comes before the write and SaveOptionsFor gives that
 * write its options; AnswerChangedFile follows a refused write, ShowFolderNotSynced one already in
 * place. No state is kept between calls, so the caller holds the TPartRead value and passes it in
 * each time.
 */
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

bool AskToReplaceWithPartRead(std::string_view label, std::string_view fileName, std::string_view partRead) {
  const std::string message = Heading(label, fileName) + "The file was read only in part (" + std::string(partRead) +
                              ").\rReplace the whole file with the part read?";
  // A guarded question starting on Cancel: a key typed ahead never replaces the file.
  const TChoice buttons[] = {{cmYes, " ~R~eplace "}, {cmCancel, "~C~ancel"}};
  // The 1 is the index of Cancel in `buttons`, so it must follow if the buttons are reordered. Any
  // answer but cmYes counts as a no.
  return GuardedChoiceBox("WARNING", message, buttons, 1) == cmYes;
}

}  // namespace

TFileResult SaveDeclined() { return {TFileOutcome::Cancelled, 0}; }

TSaveAnswer AskBeforeSaving(bool ask, std::string_view label, const std::string& fileName, TPartRead partRead,
                            std::string_view partReadText) {
  // Tested before `ask`, so this warning comes up even when the caller wants no ordinary question.
  if (partRead == TPartRead::InFile) {
    // Saving the part read over the file would lose the rest of it: only when the user says so,
    // and the whole damaged file then stays as the backup.
    return AskToReplaceWithPartRead(label, fileName, partReadText) ? TSaveAnswer::Write : TSaveAnswer::SaveUnderNewName;
  }
  if (ask && MessageBox(Heading(label, fileName) + "Okay to Save?", mfConfirmation | mfOKCancel) != cmOK) {
    return TSaveAnswer::Decline;
  }
  return TSaveAnswer::Write;
}

TSaveOptions SaveOptionsFor(TPartRead partRead, bool overwriteChange) {
  // InFile still gets Keep, because that write is the one that turns the damaged file into the
  // backup.
  return {partRead == TPartRead::InBackup ? TBackup::None : TBackup::Keep, overwriteChange};
}

TFileResult AnswerChangedFile(std::string_view label, std::string_view fileName,
                              const std::function<TFileResult()>& saveUnderNewName,
                              const std::function<TFileResult()>& overwrite) {
  switch (AskAboutChangedFile(label, fileName)) {
    case TChangedFileChoice::SaveAs: return saveUnderNewName();
    case TChangedFileChoice::Overwrite: return overwrite();
    case TChangedFileChoice::Cancel: break;
  }
  // Only the Cancel case breaks out to here, with neither callback run.
  return SaveDeclined();
}

void ShowFolderNotSynced(std::string_view label, std::string_view fileName, std::int16_t error) {
  MessageBox(Heading(label, fileName) + "Saved, but the folder could not be made durable: " + ErrorWords(error),
             mfWarning | mfOKButton);
}

std::string DocumentTitle(const std::string& path, int maxSize, bool partlyRead) {
  if (!partlyRead) return ShortenedPath(path, maxSize);
  constexpr std::string_view kPartlyRead = " (partly read)";
  // The suffix takes 14 characters, so a maxSize of 40 leaves 26 for the path. Below 15 the path
  // is still given 1, and the title may then be longer than maxSize.
  return ShortenedPath(path, std::max(1, maxSize - static_cast<int>(kPartlyRead.size()))) + std::string(kPartlyRead);
}
