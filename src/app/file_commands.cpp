#include "app/file_commands.h"

#include <filesystem>
#include <system_error>

#include "app/help_contexts.h"
#include "forms/ask_file_name.h"
#include "forms/choice_box.h"
#include "framework/commands.h"
#include "framework/file_dialog.h"
#include "util/system_names.h"
#include "util/files.h"

namespace {

constexpr std::uint16_t kFileDialogOptions = fdOKButton | fdHelpButton;

// True when both names lead to one file: the same text, or another way to it (a symlink, a
// folder reached through a symlink, a hard link). Replacing such a target would delete the source.
bool SameFile(const std::string& source, const std::string& target) {
  std::error_code error;
  return source == target ||
         std::filesystem::equivalent(NameToSystem(source), NameToSystem(target), error);
}

// True when there is no `target` or the user let it be deleted (and it was).
bool MakeRoomFor(const TFileCommandDialogs& dialogs, const std::string& target) {
  if (!FileExists(target)) return true;
  return dialogs.allowReplace(target) && DeleteFile(target);
}

}  // namespace

TFileCommandDialogs TFileCommandDialogs::Standard() {
  TFileCommandDialogs dialogs;
  dialogs.askFileName = [](std::string_view wildcard, std::string_view title, std::uint16_t helpCtx) {
    return AskFileName(wildcard, title, "", kFileDialogOptions, helpCtx);
  };
  dialogs.allowReplace = [](const std::string& target) {
    return ChoiceBox("WARNING", target + " already exists...", cmCancel, cmYes, 0, "Cancel", "Delete") == cmYes;
  };
  return dialogs;
}

bool RenameFileCommand(const TFileCommandDialogs& dialogs) {
  const std::string source = dialogs.askFileName("*.*", "Choose Source File - RENAME", hcRenameSource);
  if (source.empty()) return false;
  const std::string target = dialogs.askFileName(source, "Enter New File Name", hcRenameTarget);
  if (target.empty() || target == source) return false;
  // Another name of the source's own file (in other letter case on a disk that ignores case, or
  // through a link) is no target to make room for: deleting it would delete the source.
  if (SameFile(source, target) || !FileExists(target)) return RenameFile(source, target);
  // The existing target is replaced in one step, so a rename that fails (the source gone, another
  // disk) leaves it as it was.
  return dialogs.allowReplace(target) && ReplaceFile(source, target);
}

bool DeleteFileCommand(const TFileCommandDialogs& dialogs) {
  const std::string name = dialogs.askFileName("*.*", "Choose File to Delete", hcDeleteAsk);
  return !name.empty() && DeleteFile(name);
}

bool CopyFileCommand(const TFileCommandDialogs& dialogs) {
  const std::string source = dialogs.askFileName("*.*", "Choose Source File - COPY", hcCopySource);
  if (source.empty()) return false;
  const std::string target = dialogs.askFileName(source, "Enter Destination File Name", hcCopyTarget);
  if (target.empty() || SameFile(source, target)) return false;
  return MakeRoomFor(dialogs, target) && CopyFile(source, target);
}
