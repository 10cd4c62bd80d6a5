#include "app/file_commands.h"

#include <filesystem>
#include <system_error>

#include "app/help_contexts.h"
#include "forms/ask_file_name.h"
#include "forms/choice_box.h"
#include "framework/commands.h"
#include "framework/file_dialog.h"
#include "framework/message_box.h"
#include "util/file_kind.h"
#include "util/files.h"
#include "util/io_error.h"
#include "util/system_names.h"

namespace {

constexpr std::uint16_t kFileDialogOptions = fdOKButton | fdHelpButton;

// True when both names lead to one file: the same text, or another way to it (a symlink, a
// folder reached through a symlink, a hard link). Replacing such a target would delete the source.
bool SameFile(const std::string& source, const std::string& target) {
  std::error_code error;
  return source == target || std::filesystem::equivalent(NameToSystem(source), NameToSystem(target), error);
}

// True when there is no `target` or the user let it be deleted (and it was).
bool MakeRoomFor(const TFileCommandDialogs& dialogs, const std::string& target) {
  if (!FileExists(target)) return true;
  return dialogs.allowReplace(target) && DeleteFile(target);
}

// For a name that holds no regular file (a device, a FIFO, a socket, a folder): says so, true.
bool RefusedAsNoFile(const TFileCommandDialogs& dialogs, const std::string& name) {
  const std::string text = NotRegularFileText(name);
  if (!text.empty()) dialogs.showError(text);
  return !text.empty();
}

// True for 0; otherwise tells why the `action` ("renamed", "copied") of `source` failed.
bool Done(const TFileCommandDialogs& dialogs, int error, std::string_view action, const std::string& source,
          const std::string& target) {
  if (error != 0) {
    dialogs.showError(source + " could not be " + std::string(action) + " to " + target + ":\r" +
                      SystemErrorWords(error));
  }
  return error == 0;
}

}  // namespace

TFileCommandDialogs TFileCommandDialogs::Standard() {
  TFileCommandDialogs dialogs;
  dialogs.askFileName = [](std::string_view wildcard, std::string_view title, std::uint16_t helpCtx) {
    return AskFileName(wildcard, title, "", kFileDialogOptions, helpCtx);
  };
  dialogs.allowReplace = [](const std::string& target) {
    // The action first, Cancel last and focused, so that a key typed ahead deletes nothing.
    const TChoice buttons[] = {{cmYes, "Delete"}, {cmCancel, "Cancel"}};
    return GuardedChoiceBox("WARNING", target + " already exists...", buttons, 1) == cmYes;
  };
  dialogs.showError = [](const std::string& text) { MessageBox(text, mfError | mfOKButton); };
  return dialogs;
}

bool RenameFileCommand(const TFileCommandDialogs& dialogs) {
  const std::string source = dialogs.askFileName("*.*", "Choose Source File - RENAME", hcRenameSource);
  if (source.empty()) return false;
  const std::string target = dialogs.askFileName(source, "Enter New File Name", hcRenameTarget);
  if (target.empty() || target == source) return false;
  // Another name of the source's own file (in other letter case on a disk that ignores case, or
  // through a link) is no target to make room for: deleting it would delete the source.
  if (SameFile(source, target)) return Done(dialogs, MoveFile(source, target, false), "renamed", source, target);
  if (RefusedAsNoFile(dialogs, target)) return false;
  const bool replace = FileExists(target);
  if (replace && !dialogs.allowReplace(target)) return false;
  // An existing target is replaced in one step, so a rename that fails (the source gone, no room
  // on another disk) leaves it as it was.
  return Done(dialogs, MoveFile(source, target, replace), "renamed", source, target);
}

bool DeleteFileCommand(const TFileCommandDialogs& dialogs) {
  const std::string name = dialogs.askFileName("*.*", "Choose File to Delete", hcDeleteAsk);
  return !name.empty() && DeleteFile(name);
}

bool CopyFileCommand(const TFileCommandDialogs& dialogs) {
  const std::string source = dialogs.askFileName("*.*", "Choose Source File - COPY", hcCopySource);
  if (source.empty() || RefusedAsNoFile(dialogs, source)) return false;
  const std::string target = dialogs.askFileName(source, "Enter Destination File Name", hcCopyTarget);
  if (target.empty() || SameFile(source, target) || RefusedAsNoFile(dialogs, target)) return false;
  return MakeRoomFor(dialogs, target) && Done(dialogs, CopyWholeFile(source, target), "copied", source, target);
}
