/*
 * Stores a truth as a one-character text: SetData passes the byte to LoadTruth, which picks the
 * letter the picture calls for, and GetData writes back what Truth reads from that letter.
 */
#include "forms/logical_field.h"

#include <algorithm>

namespace {

std::string_view DefaultedPicture(std::string_view picture) { return picture.empty() ? "L" : picture; }

}  // namespace

TLogicalField::TLogicalField(const TRect& bounds, std::string_view picture)
    : TTextField(bounds, 1, DefaultedPicture(picture)) {}

bool TLogicalField::Truth() const {
  if (value_.empty()) return false;
  const char c = value_.front();
  return c == 'T' || c == 'Y' || c == 't' || c == 'y';
}

// The picture's first data character decides, and only in upper case; any other picture loads an
// empty value, which reads as false.
void TLogicalField::LoadTruth(bool value) {
  const auto first = std::find_if(Picture().begin(), Picture().end(), IsDataChar);
  const char kind = first == Picture().end() ? '\0' : *first;
  if (kind == 'Y')
    LoadValue(value ? "Y" : "N");
  else if (kind == 'L')
    LoadValue(value ? "T" : "F");
  else
    LoadValue("");
}

void TLogicalField::InsertDate() {}
void TLogicalField::InsertTime() {}

std::size_t TLogicalField::DataSize() { return sizeof(bool); }

// The byte is read and written as such, so that a variable holding any byte reads as a truth.
void TLogicalField::GetData(void* record) { *static_cast<std::uint8_t*>(record) = Truth() ? 1 : 0; }

// A byte of 2 therefore loads as true and is stored back as 1.
void TLogicalField::SetData(const void* record) { LoadTruth(*static_cast<const std::uint8_t*>(record) != 0); }
