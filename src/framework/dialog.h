// TDialog: a window for controls, in the gray dialog palette. Esc posts cmCancel, Enter
// broadcasts cmDefault (the default button answers it), and a modal dialog ends its run on cmOK,
// cmCancel, cmYes or cmNo.
#pragma once

#include <string_view>

#include "framework/window.h"

class TDialog : public TWindow {
 public:
  // A dialog moves and closes but does not grow or zoom, and has no number.
  TDialog(const TRect& bounds, std::string_view aTitle);

  // Dialog colours 1-32 are the application's gray dialog entries 32-63 (see palettes.h).
  TPalette GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  // cmCancel is always valid; other commands ask the subviews.
  bool Valid(std::uint16_t command) override;
};
