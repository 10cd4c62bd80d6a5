#include "framework/second_timer.h"

namespace {
// How much later than a search step a look may come and still count as a short interval.
constexpr std::uint64_t kSlackMs = 5;
}  // namespace

std::uint64_t TSecondTimer::NearestBoundary(std::uint64_t nowMs) const {
  return boundaryMs_ + 1000 * ((nowMs - boundaryMs_ + 500) / 1000);
}

int TSecondTimer::TimeoutMs(std::uint64_t nowMs, int wallSecond) {
  if (haveSecond_) {
    const bool changed = wallSecond != lastSecond_;
    const bool shortInterval = nowMs - lastLookMs_ <= kSearchMs + kSlackMs;
    if (changed) {
      if (!haveBoundary_ || shortInterval || NearestBoundary(nowMs) > nowMs) {
        haveBoundary_ = true;
        boundaryMs_ = nowMs;
      }
    } else if (haveBoundary_) {
      const std::uint64_t expected = NearestBoundary(nowMs);
      if (expected > lastLookMs_ && expected <= nowMs) boundaryMs_ = nowMs;  // it lies later
    }
  }
  haveSecond_ = true;
  lastSecond_ = wallSecond;
  lastLookMs_ = nowMs;
  if (!haveBoundary_) return kSearchMs;
  const int untilBoundary = static_cast<int>(1000 - (nowMs - boundaryMs_) % 1000);
  return untilBoundary > kLeadMs ? untilBoundary - kLeadMs : kSearchMs;
}
