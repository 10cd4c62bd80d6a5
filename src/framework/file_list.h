// TFileList: the file dialog's list of files and directories, in two columns with a scroll bar
// under it. Directories show with a trailing '/'. The owner hears cmFileFocused whenever the
// focused entry changes or the list takes the focus, and cmFileDoubleClicked when an entry is
// chosen (double click or space); both are broadcast with the list as information. Typing while
// the list has the focus goes to the first entry whose name starts with what was typed (without
// regard to case); Backspace takes back the last letter, and moving otherwise starts afresh.
#pragma once

#include <string>
#include <vector>

#include "framework/file_directory.h"
#include "framework/list_viewer.h"

inline constexpr std::uint16_t cmFileFocused = 102;
inline constexpr std::uint16_t cmFileDoubleClicked = 103;

class TFileList : public TListViewer {
 public:
  // `scrollBar` follows the focused entry (it may lie under the list).
  TFileList(const TRect& bounds, TScrollBar* scrollBar);

  // Shows `entries` from the first, which takes the focus.
  void NewEntries(std::vector<TFileEntry> entries);
  const std::vector<TFileEntry>& Entries() const { return entries_; }
  // The focused entry, or nullptr for an empty list.
  const TFileEntry* FocusedEntry() const;

  // What was typed to find an entry.
  const std::string& Search() const { return search_; }

  std::string GetText(int item, int maxChars) const override;
  void FocusItem(int item) override;
  void HandleEvent(TEvent& event) override;
  void SelectItem(int item) override;
  void SetState(std::uint16_t aState, bool enable) override;

 private:
  void Announce(std::uint16_t command);
  // Handles a key that searches; false for the others.
  bool SearchKey(const TEvent& event);
  // The first entry whose name starts with `prefix`, or -1.
  int FindPrefix(std::string_view prefix) const;

  std::vector<TFileEntry> entries_;
  std::string search_;
  bool searching_ = false;  // FocusItem is moving to what the search found
};
