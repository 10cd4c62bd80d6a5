// The text field's keys and typing.
#include <algorithm>

#include "forms/clipboard.h"
#include "forms/edit_text.h"
#include "forms/text_field.h"

namespace {

bool IsWordChar(char c) { return IsLetter(c) || (c >= '0' && c <= '9'); }

// Character `i` of `s`, counted from 1; a blank outside the text.
char CharAt(const std::string& s, int i) {
  return i >= 1 && i <= static_cast<int>(s.size()) ? s[static_cast<std::size_t>(i) - 1] : ' ';
}

// Trailing blanks do not count: "ab  " gives 2, and a text of blanks gives 0.
int TrimmedLength(const std::string& s) {
  const auto last = s.find_last_not_of(' ');
  return last == std::string::npos ? 0 : static_cast<int>(last) + 1;
}

constexpr char kCtrlB = 0x02;  // selection start
constexpr char kCtrlK = 0x0B;  // selection end
constexpr char kCtrlU = 0x15;  // undo

}  // namespace

void TTextField::HandleEvent(TEvent& event) {
  TFieldView::HandleEvent(event);
  // A double click is dropped after the base class has seen it, so it does not reach HandleMouse.
  if (event.what == evMouseDown && event.mouse.doubleClick) ClearEvent(event);
  if ((state & sfSelected) == 0) return;
  if (event.what == evMouseDown) {
    HandleMouse(event);
  } else if (event.what == evKeyDown && HandleKey(event.keyDown.keyCode)) {
    // Runs after every handled key, so the handlers may leave curPos_ and the scroll position out
    // of date.
    FinishEdit();
    ClearEvent(event);
  } else if (event.what == evCommand && event.message.command == cmPaste && event.message.infoPtr != nullptr) {
    // A paste from the terminal becomes the clipboard and goes in as Shift-Ins puts it in.
    SetClipboards(*static_cast<const std::string*>(event.message.infoPtr));
    Paste();
    FinishEdit();
    ClearEvent(event);
  }
}

bool TTextField::HandleKey(std::uint16_t keyCode) {
  const bool selection = (FieldFlags() & ffClipboard) != 0;
  switch (const std::uint16_t key = CtrlToArrow(keyCode)) {
    case kbLeft:
      if (dataPos_ > 0) --dataPos_;
      return true;
    case kbRight:
      // The cursor may go beyond the end of the value as far as MaxLen, and the value is then
      // padded to reach it.
      if (curPos_ < static_cast<int>(Picture().size()) && dataPos_ < MaxLen()) {
        ++dataPos_;
        PadTo(value_, dataPos_);
      }
      return true;
    case kbHome:
      // Reset here because FinishEdit scrolls back only as far as the cursor, which would leave
      // literals at the start of the picture hidden.
      firstPos_ = 0;
      dataPos_ = 0;
      return true;
    case kbEnd:
      // End stops after the last character that is not a blank.
      dataPos_ = TrimmedLength(value_);
      PadTo(value_, dataPos_);
      return true;
    case kbBack: Backspace(); return true;
    case kbDel: DeleteKey(); return true;
    case kbIns: SetState(sfCursorIns, (state & sfCursorIns) == 0); return true;
    case kbAltD: InsertDate(); return true;
    case kbAltT: InsertTime(); return true;
    case kbCtrlLeft: WordLeft(); return true;
    case kbCtrlRight: WordRight(); return true;
    case kbCtrlIns: Copy(); return true;
    case kbShiftIns: Paste(); return true;
    default: {
      const auto ch = static_cast<char>(key & 0xFF);
      if ((key & 0xFF) >= 0x20) {
        TypeChar(ch);
      } else if (ch == kCtrlB) {
        // Without the clipboard flag the mark is not set, but the key still counts as handled.
        if (selection) selStart_ = dataPos_;
      } else if (ch == kCtrlK) {
        if (selection) selEnd_ = dataPos_;
      } else if (ch == kCtrlU) {
        value_ = savedValue_;
        // The old selection belongs to the replaced text.
        selStart_ = selEnd_ = 0;
        firstPos_ = 0;
        dataPos_ = 0;
      } else {
        return false;
      }
      return true;
    }
  }
}

void TTextField::TypeChar(char ch) {
  if (!modified_ && (FieldFlags() & ffClearOnFirstKey) != 0) {
    value_.clear();
    dataPos_ = 0;
    // Set by hand because AcceptChar reads curPos_ before FinishEdit would update it.
    curPos_ = PicPos(0);
  }
  if (dataPos_ >= MaxLen() || !AcceptChar(ch)) return;
  // Overwriting removes the selection that starts at the cursor, or else one character, and then
  // inserts: X at 1 turns "abc" into "ac" and then "aXc".
  if ((state & sfCursorIns) != 0) {
    if (HasSelection() && selStart_ == dataPos_)
      DeleteSelection();
    else
      EraseRange(value_, dataPos_, 1);
  } else {
    // Moves the selection along with its text: typing at 1 shifts 2 to 4 into 3 to 5. A character
    // typed at either edge stays outside it.
    if (dataPos_ <= selStart_ && selStart_ < MaxLen()) ++selStart_;
    if (dataPos_ < selEnd_ && selEnd_ < MaxLen()) ++selEnd_;
  }
  PutChar(ch);
}

void TTextField::Backspace() {
  if (dataPos_ <= 0) return;
  // A selection that ends at the cursor goes as a whole; otherwise only the character before the
  // cursor does.
  if (HasSelection() && selEnd_ == dataPos_) {
    DeleteSelection();
  } else {
    EraseRange(value_, dataPos_ - 1, 1);
    --dataPos_;
  }
  // Scrolling back along with the cursor keeps text visible to its left.
  if (firstPos_ > 0) --firstPos_;
  selStart_ = selEnd_ = 0;
}

void TTextField::DeleteKey() {
  if (dataPos_ >= MaxLen()) return;
  // Without a selection the character at the cursor is selected, so one path serves both cases. An
  // existing selection is deleted wherever the cursor is, and the cursor moves to its start.
  if (!HasSelection() && dataPos_ < static_cast<int>(value_.size())) {
    selStart_ = dataPos_;
    selEnd_ = dataPos_ + 1;
  }
  // With nothing to delete (the cursor at the end of the value) the cursor stays.
  if (HasSelection()) DeleteSelection();
}

// CharAt counts from 1, so CharAt(value_, i) is the character just before position i: in "one two"
// the cursor goes from 7 to 4.
void TTextField::WordLeft() {
  int i = dataPos_;
  if (i < 1) return;
  while (i > 0 && !IsWordChar(CharAt(value_, i))) --i;
  while (i > 0 && IsWordChar(CharAt(value_, i))) --i;
  dataPos_ = i;
}

void TTextField::WordRight() {
  const int length = static_cast<int>(value_.size());
  if (dataPos_ >= length + 1) return;
  // Here i is the 1-based number of the character at the cursor, hence the - 1 at the end: in "one
  // two" from 0 it starts at 1, stops at 5 and gives position 4.
  int i = dataPos_ + 1;
  while (i < length + 1 && IsWordChar(CharAt(value_, i))) ++i;
  while (i < length + 1 && !IsWordChar(CharAt(value_, i))) ++i;
  // Keeps the cursor from running over trailing blanks: in "one   " from 0, i reaches 7, is cut to
  // 4 and gives position 3.
  i = std::min(i, TrimmedLength(value_) + 1);
  dataPos_ = i - 1;
}
