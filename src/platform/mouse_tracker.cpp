/*
 * Keeps the latest mouse state seen by Track, from which Poll builds its repeats, so they follow a
 * drag to its current cell.
 */
#include "platform/mouse_tracker.h"

namespace platform {

TInput TMouseTracker::Track(TInput input, std::uint64_t nowMs) {
  switch (input.kind) {
    case TInputKind::MouseDown: {
      input.doubleClick = havePress_ && input.buttons == pressButtons_ && input.x == pressX_ && input.y == pressY_ &&
                          nowMs - pressMs_ <= kDoubleClickMs;
      // Recorded after a double click too, so a third quick press counts as another.
      havePress_ = true;
      pressMs_ = nowMs;
      pressButtons_ = input.buttons;
      pressX_ = input.x;
      pressY_ = input.y;
      nextAutoMs_ = nowMs + kAutoDelayMs;
      break;
    }
    case TInputKind::MouseUp:
    case TInputKind::MouseMove:
    case TInputKind::MouseWheel: break;
    // Leaves before the held state is overwritten, so a key does not disturb a running repeat.
    default: return input;
  }
  held_ = input.buttons;
  shift_ = input.shift;
  x_ = input.x;
  y_ = input.y;
  return input;
}

std::optional<TInput> TMouseTracker::Poll(std::uint64_t nowMs) {
  if (held_ == 0 || nowMs < nextAutoMs_) return std::nullopt;
  // Counted from now, so a late poll gives one event, not a burst.
  nextAutoMs_ = nowMs + kAutoRepeatMs;
  TInput input;
  input.kind = TInputKind::MouseAuto;
  input.buttons = held_;
  input.shift = shift_;
  input.x = x_;
  input.y = y_;
  return input;
}

int TMouseTracker::MsUntilAuto(std::uint64_t nowMs) const {
  if (held_ == 0) return -1;
  return nowMs >= nextAutoMs_ ? 0 : static_cast<int>(nextAutoMs_ - nowMs);
}

}  // namespace platform
