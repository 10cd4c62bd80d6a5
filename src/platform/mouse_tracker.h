// The timing side of the mouse: double clicks, and the auto-repeat events sent while a button is
// held. Pure: the caller passes each mouse input and the monotonic time in milliseconds.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/terminal.h"

namespace platform {

class TMouseTracker {
 public:
  static constexpr int kDoubleClickMs = 400;
  static constexpr int kAutoDelayMs = 400;   // from the press to the first MouseAuto
  static constexpr int kAutoRepeatMs = 100;  // between later ones

  // Notes a mouse input and returns it, a MouseDown marked as a double click when it repeats the
  // last press of the same buttons on the same cell in time. Other inputs pass unchanged.
  TInput Track(TInput input, std::uint64_t nowMs);

  // A MouseAuto at the last mouse cell when one is due, while a button is held.
  std::optional<TInput> Poll(std::uint64_t nowMs);

  // Milliseconds until the next MouseAuto is due, or -1 when no button is held.
  int MsUntilAuto(std::uint64_t nowMs) const;

 private:
  bool havePress_ = false;
  std::uint64_t pressMs_ = 0;
  std::uint8_t pressButtons_ = 0;
  int pressX_ = 0, pressY_ = 0;

  std::uint8_t held_ = 0;
  std::uint8_t shift_ = 0;
  int x_ = 0, y_ = 0;
  std::uint64_t nextAutoMs_ = 0;
};

}  // namespace platform
