// The idle wait: wake just after each second of the wall clock, about twice a second at most.
#include "framework/second_timer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// The wall clock's second at a monotonic time, for a clock whose seconds change `phaseMs` after
// each monotonic multiple of 1000.
int WallSecond(std::uint64_t ms, std::uint64_t phaseMs) {
  return static_cast<int>(((ms + 1000 - phaseMs) / 1000) % 60);
}

TEST(SecondTimer, WakesShortlyAfterEverySecondAndRarelyInBetween) {
  for (std::uint64_t phase : {0ULL, 137ULL, 500ULL, 999ULL}) {
    TSecondTimer timer;
    std::uint64_t now = 5000 + 3;
    int lastSecond = WallSecond(now, phase);
    int wakes = 0;
    std::vector<std::uint64_t> lateness;
    while (now < 65000) {
      now += static_cast<std::uint64_t>(timer.TimeoutMs(now, WallSecond(now, phase)));
      ++wakes;
      const int second = WallSecond(now, phase);
      if (second != lastSecond) {
        lastSecond = second;
        lateness.push_back((now + 1000 - phase) % 1000);  // how long after the change we woke
      }
    }
    ASSERT_GE(lateness.size(), 59U) << phase;
    // Once it has found the boundary (within the first two seconds) it is never far behind.
    for (std::size_t i = 2; i < lateness.size(); ++i) EXPECT_LE(lateness[i], 30U) << phase << " second " << i;
    EXPECT_LE(wakes, 2 * 60 + 45) << phase;
  }
}

TEST(SecondTimer, AWakeForInputDoesNotLoseTheBoundary) {
  TSecondTimer timer;
  const std::uint64_t phase = 300;
  std::uint64_t now = 10000;
  for (int i = 0; i < 200; ++i) now += static_cast<std::uint64_t>(timer.TimeoutMs(now, WallSecond(now, phase)));
  // A key arrives mid-second and another just after a boundary.
  now = (now / 1000) * 1000 + 700;
  timer.TimeoutMs(now, WallSecond(now, phase));
  now += 650;  // 1350: past the boundary at 1300
  const int timeout = timer.TimeoutMs(now, WallSecond(now, phase));
  EXPECT_GT(timeout, 500);  // sleeps to shortly before the next boundary
  EXPECT_LE(timeout, 1000);
}

TEST(SecondTimer, NeverWaitsForeverNorNotAtAll) {
  TSecondTimer timer;
  for (std::uint64_t now = 0; now < 3000; now += 7) {
    const int t = timer.TimeoutMs(now, static_cast<int>(now / 1000));
    EXPECT_GT(t, 0);
    EXPECT_LE(t, 1000);
  }
}

}  // namespace
