// The banner that stands on the desktop for the whole run, under every other window. It carries
// the desktop's help context, so the desktop keys show whenever no other window is current.
#pragma once

#include "framework/window.h"

class TStartupBanner : public TWindow {
 public:
  static constexpr int kWidth = 45;
  static constexpr int kHeight = 7;

  // Centred horizontally on a desktop of `deskTopWidth` columns, its top edge on row 1.
  explicit TStartupBanner(int deskTopWidth);

  // Colours 1 and 2 (the frame) are application entry 81, colour 6 (the text) entry 82.
  TPalette GetPalette() const override;
};
