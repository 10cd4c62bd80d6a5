// TLogicalField: a Boolean as one letter. Picture "L" (the default) shows T or F, picture "Y"
// shows Y or N; only those letters (either case) can be typed. Alt-D and Alt-T do nothing.
#pragma once

#include "forms/text_field.h"

class TLogicalField : public TTextField {
 public:
  TLogicalField(const TRect& bounds, std::string_view picture);

  // True when the value starts with T, Y, t or y; an emptied field reads false.
  bool Truth() const;
  // "Y"/"N" for a Y picture, "T"/"F" for an L picture, empty for any other.
  void LoadTruth(bool value);

  void InsertDate() override;
  void InsertTime() override;
  // A Boolean (one byte).
  std::size_t DataSize() override;
  void GetData(void* record) override;
  void SetData(const void* record) override;
};
