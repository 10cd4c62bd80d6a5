/*
 * Edits a number as text whose decimal point is not part of the value: with decimals, the picture
 * shows the point, Number puts it back before parsing and FittedValue takes it out after
 * formatting. Loading keeps the number beside its text, so that GetData can return it unrounded
 * while the text is unchanged. After each event a selected field is tidied, and Valid rebuilds the
 * text from the number it stands for.
 */
#include "forms/number_field.h"

#include <algorithm>
#include <cstring>

#include "forms/clipboard.h"
#include "forms/edit_text.h"
#include "forms/form_commands.h"
#include "forms/number_text.h"

namespace {

std::string NumberPicture(int width, int decimals, std::string_view picture) {
  if (picture.empty()) {
    std::string nines(static_cast<std::size_t>(std::max(width, 0)), '9');
    // Width 8 with 2 decimals puts the point at index 5, giving 99999.99.
    if (decimals > 0 && decimals < width - 1) nines[static_cast<std::size_t>(width - decimals - 1)] = '.';
    return nines;
  }
  // A function code keeps its letter; only the template's data characters are narrowed.
  std::string result(picture);
  for (std::size_t i = FunctionCode(picture).size(); i < result.size(); ++i)
    if (IsDataChar(result[i]) && result[i] != '#') result[i] = '9';
  return result;
}

}  // namespace

TNumberField::TNumberField(const TRect& bounds, int width, int decimals, std::string_view picture)
    : TTextField(bounds, width, NumberPicture(width, decimals, picture)), decimals_(decimals) {}

// With MaxLen 7 and 2 decimals, the value "  12345" gets its point at index 5 and is parsed as "
// 123.45". For an all-blank value the search gives npos, and npos + 1 wraps to 0, leaving an empty
// text.
std::optional<double> TNumberField::Number() const {
  std::string text = value_.substr(0, value_.find_last_not_of(' ') + 1);
  if (decimals_ > 0) {
    const auto at = static_cast<std::size_t>(std::max(MaxLen() - decimals_, 0));
    text.insert(std::min(at, text.size()), 1, '.');
  }
  if (text.empty()) return 0.0;
  return ParseNumberText(text);
}

std::string TNumberField::NumberText(double value) const {
  // The extra column is for the point, which FittedValue removes again before it compares the
  // length with MaxLen.
  return FormatNumberText(value, decimals_ > 0 ? MaxLen() + 1 : MaxLen(), decimals_);
}

std::optional<std::string> TNumberField::FittedValue(double value) const {
  std::string text = NumberText(value);
  if (decimals_ > 0) {
    const auto point = text.find('.');
    if (point != std::string::npos) text.erase(point, 1);
  }
  if (text.empty() || static_cast<int>(text.size()) > MaxLen()) return std::nullopt;
  return text;
}

std::string TNumberField::ShownValue(double value) const {
  return FittedValue(value).value_or(std::string(static_cast<std::size_t>(MaxLen()), '*'));
}

void TNumberField::LoadNumber(double value) {
  // Calls the base version on purpose: this class's LoadValue would set loadedNumber_ from the
  // rounded text and lose the further decimals.
  TTextField::LoadValue(ShownValue(value));
  loadedNumber_ = value;
}

void TNumberField::LoadValue(std::string_view text) {
  TTextField::LoadValue(text);
  loadedNumber_ = Number();
}

void TNumberField::InsertDate() {}
void TNumberField::InsertTime() {}

void TNumberField::Copy() {
  if ((FieldFlags() & ffClipboard) == 0) return;
  const std::optional<double> number = Number();
  if (!number) return;
  NumberClipboard = *number;
  Clipboard = NumberText(*number);
  // Copying also rewrites the field in the number's normal form, as leaving it would.
  value_ = ShownValue(*number);
  SelectAllFromStart();
}

void TNumberField::Paste() {
  // A clipboard number of 0 counts as nothing to paste.
  if ((FieldFlags() & ffClipboard) == 0 || NumberClipboard == 0) return;
  // A number too wide for the field could not be typed into it either.
  const std::optional<std::string> fitted = FittedValue(NumberClipboard);
  if (!fitted) return;
  value_ = *fitted;
  SelectAllFromStart();
}

void TNumberField::HandleEvent(TEvent& event) {
  const bool selected = (state & sfSelected) != 0;
  if (selected && decimals_ > 0 && event.what == evKeyDown && event.keyDown.CharCode() == '.') {
    AlignDecimalPoint();
    FinishEdit();
    // The cleared event keeps the text field from handling the point as well; the tidying below
    // still runs.
    ClearEvent(event);
  }
  TTextField::HandleEvent(event);
  if ((state & sfSelected) != 0) {
    Tidy();
    DrawView();
  }
}

// With MaxLen 7 and 2 decimals there are 5 integer places: "12" typed with the cursor at 2 is
// shifted right 3 times to "   12  ", and the cursor goes to 5, the first decimal. Each shift
// drops the last character, so the length stays the same.
void TNumberField::AlignDecimalPoint() {
  const int integers = MaxLen() - decimals_;
  PadTo(value_, MaxLen());
  if (dataPos_ > integers) {
    // With the cursor already among the decimals, leading characters go instead, until what
    // precedes the cursor fits the integer places.
    EraseRange(value_, 0, dataPos_ - integers);
  } else {
    for (int shift = dataPos_; shift < integers; ++shift)
      value_ = ' ' + value_.substr(0, static_cast<std::size_t>(MaxLen()) - 1);
  }
  dataPos_ = integers;
  // A point typed with no integer digit before it yields a leading 0.
  if (integers >= 1 && static_cast<std::size_t>(integers) <= value_.size() &&
      value_[static_cast<std::size_t>(integers) - 1] == ' ')
    value_[static_cast<std::size_t>(integers) - 1] = '0';
}

// Leading blanks stay, as they align the number; later ones are squeezed out, so "  1 2 3" becomes
// "  123" and is padded at the end to MaxLen.
void TNumberField::Tidy() {
  const std::size_t start = std::min(value_.find_first_not_of(' '), value_.size());
  std::string tidy = value_.substr(0, start);
  for (std::size_t i = start; i < value_.size(); ++i)
    if (value_[i] != ' ') tidy += value_[i];
  // Done before the padding, while the size still marks the end of the last digit; the cursor may
  // not stand beyond it.
  if (dataPos_ > static_cast<int>(tidy.size())) SetDataPos(static_cast<int>(tidy.size()));
  tidy.resize(static_cast<std::size_t>(MaxLen()), ' ');
  value_ = std::move(tidy);
}

bool TNumberField::Valid(std::uint16_t command) {
  if (command == cmValidField || command == cmClose) {
    const std::optional<double> number = Number();
    // A text that is no number is replaced, not refused, so this check alone never holds the focus
    // in the field.
    value_ = number ? ShownValue(*number) : savedValue_;
    DrawView();
  }
  return true;
}

std::size_t TNumberField::DataSize() { return sizeof(double); }

// The text shows the number rounded to the field's decimals: unedited, it must not round it.
std::optional<double> TNumberField::DataNumber() const { return value_ == savedValue_ ? loadedNumber_ : Number(); }

void TNumberField::GetData(void* record) {
  // When there is no number to store, the record keeps its old content.
  if (const std::optional<double> number = DataNumber()) std::memcpy(record, &*number, sizeof(double));
}

void TNumberField::SetData(const void* record) {
  double value = 0;
  // Copying bytes lets the record have any alignment.
  std::memcpy(&value, record, sizeof(double));
  LoadNumber(value);
}
