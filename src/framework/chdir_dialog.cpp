/*
 * Lets the user pick a directory by name or from a tree and makes it the current one. The tree and
 * the Chdir button both post cmChangeDir, which the dialog answers by listing the chosen
 * directory; nothing changes outside the dialog until Valid sees cmOK. List keeps directory_, the
 * name line and the tree in step. OK reads the name line, not the tree's focused line, so a
 * directory picked in the tree has to be listed first.
 */
#include "framework/chdir_dialog.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "framework/button.h"
#include "framework/file_directory.h"
#include "framework/file_names.h"
#include "framework/history.h"
#include "framework/input_line.h"
#include "framework/label.h"
#include "framework/message_box.h"
#include "framework/scroll_bar.h"
#include "util/files.h"

namespace {

constexpr int kWidth = 48;
constexpr int kHeight = 18;
constexpr int kButtonLeft = 35;
constexpr int kButtonWidth = 10;
// Line characters of the tree (code page 437).
constexpr std::string_view kLastChildOpen = "\xC0\xC4\xC2";  // └─┬ a directory of the path
constexpr std::string_view kChild = "\xC3\xC4\xC4";          // ├── a subdirectory
constexpr std::string_view kLastChild = "\xC0\xC4\xC4";      // └── the last subdirectory

// The directories of `directory` from the root down, each as (name, full path).
std::vector<std::pair<std::string, std::string>> PathSteps(const std::string& directory) {
  std::vector<std::pair<std::string, std::string>> steps;
  std::string path = "/";
  // For "/usr/lib/" this yields ("usr", "/usr/") and ("lib", "/usr/lib/"). The final slash ends
  // the loop, and the root "/" yields no steps at all.
  for (std::size_t start = 1; start < directory.size();) {
    const std::size_t end = directory.find('/', start);
    const std::string name = directory.substr(start, end - start);
    path += name + "/";
    steps.emplace_back(name, path);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return steps;
}

}  // namespace

std::vector<TDirEntry> DirectoryTree(const std::string& directory) {
  std::vector<TFileEntry> subdirectories;
  // The empty wildcard matches no file, so only directories come back.
  for (const TFileEntry& entry : ListDirectory(directory, "").value_or(std::vector<TFileEntry>{})) {
    if (entry.directory && entry.name != "..") subdirectories.push_back(entry);
  }
  std::vector<TDirEntry> tree{{"/", "/"}};
  std::string indent;
  const auto steps = PathSteps(directory);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    // The listed directory opens only when it has subdirectories to show.
    const bool opens = i + 1 < steps.size() || !subdirectories.empty();
    tree.push_back({indent + std::string(opens ? kLastChildOpen : kLastChild) + steps[i].first, steps[i].second});
    // Two more columns for each step: below "/usr/lib/" the subdirectories are indented by four.
    indent += "  ";
  }
  for (std::size_t i = 0; i < subdirectories.size(); ++i) {
    const std::string_view branch = i + 1 == subdirectories.size() ? kLastChild : kChild;
    tree.push_back({indent + std::string(branch) + subdirectories[i].name, directory + subdirectories[i].name + "/"});
  }
  return tree;
}

std::string ResolveDirectory(std::string_view typed, const std::string& base) {
  std::string text(typed);
  // For text of blanks alone find_first_not_of returns npos, so everything is erased and the empty
  // check catches it.
  text.erase(0, text.find_first_not_of(' '));
  text.erase(text.find_last_not_of(' ') + 1);
  if (text.empty()) return {};
  // Joining is plain text, so `base` must end with '/'. With base "/usr/", "../etc" becomes
  // "/usr/../etc" and then "/etc/". The ".." is resolved on the text alone, without following
  // symbolic links.
  const std::filesystem::path full = std::filesystem::path(text.front() == '/' ? text : base + text);
  std::string path = full.lexically_normal().string();
  if (path.empty() || path.back() != '/') path += '/';
  // The length is checked with the final slash included. An empty result is how callers learn of a
  // failure.
  if (path.size() > kMaxFileNameLength || !DirExists(path)) return {};
  return path;
}

TDirListBox::TDirListBox(const TRect& bounds, TScrollBar* vScrollBar) : TListViewer(bounds, 1, nullptr, vScrollBar) {}

void TDirListBox::NewDirectory(const std::string& directory) {
  entries_ = DirectoryTree(directory);
  SetRange(static_cast<int>(entries_.size()));
  // The root is item 0, so the number of steps is the index of the directory's own line: 2 for
  // "/usr/lib/". The range has to be set before that item can be focused.
  const int own = static_cast<int>(PathSteps(directory).size());
  FocusItemNum(own);
  DrawView();
}

std::string TDirListBox::GetText(int item, int maxChars) const {
  if (item < 0 || item >= static_cast<int>(entries_.size())) return {};
  // A negative maxChars is raised to 0, since as an unsigned length it would mean the whole text.
  return entries_[static_cast<std::size_t>(item)].text.substr(0, static_cast<std::size_t>(std::max(maxChars, 0)));
}

void TDirListBox::SelectItem(int) { PutEvent(TEvent::Command(cmChangeDir, this)); }

void TDirListBox::HandleEvent(TEvent& event) {
  // Enter is taken here and cleared, so that it lists the directory instead of going on to the
  // default button, OK.
  if (event.what == evKeyDown && event.keyDown.keyCode == kbEnter && GetState(sfFocused) && Range() > 0) {
    SelectItem(Focused());
    ClearEvent(event);
    return;
  }
  TListViewer::HandleEvent(event);
}

TChDirDialog::TChDirDialog(std::uint16_t /*options*/, std::uint8_t historyId)
    : TDialog(TRect(0, 0, kWidth, kHeight), "Change Directory") {
  options |= ofCentered;
  nameLine_ = Insert(std::make_unique<TInputLine>(TRect(3, 3, 42, 4), static_cast<int>(kMaxFileNameLength)));
  // Controls are inserted before the labels and history that point to them, because Insert returns
  // the pointer those need.
  Insert(std::make_unique<TLabel>(TRect(2, 2, 17, 3), "Directory ~n~ame", nameLine_));
  Insert(std::make_unique<THistory>(TRect(42, 3, 45, 4), nameLine_, historyId));
  auto* bar = Insert(std::make_unique<TScrollBar>(TRect(32, 6, 33, 16)));
  tree_ = Insert(std::make_unique<TDirListBox>(TRect(3, 6, 32, 16), bar));
  Insert(std::make_unique<TLabel>(TRect(2, 5, 17, 6), "Directory ~t~ree", tree_));
  const std::pair<const char*, std::uint16_t> buttons[] = {
      {"O~K~", cmOK}, {"~C~hdir", cmChangeDir}, {"~R~evert", cmRevert}, {"Help", cmHelp}};
  int row = 6;
  for (const auto& [label, command] : buttons) {
    // Rows 6, 9, 12 and 15 hold the buttons, each two high, so the last one ends just above the
    // bottom frame.
    Insert(std::make_unique<TButton>(TRect(kButtonLeft, row, kButtonLeft + kButtonWidth, row + 2), label, command,
                                     command == cmOK ? bfDefault : bfNormal));
    row += 3;
  }
  // Kept unchanged for the dialog's whole run, so Revert returns here however many directories
  // were listed since.
  original_ = WorkingDirectory();
  List(original_);
  nameLine_->Select();
}

void TChDirDialog::List(const std::string& directory) {
  directory_ = directory;
  nameLine_->SetText(directory);
  tree_->NewDirectory(directory);
}

void TChDirDialog::ChangeToChosen() {
  std::string chosen;
  if (tree_->GetState(sfSelected) && tree_->Range() > 0) {
    chosen = tree_->Entries()[static_cast<std::size_t>(tree_->Focused())].path;
    // The tree was read earlier, so the directory may have gone since then.
    if (!DirExists(chosen)) chosen.clear();
  } else {
    chosen = ResolveDirectory(nameLine_->Text(), directory_);
  }
  if (chosen.empty()) {
    MessageBox("Invalid directory", mfError | mfOKButton);
    // The listing and the name line stay as they were, so the user can correct the choice.
    return;
  }
  List(chosen);
}

void TChDirDialog::HandleEvent(TEvent& event) {
  TDialog::HandleEvent(event);
  if (event.what != evCommand) return;
  switch (event.message.command) {
    case cmChangeDir: ChangeToChosen(); break;
    case cmRevert: List(original_); break;
    default: return;
  }
  ClearEvent(event);
}

bool TChDirDialog::Valid(std::uint16_t command) {
  // Only OK checks the name and changes directory; other commands get the base class's answer.
  if (command != cmOK) return TDialog::Valid(command);
  const std::string chosen = ResolveDirectory(nameLine_->Text(), directory_);
  // The change itself can fail even for a directory that exists, and is reported the same way.
  // Returning false keeps the dialog open.
  if (chosen.empty() || !SetWorkingDirectory(chosen)) {
    MessageBox("Invalid directory", mfError | mfOKButton);
    nameLine_->Select();
    return false;
  }
  directory_ = chosen;
  return true;
}
