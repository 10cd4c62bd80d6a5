/*
 * Edits one line of text that may be longer than its view. Keys, mouse and paste arrive in
 * HandleEvent, change data_ and curPos_, and finish by updating the selection and redrawing.
 * firstPos_ is the first character shown, and the selection runs from selStart_ up to but not
 * including selEnd_. anchor_ is the fixed end of a selection being extended, or -1 when none is.
 */
#include "framework/input_line.h"

#include <algorithm>

#include "util/pstring.h"

namespace {

constexpr std::uint8_t kInputLinePalette[] = {19, 19, 20, 21};
constexpr char kLeftArrow = '\x11';   // ◄ more text to the left
constexpr char kRightArrow = '\x10';  // ► more text to the right
// The longest text a length-prefixed record string holds.
constexpr int kLongestText = 255;

// Bytes from 0x80 up count as letters, so words with accented characters stay whole. The cast
// matters where char is signed.
bool IsWordChar(char c) {
  const auto u = static_cast<unsigned char>(c);
  return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u >= 0x80;
}

bool IsCursorKey(std::uint16_t key) {
  switch (key) {
    case kbLeft:
    case kbRight:
    case kbHome:
    case kbEnd:
    case kbCtrlLeft:
    case kbCtrlRight: return true;
    default: return false;
  }
}

}  // namespace

// The limit is forced into 0 to 255 because a record string keeps its length in one byte.
TInputLine::TInputLine(const TRect& bounds, int maxLen) : TView(bounds), maxLen_(std::clamp(maxLen, 0, kLongestText)) {
  state |= sfCursorVis;
  options |= ofSelectable | ofFirstClick;
}

void TInputLine::SetText(std::string_view text) {
  data_.assign(text.substr(0, static_cast<std::size_t>(maxLen_)));
  // Everything is selected, so the next typed character replaces the new text.
  SelectAll(true);
}

// One length byte plus room for maxLen_ characters: 21 for a limit of 20. GetData and SetData use
// the same layout.
std::size_t TInputLine::DataSize() { return static_cast<std::size_t>(maxLen_) + 1; }

void TInputLine::GetData(void* record) {
  WritePString(static_cast<std::uint8_t*>(record), static_cast<std::size_t>(maxLen_), data_);
}

void TInputLine::SetData(const void* record) {
  data_.assign(ReadPString(static_cast<const std::uint8_t*>(record), static_cast<std::size_t>(maxLen_)));
  SelectAll(true);
}

void TInputLine::Draw() {
  const auto color = static_cast<std::uint8_t>(GetColor((state & sfFocused) != 0 ? 2 : 1));
  TDrawBuffer row;
  // Columns 0 and size.x - 1 are kept for the arrows, so text starts in column 1 and has size.x -
  // 2 columns.
  row.MoveChar(0, ' ', color, size.x);
  if (firstPos_ < static_cast<int>(data_.size()))
    row.MoveStr(1, std::string_view(data_).substr(static_cast<std::size_t>(firstPos_)), color, size.x - 2);
  if (CanScroll(1)) row.MoveChar(size.x - 1, kRightArrow, static_cast<std::uint8_t>(GetColor(4)), 1);
  if ((state & sfSelected) != 0) {
    if (CanScroll(-1)) row.MoveChar(0, kLeftArrow, static_cast<std::uint8_t>(GetColor(4)), 1);
    // Clips the selection to the visible text: with size.x 12, firstPos_ 8 and selection 5 to 20,
    // left is 0 and right is 10, which marks columns 1 to 10.
    const int left = std::max(selStart_ - firstPos_, 0);
    const int right = std::min(selEnd_ - firstPos_, size.x - 2);
    if (left < right) row.MoveChar(left + 1, 0, static_cast<std::uint8_t>(GetColor(3)), right - left);
  }
  WriteLine(0, 0, size.x, size.y, row);
  SetCursor(curPos_ - firstPos_ + 1, 0);
}

bool TInputLine::CanScroll(int delta) const {
  if (delta < 0) return firstPos_ > 0;
  // The 2 stands for the arrow columns: with size.x 12, ten characters fit and an eleventh makes
  // scrolling possible.
  if (delta > 0) return static_cast<int>(data_.size()) - firstPos_ + 2 > size.x;
  return false;
}

int TInputLine::MouseDelta(const TEvent& event) const {
  const TPoint mouse = MakeLocal(event.mouse.where);
  if (mouse.x <= 0) return -1;
  if (mouse.x >= size.x - 1) return 1;
  return 0;
}

int TInputLine::MousePos(const TEvent& event) const {
  const TPoint mouse = MakeLocal(event.mouse.where);
  // Column 1 shows character firstPos_, so column 4 with firstPos_ 3 gives position 6. Clicks past
  // the text give its end.
  return std::clamp(std::max(mouse.x, 1) + firstPos_ - 1, 0, static_cast<int>(data_.size()));
}

void TInputLine::SelectAll(bool enable) {
  selStart_ = 0;
  curPos_ = selEnd_ = enable ? static_cast<int>(data_.size()) : 0;
  // Scrolls just far enough to show the cursor: 30 characters in a width of 12 start at 20. With
  // `enable` false the cursor and the view return to the start.
  firstPos_ = std::max(0, curPos_ - size.x + 2);
  anchor_ = -1;
  DrawView();
}

void TInputLine::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  // Tested after the base call, which may change the selected state.
  if ((state & sfSelected) == 0) return;
  if (event.what == evMouseDown) {
    TrackMouse(event);
    ClearEvent(event);
  } else if (event.what == evKeyDown && HandleKey(event)) {
    ClearEvent(event);
  } else if (event.what == evCommand && event.message.command == cmPaste && event.message.infoPtr != nullptr) {
    // The sender of cmPaste must point infoPtr at a std::string.
    TypeText(*static_cast<const std::string*>(event.message.infoPtr));
    ClearEvent(event);
  }
}

void TInputLine::TypeText(std::string_view text) {
  anchor_ = -1;
  // Control characters such as line breaks are dropped. The first character typed replaces the
  // selection, and what exceeds maxLen_ is lost.
  for (const char c : text)
    if (static_cast<unsigned char>(c) >= ' ') TypeChar(c);
  selStart_ = selEnd_ = 0;
  ScrollToCursor();
  DrawView();
}

// On an arrow the text scrolls while the button is held; a double click selects everything;
// otherwise dragging selects from where the button went down.
void TInputLine::TrackMouse(TEvent& event) {
  int delta = MouseDelta(event);
  if (CanScroll(delta)) {
    do {
      // Tested again on each round, so scrolling stops at the end of the text while the button is
      // still held.
      if (CanScroll(delta)) {
        firstPos_ += delta;
        DrawView();
      }
    } while (MouseEvent(event, evMouseAuto));
  } else if (event.mouse.doubleClick) {
    SelectAll(true);
  } else {
    anchor_ = MousePos(event);
    do {
      // Only the repeating auto events scroll, not mouse moves. The position is read after
      // scrolling, so the selection grows with the text.
      if (event.what == evMouseAuto && CanScroll(delta = MouseDelta(event))) firstPos_ += delta;
      curPos_ = MousePos(event);
      AdjustSelectBlock();
      DrawView();
    } while (MouseEvent(event, evMouseMove | evMouseAuto));
    anchor_ = -1;
  }
}

// Handles an editing key; false for keys the line leaves to others (Enter, Tab, Esc, Up, Down,
// function keys ...).
bool TInputLine::HandleKey(const TEvent& event) {
  const std::uint16_t key = CtrlToArrow(event.keyDown.keyCode);
  const bool extending = IsCursorKey(key) && (event.keyDown.controlKeyState & kbShift) != 0;
  if (extending) {
    // Set before the cursor moves and kept while Shift-cursor keys follow: from position 5, two
    // Shift-Lefts select 3 to 5.
    if (anchor_ < 0) anchor_ = curPos_;
  } else {
    anchor_ = -1;
  }

  if (!MoveCursor(key)) {
    switch (key) {
      case kbBack:
        // With nothing selected, the character before the cursor becomes the selection, so
        // DeleteSelect serves both cases.
        if (selStart_ == selEnd_ && curPos_ > 0) {
          selStart_ = curPos_ - 1;
          selEnd_ = curPos_;
        }
        DeleteSelect();
        // Moves scrolled text along with the cursor, which keeps the characters before it in view.
        if (firstPos_ > 0) --firstPos_;
        break;
      case kbDel:
        if (selStart_ == selEnd_ && curPos_ < static_cast<int>(data_.size())) {
          selStart_ = curPos_;
          selEnd_ = curPos_ + 1;
        }
        DeleteSelect();
        break;
      // sfCursorIns set means overwrite mode, as TypeChar reads it.
      case kbIns: SetState(sfCursorIns, (state & sfCursorIns) == 0); break;
      case kbCtrlY:
        data_.clear();
        curPos_ = 0;
        break;
      default:
        // Returns before the selection is cleared, so a key left to others keeps the highlight.
        if (event.keyDown.CharCode() < ' ') return false;
        TypeChar(static_cast<char>(event.keyDown.CharCode()));
        break;
    }
  }

  if (anchor_ >= 0) {
    AdjustSelectBlock();
  } else {
    selStart_ = selEnd_ = 0;
  }
  ScrollToCursor();
  DrawView();
  return true;
}

// True means the key was a cursor key, even if the cursor was already at the end and stayed put.
bool TInputLine::MoveCursor(std::uint16_t key) {
  const int length = static_cast<int>(data_.size());
  switch (key) {
    case kbLeft:
      if (curPos_ > 0) --curPos_;
      return true;
    case kbRight:
      if (curPos_ < length) ++curPos_;
      return true;
    case kbHome: curPos_ = 0; return true;
    case kbEnd: curPos_ = length; return true;
    case kbCtrlLeft: curPos_ = PrevWord(curPos_); return true;
    case kbCtrlRight: curPos_ = NextWord(curPos_); return true;
    default: return false;
  }
}

// A typed character replaces the selection; in overwrite mode it replaces the character at the
// cursor. A full line takes nothing more.
void TInputLine::TypeChar(char c) {
  if (selStart_ != selEnd_)
    DeleteSelect();
  else if ((state & sfCursorIns) != 0 && curPos_ < static_cast<int>(data_.size()))
    data_.erase(static_cast<std::size_t>(curPos_), 1);
  // Checked after the deletions above, so a full line can still have its selection or a character
  // overwritten.
  if (static_cast<int>(data_.size()) >= maxLen_) return;
  if (firstPos_ > curPos_) firstPos_ = curPos_;
  data_.insert(static_cast<std::size_t>(curPos_), 1, c);
  ++curPos_;
}

void TInputLine::DeleteSelect() {
  if (selStart_ >= selEnd_) return;
  data_.erase(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selEnd_ - selStart_));
  curPos_ = selStart_;
  selStart_ = selEnd_ = 0;
}

// Needs anchor_ at 0 or more; min and max keep the range in order when the cursor is left of the
// anchor.
void TInputLine::AdjustSelectBlock() {
  selStart_ = std::min(anchor_, curPos_);
  selEnd_ = std::max(anchor_, curPos_);
}

void TInputLine::ScrollToCursor() {
  if (firstPos_ > curPos_) firstPos_ = curPos_;
  // Keeps the cursor within the last column: width 12 and cursor 15 give firstPos_ 5 and column
  // 11.
  firstPos_ = std::max(firstPos_, curPos_ - size.x + 2);
}

// Skips separators, then the word before them: in "one two" position 7 goes to 4, and 4 goes to 0.
int TInputLine::PrevWord(int pos) const {
  while (pos > 0 && !IsWordChar(data_[static_cast<std::size_t>(pos - 1)])) --pos;
  while (pos > 0 && IsWordChar(data_[static_cast<std::size_t>(pos - 1)])) --pos;
  return pos;
}

// Skips the rest of the word, then the separators, to land on the next word's start: in "one two"
// 0 goes to 4.
int TInputLine::NextWord(int pos) const {
  const int length = static_cast<int>(data_.size());
  while (pos < length && IsWordChar(data_[static_cast<std::size_t>(pos)])) ++pos;
  while (pos < length && !IsWordChar(data_[static_cast<std::size_t>(pos)])) ++pos;
  return pos;
}

void TInputLine::SetState(std::uint16_t aState, bool enable) {
  TView::SetState(aState, enable);
  // Gaining selection marks the whole text; losing it clears the mark and scrolls to the start. A
  // change of sfActive does the same, but only while the line is selected.
  if (aState == sfSelected || (aState == sfActive && (state & sfSelected) != 0)) SelectAll(enable);
}

TPalette TInputLine::GetPalette() const { return kInputLinePalette; }
