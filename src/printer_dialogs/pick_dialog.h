// TPickDialog and PickFromList: a modal list of named entries from which the user chooses one.
//
// Typing the start of an entry's name jumps to it: each printable character is added, upper-cased,
// to the search text shown above the list, and the focus goes to the first entry whose key is that
// text or later (the last entry when there is none); Backspace takes the last character back and
// Del empties the text; moving the focus by keys or mouse forgets it. Tab marks or unmarks the
// focused entry (when the list allows marking), F9 searches the names (SearchList), Enter or a
// double click chooses the focused entry, Esc cancels. The bottom of the frame shows the focused
// entry's number and the number of entries (" 03:40 ").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/dialog.h"
#include "printers/pick_collection.h"

class TPickList;

// Broadcasts inside a pick dialog: the list's focused entry or entry count changed (the position
// indicator redraws), and a move of the focus cleared the search text (the search line redraws).
inline constexpr std::uint16_t cmPickFocusChanged = 10000;
inline constexpr std::uint16_t cmPickSearchChanged = 10001;

// What PickFromList gives besides an entry's value.
inline constexpr std::int32_t kPickCancelled = -1;
inline constexpr std::int32_t kPickEmpty = -2;

// At most this many rows of entries show at once.
inline constexpr int kPickRows = 15;

class TPickDialog : public TDialog {
 public:
  // Centred on the desktop, sized for the title and the entries of `list`, which stays the
  // caller's.
  TPickDialog(std::string_view aTitle, TPickCollection& list);

  // The size of the dialog for a title and a list: min(entries, 15) rows, and room for the title,
  // the longest text and at least 30 columns (never wider than the desktop).
  static TPoint SizeFor(std::string_view title, const TPickCollection& list);

  TPickList* List() const { return list_; }
  TPickCollection& Entries() const { return entries_; }
  const std::string& SearchText() const { return searchText_; }

  // Takes in what changed in the list after the focus or the marks were changed from outside
  // (as SearchList does), without forgetting the search text.
  void ListChanged();

  void HandleEvent(TEvent& event) override;

 private:
  // The keys the dialog answers before the list sees them; false for every other key.
  bool HandleListKey(const TKeyDownEvent& key);
  void ToggleMark();
  // Redraws the search line and jumps to the entry the new text names.
  void SearchTextChanged();
  // Copies the list's focus and count, tells the indicator, and forgets the search text when
  // `moveClearsSearch` and the focus moved.
  void FollowList(bool moveClearsSearch);

  TPickCollection& entries_;
  TPickList* list_ = nullptr;
  TView* searchLine_ = nullptr;
  std::string searchText_;
  std::string lastSearchText_;  // the search text after the previous key
  int focused_ = 0;
  int count_ = 0;
  bool handling_ = false;  // inside HandleEvent
};

// Runs a pick dialog titled `title` over `list`: kPickEmpty for an empty list (nothing is
// shown), kPickCancelled when the user cancelled, else the value of the chosen entry, which is
// then marked and whose index becomes the list's ChosenIndex.
std::int32_t PickFromList(std::string_view title, TPickCollection& list);
