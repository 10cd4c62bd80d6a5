// How long the idle event loop may sleep: until just after the wall clock's next second, so that
// a clock on the screen changes with the second and the loop wakes about once a second.
//
// The wall clock only tells whole seconds, so the timer learns where the second boundary lies on
// the monotonic clock by watching when the second changes: until it knows, it wakes every
// kSearchMs; once it knows, it wakes kLeadMs before the expected boundary and then kSearchMs
// later. A change seen shortly after the previous look fixes the boundary; a change seen before
// the expected boundary, or an expected boundary that passed without one, moves the estimate to
// the time of that look, so the estimate stays within about kSearchMs of the truth.
#pragma once

#include <cstdint>

class TSecondTimer {
 public:
  static constexpr int kSearchMs = 25;
  static constexpr int kLeadMs = 20;

  // The time to wait, given the monotonic time and the wall clock's second now.
  int TimeoutMs(std::uint64_t nowMs, int wallSecond);

 private:
  bool haveSecond_ = false;
  int lastSecond_ = 0;
  std::uint64_t lastLookMs_ = 0;
  bool haveBoundary_ = false;
  std::uint64_t boundaryMs_ = 0;  // a monotonic time at which the wall second changed

  // The estimated boundary nearest to nowMs.
  std::uint64_t NearestBoundary(std::uint64_t nowMs) const;
};
