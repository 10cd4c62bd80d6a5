// TDateField: a date as six digits shown through a picture such as "##/##/##". Its variable is
// an 8-character length-prefixed string with the separators in positions 3 and 6 (MM/DD/YY).
// Alt-D puts today's date in; Alt-T, Ctrl-Ins and Shift-Ins do nothing. Any six digits are
// taken: nothing checks them against the calendar.
#pragma once

#include "forms/text_field.h"

class TDateField : public TTextField {
 public:
  TDateField(const TRect& bounds, int width, std::string_view picture);

  // The value as it is stored: blank-padded or cut to six characters, with '/' before its
  // third and fifth ("123195" gives "12/31/95").
  std::string DateText() const;
  // Loads a stored date: its third and sixth characters (the separators) are dropped.
  void LoadDate(std::string_view stored);

  void InsertDate() override;
  void InsertTime() override;
  void Copy() override;
  void Paste() override;
  // A length-prefixed string of 8 characters (9 bytes).
  std::size_t DataSize() override;
  void GetData(void* record) override;
  void SetData(const void* record) override;
};
