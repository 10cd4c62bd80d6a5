// The banner that stands on the desktop for the whole run, under every other window. It carries
// the desktop's help context, so the desktop keys show whenever no other window is current.
#pragma once

#include "forms/form_window.h"

class TStartupBanner : public TFormWindow {
 public:
  static constexpr int kWidth = 45;
  static constexpr int kHeight = 7;

  // Centred horizontally on a desktop of `deskTopWidth` columns, its top edge on row 1; it
  // cannot be moved, resized or closed. Frame in application entry 81, text in entry 82.
  explicit TStartupBanner(int deskTopWidth);
};
