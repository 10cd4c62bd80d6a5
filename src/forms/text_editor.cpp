/*
 * Edits a text kept as a vector of lines, which always holds at least one, with a cursor given as
 * line and column. HandleEvent turns a mouse press, a key or a paste command into a change of
 * lines and cursor, then calls Follow to clamp the column, scroll and redraw. The editing helpers
 * leave the scrolling to Follow and may leave the column past the end of its line until it runs.
 * The maximum length is measured on the joined text, line breaks included.
 */
#include "forms/text_editor.h"

#include <algorithm>

#include "forms/clipboard.h"
#include "framework/commands.h"
#include "framework/keys.h"

namespace {

constexpr std::uint8_t kEditorPalette[] = {19, 19, 21};
constexpr char kMoreRight = '\x10';  // ► the line goes on beyond the right edge

// Bytes from 0x80 count as word characters, so accented letters do not split a word. The cast
// matters where char is signed, as those bytes would be negative.
bool IsWordChar(char c) {
  const auto u = static_cast<unsigned char>(c);
  return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u >= 0x80;
}

}  // namespace

TTextEditor::TTextEditor(const TRect& bounds, std::size_t maxLength) : TView(bounds), maxLength_(maxLength) {
  state |= sfCursorVis;
  // With ofFirstClick the press that selects the editor also goes on to place the cursor.
  options |= ofSelectable | ofFirstClick;
  eventMask |= evCommand;
}

void TTextEditor::SetText(std::string_view text) {
  // The new string is built before loaded_ is replaced, because Ctrl-U passes a view of loaded_
  // itself.
  loaded_ = std::string(text.substr(0, maxLength_));
  // Starting with one empty line keeps Current() valid for an empty text; "a\n" becomes the lines
  // "a" and "".
  lines_.assign(1, std::string());
  for (const char c : loaded_) {
    if (c == '\n') {
      lines_.emplace_back();
    } else {
      lines_.back() += c;
    }
  }
  line_ = static_cast<int>(lines_.size()) - 1;
  column_ = CurrentSize();
  Follow();
}

std::string TTextEditor::Text() const {
  std::string text;
  // The break goes before each line but the first, so the lines "a" and "" give "a\n" and match
  // what SetText split.
  for (std::size_t i = 0; i < lines_.size(); ++i) text += (i == 0 ? "" : "\n") + lines_[i];
  return text;
}

std::size_t TTextEditor::Length() const { return Text().size(); }

TPalette TTextEditor::GetPalette() const { return kEditorPalette; }

void TTextEditor::Draw() {
  const auto color = static_cast<std::uint8_t>(GetColor((state & sfFocused) != 0 ? 2 : 1));
  const auto mark = static_cast<std::uint8_t>(GetColor(3));
  for (int y = 0; y < size.y; ++y) {
    TDrawBuffer row;
    row.MoveChar(0, ' ', color, size.x);
    const auto index = static_cast<std::size_t>(top_ + y);
    if (index < lines_.size()) {
      const std::string& text = lines_[index];
      // With the view scrolled sideways a shorter line may end left of left_, and substr throws
      // for a start beyond the end.
      if (left_ < static_cast<int>(text.size()))
        row.MoveStr(0, std::string_view(text).substr(static_cast<std::size_t>(left_)), color, size.x);
      // The mark covers the last visible character: in a view of 58 columns a line of 70 shows it
      // at left_ 0, but no longer at left_ 12, where exactly 58 characters remain.
      if (static_cast<int>(text.size()) - left_ > size.x) row.MoveChar(size.x - 1, kMoreRight, mark, 1);
    }
    WriteLine(0, y, size.x, 1, row);
  }
  SetCursor(column_ - left_, line_ - top_);
}

void TTextEditor::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if ((state & sfSelected) == 0) return;
  if (event.what == evMouseDown) {
    const TPoint at = MakeLocal(event.mouse.where);
    // A click below the text goes to the last line, and Follow then pulls the column back to the
    // end of that line.
    line_ = std::clamp(top_ + at.y, 0, static_cast<int>(lines_.size()) - 1);
    column_ = std::max(left_ + at.x, 0);
    Follow();
    ClearEvent(event);
  } else if (event.what == evKeyDown &&
             HandleKey(CtrlToArrow(event.keyDown.keyCode), static_cast<char>(event.keyDown.CharCode()))) {
    Follow();
    ClearEvent(event);
  } else if (event.what == evCommand && event.message.command == cmPaste && event.message.infoPtr != nullptr) {
    // The sender of cmPaste must point infoPtr at a std::string, as the cast cannot check it.
    Type(*static_cast<const std::string*>(event.message.infoPtr));
    Follow();
    ClearEvent(event);
  }
}

bool TTextEditor::HandleKey(std::uint16_t keyCode, char ch) {
  const int lastLine = static_cast<int>(lines_.size()) - 1;
  switch (keyCode) {
    case kbLeft:
      if (column_ > 0) {
        --column_;
      } else if (line_ > 0) {
        --line_;
        column_ = CurrentSize();
      }
      return true;
    case kbRight:
      if (column_ < CurrentSize()) {
        ++column_;
      } else if (line_ < lastLine) {
        ++line_;
        column_ = 0;
      }
      return true;
    case kbUp: MoveLines(-1); return true;
    case kbDown: MoveLines(1); return true;
    case kbPgUp: MoveLines(-size.y); return true;
    case kbPgDn: MoveLines(size.y); return true;
    case kbHome: column_ = 0; return true;
    case kbEnd: column_ = CurrentSize(); return true;
    case kbCtrlHome: line_ = column_ = 0; return true;
    case kbCtrlEnd:
      line_ = lastLine;
      column_ = CurrentSize();
      return true;
    case kbCtrlLeft: WordLeft(); return true;
    case kbCtrlRight: WordRight(); return true;
    case kbBack: Backspace(); return true;
    case kbDel: Delete(); return true;
    case kbIns: SetState(sfCursorIns, (state & sfCursorIns) == 0); return true;
    case kbEnter: Type("\n"); return true;
    case kbShiftIns: Type(Clipboard); return true;
    default: break;
  }
  if (ch == '\x15') {  // Ctrl-U
    SetText(loaded_);
    return true;
  }
  // Returning false leaves the event uncleared for others to handle; a key without a character has
  // a code of 0 here and ends up in this test.
  if (static_cast<unsigned char>(ch) < ' ' || keyCode == kbTab || keyCode == kbShiftTab) return false;
  // In overwrite mode the old character goes first, which makes room for the new one even in a
  // text of the maximum length. At the end of a line nothing is erased, so lines are never joined
  // by typing.
  if ((state & sfCursorIns) != 0 && column_ < CurrentSize()) Current().erase(static_cast<std::size_t>(column_), 1);
  Type(std::string(1, ch));
  return true;
}

void TTextEditor::Type(std::string_view text) {
  for (const char c : text) {
    // Checked for each character, so a paste that is too long goes in as far as it fits. A line
    // break uses up one place too.
    if (Length() >= maxLength_) break;
    // Dropped so that a pasted "\r\n" makes one new line.
    if (c == '\r') continue;
    if (c == '\n') {
      // The part right of the cursor is copied before resize cuts it off, then becomes the next
      // line.
      std::string rest = Current().substr(static_cast<std::size_t>(column_));
      Current().resize(static_cast<std::size_t>(column_));
      lines_.insert(lines_.begin() + line_ + 1, std::move(rest));
      ++line_;
      column_ = 0;
    } else if (static_cast<unsigned char>(c) >= ' ') {
      Current().insert(static_cast<std::size_t>(column_++), 1, c);
    }
  }
}

void TTextEditor::Backspace() {
  if (column_ > 0) {
    Current().erase(static_cast<std::size_t>(--column_), 1);
  } else if (line_ > 0) {
    // Copied because erasing the line would leave a reference to it invalid. The column is taken
    // before the append, so joining "ab" and "cd" leaves the cursor at 2, between them.
    const std::string joined = Current();
    lines_.erase(lines_.begin() + line_);
    --line_;
    column_ = CurrentSize();
    Current() += joined;
  }
}

void TTextEditor::Delete() {
  if (column_ < CurrentSize()) {
    Current().erase(static_cast<std::size_t>(column_), 1);
  } else if (line_ + 1 < static_cast<int>(lines_.size())) {
    Current() += lines_[static_cast<std::size_t>(line_ + 1)];
    lines_.erase(lines_.begin() + line_ + 1);
  }
}

// Skips back over separators, then over the word: in "one two" from column 7 to 4, then to 0. It
// stays within the line.
void TTextEditor::WordLeft() {
  const std::string& text = Current();
  int i = column_;
  while (i > 0 && !IsWordChar(text[static_cast<std::size_t>(i - 1)])) --i;
  while (i > 0 && IsWordChar(text[static_cast<std::size_t>(i - 1)])) --i;
  column_ = i;
}

// Skips the rest of the word, then the separators after it: in "one, two" from column 0 to 5.
void TTextEditor::WordRight() {
  const std::string& text = Current();
  const int end = CurrentSize();
  int i = column_;
  while (i < end && IsWordChar(text[static_cast<std::size_t>(i)])) ++i;
  while (i < end && !IsWordChar(text[static_cast<std::size_t>(i)])) ++i;
  column_ = i;
}

// The column is left alone and cut by Follow: going from column 30 to a line of 10 characters puts
// it at 10, and the old column is not remembered.
void TTextEditor::MoveLines(int count) { line_ = std::clamp(line_ + count, 0, static_cast<int>(lines_.size()) - 1); }

void TTextEditor::Follow() {
  // The column is settled first because left_ is derived from it.
  column_ = std::clamp(column_, 0, CurrentSize());
  // The range holds the first lines that keep the cursor in view, and top_ moves no further than
  // it must: with 8 rows, line_ 10 and top_ 0 the range is 3 to 10, so top_ becomes 3. The view
  // needs at least one row and one column, or the lower bound would exceed the upper.
  top_ = std::clamp(top_, std::max(line_ - size.y + 1, 0), line_);
  left_ = std::clamp(left_, std::max(column_ - size.x + 1, 0), column_);
  DrawView();
}
