// The two gadgets of the application's corners: the time of day over the right end of the menu
// bar and the free memory over the right end of the status line.
#pragma once

#include <cstdint>
#include <string>

#include "framework/view.h"
#include "platform/terminal.h"

// Shows hh:mm:ss and redraws only when the second changes.
class TClockGadget : public TView {
 public:
  TClockGadget(const TRect& bounds, const platform::TClock& clock);

  void Draw() override;
  TPalette GetPalette() const override;  // colour 1: the menu bar's normal text
  void Update();

 private:
  const platform::TClock& clock_;
  std::string shown_;
};

// Shows the free memory right-aligned in its 9 columns and redraws only when it changes. Bytes
// that do not fit nine digits are shown in kilobytes ("K") or megabytes ("M").
class TFreeMemGadget : public TView {
 public:
  explicit TFreeMemGadget(const TRect& bounds);

  void Draw() override;
  TPalette GetPalette() const override;  // colour 1: the status line's normal text
  void Update();

  // The text for a number of free bytes in `width` columns.
  static std::string FreeMemText(std::uint64_t bytes, int width);

 private:
  std::string shown_;
};
