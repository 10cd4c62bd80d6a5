// TFieldView: a one-line view of a value shown through a picture (see picture.h). The value
// holds only the data characters; the picture merges them with its literals for display.
// It is the base of the editable fields; on its own it only formats (the form window's
// AddFormattedText).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "forms/picture.h"
#include "framework/view.h"

class TFieldView : public TView {
 public:
  // `width` only feeds the default template (that many X characters).
  TFieldView(const TRect& bounds, int width, std::string_view picture);

  const std::string& Value() const { return value_; }
  std::uint16_t FieldFlags() const { return fieldFlags_; }
  void SetFieldFlags(std::uint16_t flags) { fieldFlags_ = flags; }
  // The number of data characters of the template: the most the value holds.
  int MaxLen() const { return maxLen_; }
  // The template, function code removed.
  const std::string& Picture() const { return picture_; }

  // The template with each data character replaced by the next character of ConvertedValue (a
  // blank once the value is exhausted); literals unchanged.
  virtual std::string FormatValue() const;
  // The value with each character converted as typing it at its place would convert it: what the
  // field shows of it. An edited value is kept so, so that it is stored as shown.
  std::string ConvertedValue() const;
  // Takes `text`, cut to MaxLen(), as the value.
  virtual void LoadValue(std::string_view text);

  // The data: a length-prefixed string of MaxLen() + 1 bytes.
  std::size_t DataSize() override;
  void GetData(void* record) override;
  void SetData(const void* record) override;
  void Draw() override;
  TPalette GetPalette() const override;  // the owner's colour 37

 protected:
  // `ch` converted as typing it as data character `index` of the value would convert it, with
  // `before` the value character in front of it (0 for the first).
  char ConvertForPosition(char pictureChar, char ch, int index, char before) const;
  // PicturePos and DataCount over this field's template.
  int PicPos(int n) const { return PicturePos(picture_, n); }
  int DataCountOf(int prefix) const { return DataCount(picture_, prefix); }

  std::string value_;

 private:
  std::uint16_t fieldFlags_ = 0;
  int maxLen_ = 0;
  std::string picture_;
};
