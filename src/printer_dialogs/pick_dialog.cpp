/*
 * Runs a modal list in which typed characters move the focus. PickFromList builds the dialog, runs
 * it on the desktop and turns the outcome into an entry's value. HandleEvent offers a key to
 * HandleListKey first; what that declines goes through TDialog, after which FollowList compares
 * the list's focus and count with the dialog's own copies. The search line and the indicator hold
 * references to the dialog's members and redraw on its two broadcasts, so those members have to be
 * updated before a broadcast goes out.
 */
#include "printer_dialogs/pick_dialog.h"

#include <algorithm>
#include <memory>

#include "framework/button.h"
#include "framework/desktop.h"
#include "framework/message_box.h"
#include "framework/program.h"
#include "framework/scroll_bar.h"
#include "framework/static_text.h"
#include "printer_dialogs/pick_list.h"
#include "printer_dialogs/pick_search.h"
#include "util/text.h"

namespace {

constexpr int kMinTextWidth = 30;
constexpr int kButtonWidth = 10;

// The typed search text, on one row in the static-text colour. It redraws itself when a move of
// the focus cleared the text.
class TPickSearchLine : public TView {
 public:
  TPickSearchLine(const TRect& bounds, const std::string& text) : TView(bounds), text_(text) {
    eventMask |= evBroadcast;
  }

  void Draw() override {
    const auto color = static_cast<std::uint8_t>(GetColor(1));
    TDrawBuffer row;
    // Blanks the full width first, because the text covers only its own length.
    row.MoveChar(0, ' ', color, size.x);
    row.MoveStr(0, text_, color, size.x);
    WriteLine(0, 0, size.x, 1, row);
  }
  TPalette GetPalette() const override { return kColors; }
  void HandleEvent(TEvent& event) override {
    TView::HandleEvent(event);
    if (event.what == evBroadcast && event.message.command == cmPickSearchChanged) DrawView();
  }

 private:
  static constexpr std::uint8_t kColors[] = {6};  // the dialog's static text
  const std::string& text_;
};

// " n:c " centred on the bottom row of the frame: the focused entry's number from 1, zero-padded
// to the digits of the entry count c, in the frame's colour.
class TPickIndicator : public TView {
 public:
  TPickIndicator(int row, int dialogWidth, const int& focused, const int& count)
      : TView(TRect(0, row, 1, row + 1)), dialogWidth_(dialogWidth), focused_(focused), count_(count) {
    eventMask |= evBroadcast;
    // The one-column bounds given to TView only fix the row. The width depends on the text, so it
    // is set once the references are bound.
    SetBounds(Place());
  }

  std::string Text() const {
    const std::string count = IntText(count_);
    return " " + ZeroPad(IntText(focused_ + 1), count.size()) + ":" + count + " ";
  }
  void Draw() override {
    const auto color = static_cast<std::uint8_t>(GetColor(GetState(sfActive) ? 2 : 1));
    TDrawBuffer row;
    row.MoveStr(0, Text(), color, size.x);
    WriteLine(0, 0, size.x, 1, row);
  }
  TPalette GetPalette() const override { return kColors; }
  void HandleEvent(TEvent& event) override {
    TView::HandleEvent(event);
    if (event.what != evBroadcast || event.message.command != cmPickFocusChanged) return;
    if (const TRect place = Place(); place != GetBounds()) Locate(place);
    DrawView();
  }

 private:
  static constexpr std::uint8_t kColors[] = {1, 2};  // the window's passive and active frame
  // In a dialog 41 columns wide, " 03:40 " has 7 characters, so x is 17 and the view covers
  // columns 17 to 23. The row is taken from origin.y, which the base class has set by then.
  TRect Place() const {
    const int width = static_cast<int>(Text().size());
    const int x = (dialogWidth_ - width) / 2;
    return {x, origin.y, x + width, origin.y + 1};
  }

  int dialogWidth_;
  const int& focused_;
  const int& count_;
};

std::unique_ptr<TButton> PickButton(const TRect& bounds, std::string_view title, std::uint16_t command,
                                    std::uint8_t flags) {
  auto button = std::make_unique<TButton>(bounds, title, command, flags);
  button->options &= static_cast<std::uint16_t>(~ofSelectable);  // the focus stays on the list
  return button;
}

}  // namespace

// For 40 entries, a longest text of 35 and a title of 16 characters, the text width is max(30, 24,
// 37) + 1 = 38, which gives 41 by 23 before the desktop limits it. The 2 added to the longest text
// is the mark and blank that TPickList puts in front.
TPoint TPickDialog::SizeFor(std::string_view title, const TPickCollection& list) {
  std::size_t longest = 0;
  for (int i = 0; i < list.Count(); ++i) longest = std::max(longest, list.At(i).text.size());
  const int textWidth = static_cast<int>(
      std::max({static_cast<std::size_t>(kMinTextWidth), title.size() + 8, longest + 2}) + 1);
  TPoint size{textWidth + 3, std::min(list.Count(), kPickRows) + 8};
  if (TProgram::deskTop != nullptr) {
    size.x = std::min(size.x, TProgram::deskTop->size.x);
    size.y = std::min(size.y, TProgram::deskTop->size.y);
  }
  return size;
}

TPickDialog::TPickDialog(std::string_view aTitle, TPickCollection& list)
    : TDialog(TRect({0, 0}, SizeFor(aTitle, list)), aTitle), entries_(list) {
  options |= ofCentered;
  // No close icon, so that the frame has room for the whole title; Esc and Cancel close it.
  flags = wfMove;
  const int w = size.x;
  const int h = size.y;

  auto hint = std::make_unique<TStaticText>(TRect(0, 1, 12, 2), "F9 to Search");
  hint->options |= ofCenterX;
  Insert(std::move(hint));
  searchLine_ = Insert(std::make_unique<TPickSearchLine>(TRect(3, 2, w - 2, 3), searchText_));
  auto* bar = Insert(std::make_unique<TScrollBar>(TRect(w - 1, 3, w, h - 3)));
  list_ = Insert(std::make_unique<TPickList>(TRect(1, 4, w - 1, h - 4), bar));
  // At 41 columns b is 7: Cancel takes columns 7 to 16 and Okay 24 to 33, which leaves 7 free on
  // each side and between them.
  const int b = (w - 20) / 3;
  Insert(PickButton(TRect(b, h - 3, b + kButtonWidth, h - 1), "Cancel", cmCancel, bfNormal));
  Insert(PickButton(TRect(w - b - kButtonWidth, h - 3, w - b, h - 1), "Okay", cmOK, bfDefault));
  list_->NewList(&entries_);
  // The indicator computes its width from these two in its constructor, so they must hold the
  // list's values before it is inserted.
  focused_ = list_->Focused();
  count_ = list_->Range();
  Insert(std::make_unique<TPickIndicator>(h - 1, w, focused_, count_));
  list_->Select();
}

void TPickDialog::HandleEvent(TEvent& event) {
  // Broadcasts that the list and its scroll bar send while an event is handled come back here;
  // the list is followed once the outer event is done.
  if (handling_) {
    TDialog::HandleEvent(event);
    return;
  }
  handling_ = true;
  if (event.what == evKeyDown && HandleListKey(event.keyDown)) {
    ClearEvent(event);
  } else {
    TDialog::HandleEvent(event);
    // A focus that moved during this call was not moved by the typed search, so the search text is
    // dropped; jumps from HandleListKey have already been followed with false.
    FollowList(true);
  }
  handling_ = false;
}

// True means the key is used up, even when it changed nothing, as with Backspace on an empty text.
bool TPickDialog::HandleListKey(const TKeyDownEvent& key) {
  switch (key.keyCode) {
    case kbTab: ToggleMark(); return true;
    case kbF9: SearchList(*this); return true;
    case kbBack:
      if (!searchText_.empty()) searchText_.pop_back();
      break;
    case kbDel: searchText_.clear(); break;
    default: {
      const std::uint8_t c = key.CharCode();
      if (c < ' ' || c > '~') return false;
      // The search line is size.x - 5 columns wide, so a full text still leaves its last column
      // blank. Further characters are used up but not added.
      const int room = size.x - 6;
      if (static_cast<int>(searchText_.size()) < room) searchText_ += UpCaseChar(static_cast<char>(c));
      break;
    }
  }
  SearchTextChanged();
  return true;
}

void TPickDialog::ToggleMark() {
  if (!entries_.MarkingAllowed) {
    MessageBox("The items in this list can not be marked.", mfInformation | mfOKButton);
    return;
  }
  if (list_->Focused() >= entries_.Count()) return;
  TPickItem& item = entries_.At(list_->Focused());
  item.SetMarked(!item.Marked());
  list_->DrawView();
}

void TPickDialog::SearchTextChanged() {
  searchLine_->DrawView();
  if (searchText_ == lastSearchText_) return;
  lastSearchText_ = searchText_;
  // An emptied text names no entry, so the focus stays where it is.
  if (searchText_.empty()) return;
  // The scan relies on ascending keys, the order TPickCollection::Insert keeps. With keys EPSON,
  // HP and OKI, "F" stops at HP, while "Z" finds nothing and leaves the target on the last entry,
  // OKI.
  int target = entries_.Count() - 1;
  for (int i = 0; i < entries_.Count(); ++i) {
    if (entries_.At(i).key >= searchText_) {
      target = i;
      break;
    }
  }
  list_->FocusItemNum(target);
  list_->DrawView();
  FollowList(false);
}

void TPickDialog::ListChanged() {
  list_->DrawView();
  FollowList(false);
}

void TPickDialog::FollowList(bool moveClearsSearch) {
  const int focused = list_->Focused();
  const int count = list_->Range();
  if (focused == focused_ && count == count_) return;
  const bool moved = focused != focused_;
  focused_ = focused;
  count_ = count;
  if (moved && moveClearsSearch && !searchText_.empty()) {
    searchText_.clear();
    // Cleared too, so that typing the same character again counts as a change and jumps.
    lastSearchText_.clear();
    Message(this, evBroadcast, cmPickSearchChanged, list_);
  }
  Message(this, evBroadcast, cmPickFocusChanged, list_);
}

// Values in the list must not be negative, or the caller could not tell them from kPickCancelled
// and kPickEmpty. The chosen entry is marked even when MarkingAllowed is false, and marks set with
// Tab stay in the list after a cancel.
std::int32_t PickFromList(std::string_view title, TPickCollection& list) {
  if (list.Empty()) return kPickEmpty;
  if (TProgram::deskTop == nullptr) return kPickCancelled;
  TPickDialog dialog(title, list);
  if (TProgram::deskTop->ExecView(&dialog) != cmOK) return kPickCancelled;
  const int chosen = dialog.List()->Focused();
  list.ChosenIndex = chosen;
  TPickItem& item = list.At(chosen);
  item.SetMarked(true);
  return item.value;
}
