// TStaticText: text that a dialog shows. A carriage return breaks a line, the text wraps at
// word boundaries, and a line that starts with character 3 is centred.
#pragma once

#include <string>
#include <string_view>

#include "framework/view.h"

class TStaticText : public TView {
 public:
  TStaticText(const TRect& bounds, std::string_view text);

  // The text shown; descendants may show something else.
  virtual std::string GetText() const;

  void Draw() override;
  TPalette GetPalette() const override;  // static text: dialog colour 6

 protected:
  std::string text_;
};
