/*
 * Builds the file dialog and decides, whenever a choice is made, whether the name line names a
 * file or a place to list. InterpretFileName reads the line against directory_ and wildcard_,
 * which ReadDirectory replaces together with the list's entries. HandleEvent ends the modal run on
 * a choice command, while Valid accepts a file name, or lists or refuses anything else and returns
 * false. Broadcasts from the list flow the other way, through FollowFocusedEntry into the pane and
 * the name line.
 */
#include "framework/file_dialog.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <vector>

#include "framework/button.h"
#include "framework/file_info_pane.h"
#include "framework/file_list.h"
#include "framework/file_names.h"
#include "framework/history.h"
#include "framework/input_line.h"
#include "framework/label.h"
#include "framework/message_box.h"
#include "framework/scroll_bar.h"
#include "util/pstring.h"
#include "util/system_names.h"

namespace {

// The dialog's layout: the name line over the list on the left, the buttons on the right, the
// information pane along the bottom.
constexpr int kWidth = 60;
constexpr int kHeight = 19;
constexpr int kListRight = 45;
constexpr int kButtonLeft = 46;
constexpr int kButtonWidth = 11;
constexpr int kFirstButtonRow = 3;
// Buttons stand three rows apart, or two when there are too many for that.
constexpr int kRoomyButtons = 4;

struct TDialogButton {
  std::uint16_t option;
  const char* title;
  std::uint16_t command;
};
constexpr TDialogButton kChoiceButtons[] = {
    {fdOpenButton, "~O~pen", cmFileOpen},
    {fdOKButton, "O~K~", cmFileOpen},
    {fdReplaceButton, "~R~eplace", cmFileReplace},
    {fdClearButton, "~C~lear", cmFileClear},
};
constexpr std::uint16_t kChoiceOptions = fdOpenButton | fdOKButton | fdReplaceButton | fdClearButton;

// Why a folder cannot be listed or entered: "Permission denied: NAME" when the user may not,
// else "Invalid directory".
std::string FolderRefusal(const std::string& directory) {
  // Listing needs read permission and entering needs search permission. errno is looked at only
  // after access has failed, as it means nothing otherwise.
  if (::access(NameToSystem(directory).c_str(), R_OK | X_OK) != 0 && errno == EACCES) {
    return "Permission denied: " + directory;
  }
  return "Invalid directory";
}

}  // namespace

TFileDialog::TFileDialog(std::string_view wildcard, std::string_view aTitle, std::string_view inputName,
                         std::uint16_t buttonOptions, std::uint8_t historyId)
    : TDialog(TRect(0, 0, kWidth, kHeight), aTitle) {
  options |= ofCentered;
  nameLine_ = Insert(
      std::make_unique<TInputLine>(TRect(3, 3, kListRight - 3, 4), static_cast<int>(kMaxFileNameLength)));
  Insert(std::make_unique<TLabel>(TRect(2, 2, 3 + CStrLen(inputName), 3), inputName, nameLine_));
  Insert(std::make_unique<THistory>(TRect(kListRight - 3, 3, kListRight, 4), nameLine_, historyId));
  auto* bar = Insert(std::make_unique<TScrollBar>(TRect(3, 14, kListRight, 15)));
  fileList_ = Insert(std::make_unique<TFileList>(TRect(3, 6, kListRight, 14), bar));
  Insert(std::make_unique<TLabel>(TRect(2, 5, 9, 6), "~F~iles", fileList_));
  InsertButtons(buttonOptions);
  infoPane_ = Insert(std::make_unique<TFileInfoPane>(TRect(1, 16, kWidth - 1, 18)));
  nameLine_->Select();

  const TNameChoice start = InitialListing(wildcard);
  // On failure ReadDirectory has stored nothing, so the names are set by hand below; later input
  // is then still read against the directory asked for. The root has no parent, so its list stays
  // empty.
  if (!ReadDirectory(start.directory, start.name)) {
    // Still a way out of a directory that cannot be read.
    directory_ = start.directory;
    wildcard_ = start.name;
    std::vector<TFileEntry> parent;
    if (directory_ != "/") parent.push_back({"..", true});
    fileList_->NewEntries(std::move(parent));
  }
  // Set after the listing, so the line ends up with the caller's own text whatever the list did
  // before.
  nameLine_->SetText(wildcard);
}

void TFileDialog::InsertButtons(std::uint16_t buttonOptions) {
  // Asking for Help alone, or for nothing, still gives an OK button, so the first button is a
  // choice and never Cancel.
  if ((buttonOptions & kChoiceOptions) == 0) buttonOptions |= fdOKButton;
  std::vector<TDialogButton> buttons;
  for (const TDialogButton& button : kChoiceButtons)
    if ((buttonOptions & button.option) != 0) buttons.push_back(button);
  buttons.push_back({0, "Cancel", cmCancel});
  if ((buttonOptions & fdHelpButton) != 0) buttons.push_back({fdHelpButton, "Help", cmHelp});

  // Four buttons three rows apart start at rows 3, 6, 9 and 12. A fifth would cover rows 15 and 16
  // and run into the pane, which starts at 16; two rows apart, six buttons end at row 14.
  const int step = static_cast<int>(buttons.size()) > kRoomyButtons ? 2 : 3;
  int row = kFirstButtonRow;
  for (std::size_t i = 0; i < buttons.size(); ++i, row += step) {
    Insert(std::make_unique<TButton>(TRect(kButtonLeft, row, kButtonLeft + kButtonWidth, row + 2), buttons[i].title,
                                     buttons[i].command, i == 0 ? bfDefault : bfNormal));
  }
}

std::string TFileDialog::FileName() const {
  const TNameChoice choice = InterpretFileName(nameLine_->Text(), directory_, wildcard_);
  return choice.kind == TNameKind::File ? choice.Path() : std::string();
}

void TFileDialog::GetData(void* record) {
  WritePString(static_cast<std::uint8_t*>(record), kMaxFileNameLength, FileName());
}

void TFileDialog::HandleEvent(TEvent& event) {
  TDialog::HandleEvent(event);
  if (event.what == evCommand) {
    const std::uint16_t command = event.message.command;
    // TDialog ends the run on its own four commands only, so these three are handled here.
    if ((command == cmFileOpen || command == cmFileReplace || command == cmFileClear) && (state & sfModal) != 0) {
      EndModal(command);
      ClearEvent(event);
    }
  } else if (event.what == evBroadcast && event.message.infoPtr == fileList_) {
    if (event.message.command == cmFileFocused) {
      FollowFocusedEntry();
    } else if (event.message.command == cmFileDoubleClicked) {
      // The same broadcast that Enter makes, so a double click presses the default button.
      PutEvent(TEvent::Broadcast(cmDefault));
    }
  }
}

bool TFileDialog::Valid(std::uint16_t command) {
  // cmFileClear and cmCancel pass here without the name being read.
  if (command != cmFileOpen && command != cmFileReplace && command != cmOK) return TDialog::Valid(command);
  // The subviews are asked before the name is read, so their refusal leaves the listing as it is.
  if (!TDialog::Valid(command)) return false;
  const TNameChoice choice = InterpretFileName(nameLine_->Text(), directory_, wildcard_);
  switch (choice.kind) {
    case TNameKind::File: return true;
    case TNameKind::Directory:
    case TNameKind::Wildcard:
      if (ReadDirectory(choice.directory, choice.name)) {
        // Typed there: the line shows the wildcard again (the list's focus shows in it otherwise).
        if (nameLine_->GetState(sfSelected)) nameLine_->SetText(wildcard_);
        return false;
      }
      // A directory that cannot be read gets the same refusal as one that does not exist.
      [[fallthrough]];
    case TNameKind::NoDirectory: return Refuse(FolderRefusal(choice.directory));
    case TNameKind::Invalid: break;
  }
  return Refuse("Invalid file name");
}

bool TFileDialog::Refuse(const std::string& message) {
  MessageBox(message, mfError | mfOKButton);
  nameLine_->Select();
  return false;
}

bool TFileDialog::ReadDirectory(const std::string& directory, const std::string& wildcard) {
  auto entries = ListDirectory(directory, wildcard);
  // An empty directory is a success with few or no entries; only a failed read stops here.
  if (!entries) return false;
  // Both names change before the list is refilled, so a focus broadcast handled from then on pairs
  // the new entries with their own directory.
  directory_ = directory;
  wildcard_ = wildcard;
  fileList_->NewEntries(std::move(*entries));
  return true;
}

void TFileDialog::FollowFocusedEntry() {
  const TFileEntry* entry = fileList_->FocusedEntry();
  infoPane_->ShowEntry(directory_, wildcard_, entry);
  // The pane is told even when no entry is focused, but the line then keeps its text.
  if (entry == nullptr || nameLine_->GetState(sfSelected)) return;
  nameLine_->SetText(entry->directory ? entry->name + "/" + wildcard_ : entry->name);
}
