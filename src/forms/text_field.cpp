/*
 * Holds the state and the shared editing steps of a one-line field edited through a picture. Two
 * positions run in parallel: dataPos_ counts characters of the value, and curPos_ is the matching
 * place in the picture with its literals, found by PicPos. Key handlers change the value and
 * dataPos_, then FinishEdit converts the value, brings curPos_ up to date, scrolls and redraws.
 * Typed text goes through AcceptChar and then PutChar, which itself refuses nothing.
 */
#include "forms/text_field.h"

#include <algorithm>

#include "forms/clipboard.h"
#include "forms/edit_text.h"
#include "forms/field_clock.h"

namespace {

constexpr std::uint8_t kTextFieldPalette[] = {38, 39, 40, 41};
constexpr char kLeftArrow = '\x11';
constexpr char kRightArrow = '\x10';

}  // namespace

TTextField::TTextField(const TRect& bounds, int width, std::string_view picture) : TFieldView(bounds, width, picture) {
  options |= ofSelectable | ofValidate;
  ShowCursor();
  curPos_ = PicPos(0);
}

void TTextField::LoadValue(std::string_view text) {
  TFieldView::LoadValue(text);
  // Copied after the base class has stored the value, so undo brings back the stored form and not
  // the raw argument.
  savedValue_ = value_;
}

// The 2 stands for the margin columns that hold the arrows: a picture of 20 in a field of 12 can
// scroll at firstPos_ 0 but not at 10, where the last 10 characters show.
bool TTextField::CanScrollRight() const { return static_cast<int>(Picture().size()) - firstPos_ + 2 > size.x; }

void TTextField::Draw() {
  const bool selected = (state & sfSelected) != 0;
  const std::uint8_t color = MapColor(selected ? 2 : 1);
  const std::string shown = FormatValue();
  TDrawBuffer row;
  row.MoveChar(0, ' ', color, size.x);
  if (firstPos_ < static_cast<int>(shown.size()))
    row.MoveStr(1, std::string_view(shown).substr(static_cast<std::size_t>(firstPos_)), 0, std::max(size.x - 2, 0));
  if (CanScrollRight()) row.MoveChar(size.x - 1, kRightArrow, MapColor(4), 1);
  if (selected) {
    if (CanScrollLeft()) row.MoveChar(0, kLeftArrow, MapColor(4), 1);
    const int left = std::max(PicPos(selStart_) - firstPos_, 0);
    const int right = std::min(PicPos(selEnd_) - firstPos_, size.x - 2);
    // The zero character recolours the cells and keeps the text in them; the + 1 steps over the
    // left margin.
    if (left < right) row.MoveChar(left + 1, '\0', MapColor(3), right - left);
  }
  WriteLine(0, 0, size.x, 1, row);
  SetCursor(curPos_ - firstPos_ + 1, 0);
}

TPalette TTextField::GetPalette() const { return kTextFieldPalette; }

void TTextField::SetState(std::uint16_t aState, bool enable) {
  const bool wasSelected = (state & sfSelected) != 0;
  TFieldView::SetState(aState, enable);
  // Goes on only when the selected state really changed; otherwise switching the insert mode would
  // also throw the cursor back to the start.
  if ((aState & sfSelected) == 0 || ((state & sfSelected) != 0) == wasSelected) return;
  modified_ = false;
  firstPos_ = 0;
  selStart_ = selEnd_ = 0;
  dataPos_ = 0;
  curPos_ = PicPos(0);
  firstPos_ = std::max(firstPos_, curPos_ - size.x + 2);
  DrawView();
}

bool TTextField::Valid(std::uint16_t) { return true; }

void TTextField::SetDataPos(int pos) {
  dataPos_ = std::clamp(pos, 0, MaxLen());
  curPos_ = PicPos(dataPos_);
}

void TTextField::SelectAllFromStart() {
  SetDataPos(0);
  selStart_ = 0;
  selEnd_ = MaxLen();
}

void TTextField::FinishEdit() {
  // Converted before the cursor is placed and the field redrawn, so both use the final value.
  value_ = ConvertedValue();
  curPos_ = PicPos(dataPos_);
  // Set after cursor keys too, so once one has been pressed the next character no longer clears
  // the value under ffClearOnFirstKey.
  modified_ = true;
  ShowCursor();
  firstPos_ = std::min(firstPos_, curPos_);
  // Keeps the cursor inside the field: with size.x 12 and curPos_ 15, firstPos_ becomes at least
  // 5, which puts the cursor in the last column, 11.
  firstPos_ = std::max(firstPos_, curPos_ - size.x + 2);
  DrawView();
}

void TTextField::DeleteSelection() {
  EraseRange(value_, selStart_, selEnd_ - selStart_);
  dataPos_ = selStart_;
  selEnd_ = selStart_;
}

int TTextField::TypeIn(std::string_view text) {
  const int start = dataPos_;
  for (char ch : text) {
    if (dataPos_ >= MaxLen()) break;
    // AcceptChar may change ch in place, so PutChar gets the converted character.
    if (AcceptChar(ch)) PutChar(ch);
  }
  const int typed = dataPos_ - start;
  SetDataPos(start);
  return typed;
}

bool TTextField::AcceptChar(char& ch) const {
  const auto at = static_cast<std::size_t>(curPos_);
  if (at >= Picture().size() || !IsDataChar(Picture()[at])) return false;
  const int k = DataCountOf(curPos_);
  const auto kth = static_cast<std::size_t>(k);
  const char before = k > 0 && kth <= value_.size() ? value_[kth - 1] : '\0';
  const char p = Picture()[at];
  // Converted first, so that the checks below judge the character that would be stored.
  ch = ConvertForPosition(p, ch, k, before);
  if (!FitsPictureChar(p, ch)) return false;
  return (FieldFlags() & ffLettersOnly) == 0 || IsLetter(ch);
}

void TTextField::PutChar(char ch) {
  // Makes room in a full value: with MaxLen 5, X typed at 1 turns "abcde" into "aXbcd". Callers
  // make sure that dataPos_ is below MaxLen.
  if (static_cast<int>(value_.size()) >= MaxLen()) value_.resize(static_cast<std::size_t>(MaxLen()) - 1);
  InsertAt(value_, dataPos_, std::string_view(&ch, 1), MaxLen());
  SetDataPos(dataPos_ + 1);
}

void TTextField::Copy() {
  if ((FieldFlags() & ffClipboard) == 0) return;
  Clipboard.clear();
  // The selection may lie beyond a short value, and substr throws for a start past the end; a
  // length that is too great is just cut.
  if (HasSelection() && selStart_ < static_cast<int>(value_.size()))
    Clipboard = value_.substr(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selEnd_ - selStart_));
}

void TTextField::Paste() {
  if ((FieldFlags() & ffClipboard) == 0) return;
  selStart_ = dataPos_;
  // TypeIn puts the cursor back, so dataPos_ is still the start: three characters accepted at 2
  // select 2 to 5.
  selEnd_ = dataPos_ + TypeIn(Clipboard);
}

void TTextField::InsertDate() { TypeIn(FieldDateText()); }

void TTextField::InsertTime() { TypeIn(FieldTimeText()); }
