// TChDirDialog: changes the current directory. A "Directory name" line (with its history list)
// over a "Directory tree" of the path down to the listed directory and its subdirectories, and
// the buttons OK, Chdir, Revert and Help.
//
// Chdir (or Enter, Space or a double click in the tree) lists the directory chosen in the tree,
// or typed in the name line when the tree does not have the focus; Revert lists the directory
// that was current when the dialog opened. OK makes the name line's directory the current one
// and ends the run; a name that is no directory is refused with "Invalid directory".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/dialog.h"
#include "framework/list_viewer.h"

class TInputLine;

inline constexpr std::uint16_t cmChangeDir = 1005;
inline constexpr std::uint16_t cmRevert = 1006;

// One line of the directory tree: what it shows and the directory it stands for.
struct TDirEntry {
  std::string text;
  std::string path;  // full path ending with '/'
  friend bool operator==(const TDirEntry&, const TDirEntry&) = default;
};

// The tree of `directory` (a full path ending with '/'): the root, each directory of the path
// indented one step more than the one above, then the subdirectories (hidden ones left out,
// names compared without regard to case), drawn with line characters; the listed directory is
// drawn open only when it has subdirectories.
std::vector<TDirEntry> DirectoryTree(const std::string& directory);
// The full path (ending with '/', "." and ".." resolved) of the directory `typed` names, taken
// relative to `base` unless it starts with '/'; empty when it names no directory.
std::string ResolveDirectory(std::string_view typed, const std::string& base);

// The tree list: Enter, Space and a double click post cmChangeDir.
class TDirListBox : public TListViewer {
 public:
  TDirListBox(const TRect& bounds, TScrollBar* vScrollBar);

  const std::vector<TDirEntry>& Entries() const { return entries_; }
  // Shows the tree of `directory`, focused on its own line.
  void NewDirectory(const std::string& directory);

  std::string GetText(int item, int maxChars) const override;
  void SelectItem(int item) override;
  void HandleEvent(TEvent& event) override;

 private:
  std::vector<TDirEntry> entries_;
};

class TChDirDialog : public TDialog {
 public:
  // `options` is kept for callers (no option changes the dialog); the name line's entries go to
  // history `historyId`. The dialog is centred and lists the current directory.
  TChDirDialog(std::uint16_t options, std::uint8_t historyId);

  // The directory listed now, and after OK the one made current (full path ending with '/').
  const std::string& Directory() const { return directory_; }
  TInputLine* NameLine() const { return nameLine_; }
  TDirListBox* Tree() const { return tree_; }

  void HandleEvent(TEvent& event) override;
  // cmOK: changes to the name line's directory; false (with a message) when that fails.
  bool Valid(std::uint16_t command) override;

 private:
  void List(const std::string& directory);
  void ChangeToChosen();

  std::string original_;
  std::string directory_;
  TInputLine* nameLine_ = nullptr;
  TDirListBox* tree_ = nullptr;
};
