/*
 * Holds a date in value_ without separators and converts at the edges: SetData and InsertDate
 * strip them, GetData writes them back through DateText.
 */
#include "forms/date_field.h"

#include "forms/field_clock.h"
#include "util/pstring.h"
#include "util/text.h"

namespace {

constexpr std::size_t kDateDigits = 6;
constexpr std::size_t kStoredLength = 8;

// The text without its third and sixth characters, where it has them.
std::string WithoutSeparators(std::string_view text) {
  std::string s(text);
  // The later position goes first, so the earlier one doesn't shift: "12/31/95" becomes "12/3195",
  // then "123195".
  if (s.size() >= 6) s.erase(5, 1);
  if (s.size() >= 3) s.erase(2, 1);
  return s;
}

}  // namespace

TDateField::TDateField(const TRect& bounds, int width, std::string_view picture) : TTextField(bounds, width, picture) {}

std::string TDateField::DateText() const {
  // Padding to six characters keeps both insert positions valid even for an empty value, which
  // gives "  /  /  ".
  std::string s = FitText(value_, kDateDigits);
  s.insert(4, 1, '/');
  s.insert(2, 1, '/');
  return s;
}

void TDateField::LoadDate(std::string_view stored) { LoadValue(WithoutSeparators(stored)); }

void TDateField::InsertDate() {
  value_ = WithoutSeparators(FieldDateText());
  // A date longer than MaxLen() loses its tail.
  if (static_cast<int>(value_.size()) > MaxLen()) value_.resize(static_cast<std::size_t>(MaxLen()));
  SetDataPos(0);
  selStart_ = selEnd_ = 0;
}

void TDateField::InsertTime() {}
void TDateField::Copy() {}
void TDateField::Paste() {}

std::size_t TDateField::DataSize() { return kStoredLength + 1; }

void TDateField::GetData(void* record) { WritePString(static_cast<std::uint8_t*>(record), kStoredLength, DateText()); }

void TDateField::SetData(const void* record) {
  LoadDate(ReadPString(static_cast<const std::uint8_t*>(record), kStoredLength));
}
