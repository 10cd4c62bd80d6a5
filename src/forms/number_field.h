// TNumberField: a number with a fixed count of decimals. Its picture takes only digits, '-' and
// (at '#' positions) '.'; with decimals the '.' is the picture's literal and typing '.' aligns
// what was typed as the integer part in front of it. The integer digits stay right-aligned and
// the text is rebuilt from the number when the focus leaves the field. Ctrl-Ins and Shift-Ins
// copy and paste the number through NumberClipboard (a number too wide for the field is not
// pasted). Its data is a double (the form window binds doubles and six-byte reals to it).
#pragma once

#include <optional>

#include "forms/text_field.h"

class TNumberField : public TTextField {
 public:
  // A picture's data characters other than '#' and '9' become '9'; an empty picture is `width`
  // nines with a '.' in front of the last `decimals` of them (when 0 < decimals < width - 1).
  TNumberField(const TRect& bounds, int width, int decimals, std::string_view picture);

  // The number the text stands for (blanks read as 0), or nothing when it is no number.
  std::optional<double> Number() const;
  // The number GetData stores: the number loaded while the text is still the one loaded, else
  // Number().
  std::optional<double> DataNumber() const;
  // The number as the field shows it: right-aligned, with its '.' when it has decimals.
  std::string NumberText(double value) const;
  // Loads the number's text as the value.
  void LoadNumber(double value);
  // Loads a text as the value; the number loaded is what it reads as.
  void LoadValue(std::string_view text) override;

  void InsertDate() override;
  void InsertTime() override;
  void Copy() override;
  void Paste() override;
  void HandleEvent(TEvent& event) override;
  // cmValidField and cmClose rebuild the text from the number (a text that is no number goes
  // back to the value last loaded); every command is accepted.
  bool Valid(std::uint16_t command) override;
  // A double. While the text is still the one loaded, the number loaded is stored as it was,
  // decimals beyond the field's included.
  std::size_t DataSize() override;
  void GetData(void* record) override;
  void SetData(const void* record) override;

 private:
  // The value shown for `value`, without its '.'; nothing when it does not fit.
  std::optional<std::string> FittedValue(double value) const;
  // FittedValue, or asterisks when it does not fit.
  std::string ShownValue(double value) const;
  // '.' typed: the integer part moves to its place in front of the decimals.
  void AlignDecimalPoint();
  // Blanks inside the number go, the value is MaxLen long.
  void Tidy();

  int decimals_;
  // The number last loaded (nothing for a loaded text that is no number).
  std::optional<double> loadedNumber_;
};
