// TLabel: the caption of a control. Its hot letter and a click focus the control it is linked
// to, and it shows highlighted while that control has the focus.
#pragma once

#include <string_view>

#include "framework/static_text.h"

class TLabel : public TStaticText {
 public:
  // `link` is the control the label names; it may be nullptr.
  TLabel(const TRect& bounds, std::string_view text, TView* link);

  TView* Link() const { return link_; }
  bool Highlighted() const { return light_; }

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  TPalette GetPalette() const override;  // normal, selected, hot letter, selected hot letter

 private:
  void FocusLink(TEvent& event);

  TView* link_;
  bool light_ = false;
};
