/*
 * Shows a value through a template of literals and data characters. The constructor splits the
 * picture into flags and template and derives the greatest value length from the template; that
 * length cuts what LoadValue takes and sizes the record of GetData and SetData. Draw paints what
 * FormatValue builds from a converted copy, so the stored value stays unconverted.
 */
#include "forms/field_view.h"

#include <algorithm>

#include "util/pstring.h"
#include "util/text.h"

namespace {

constexpr std::uint8_t kFieldViewPalette[] = {37};

}  // namespace

TFieldView::TFieldView(const TRect& bounds, int width, std::string_view picture) : TView(bounds) {
  TPictureParts parts = ParsePicture(picture, width);
  fieldFlags_ = parts.flags;
  picture_ = std::move(parts.templ);
  // The value is a length-prefixed string: data characters past the 255th stay blank.
  maxLen_ = std::min(DataCount(picture_, static_cast<int>(picture_.size())), static_cast<int>(kMaxTextLength));
}

char TFieldView::ConvertForPosition(char pictureChar, char ch, int index, char before) const {
  // Upper case wins over capitalising, and a field flag applies at each position whatever its
  // picture character.
  if ((fieldFlags_ & ffUpperCase) != 0 || pictureChar == '!') return UpCaseChar(ch);
  if ((fieldFlags_ & ffCapitalise) != 0 || pictureChar == 'N') {
    // Only a letter with no letter before it is raised, the others keep their case: "o'neil" gives
    // "O'Neil".
    if (index == 0 || !IsLetter(before)) return UpCaseChar(ch);
  }
  return ch;
}

std::string TFieldView::FormatValue() const {
  std::string shown = picture_;
  const std::string value = ConvertedValue();
  std::size_t k = 0;
  for (char& c : shown) {
    if (!IsDataChar(c)) continue;
    c = k < value.size() ? value[k] : ' ';
    ++k;
  }
  return shown;
}

std::string TFieldView::ConvertedValue() const {
  std::string converted = value_;
  std::size_t k = 0;
  for (const char p : picture_) {
    // Stopping when the value runs out keeps `k` inside it; literals are passed over without
    // advancing `k`.
    if (k >= value_.size()) break;
    if (!IsDataChar(p)) continue;
    converted[k] = ConvertForPosition(p, value_[k], static_cast<int>(k), k > 0 ? value_[k - 1] : '\0');
    ++k;
  }
  return converted;
}

void TFieldView::LoadValue(std::string_view text) {
  value_.assign(text.substr(0, std::min(text.size(), static_cast<std::size_t>(maxLen_))));
}

std::size_t TFieldView::DataSize() { return static_cast<std::size_t>(maxLen_) + 1; }

void TFieldView::GetData(void* record) {
  WritePString(static_cast<std::uint8_t*>(record), static_cast<std::size_t>(maxLen_), value_);
}

void TFieldView::SetData(const void* record) {
  LoadValue(ReadPString(static_cast<const std::uint8_t*>(record), static_cast<std::size_t>(maxLen_)));
}

void TFieldView::Draw() {
  TDrawBuffer row;
  row.MoveChar(0, ' ', MapColor(1), size.x);
  row.MoveStr(0, FormatValue(), 0, std::max(size.x - 1, 0));
  WriteLine(0, 0, size.x, 1, row);
}

TPalette TFieldView::GetPalette() const { return kFieldViewPalette; }
