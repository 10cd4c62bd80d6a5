/*
 * Passes mouse events with explicit times through the tracker, which marks double clicks and makes
 * repeats while a button is held. Track takes each event and remembers the press and the last
 * cell; Poll gives a repeat once it is due, and MsUntilAuto tells how long that will take, or -1
 * with no button held.
 */
#include "platform/mouse_tracker.h"

#include <gtest/gtest.h>

#include "test_inputs.h"

namespace platform {
namespace {

constexpr auto kDown = TInputKind::MouseDown;
constexpr auto kUp = TInputKind::MouseUp;

struct TClickCase {
  const char* name;
  int secondX;
  std::uint8_t secondButtons;
  std::uint64_t gapMs;  // from the first press to the second
  bool doubleClick;
};

class DoubleClickTable : public testing::TestWithParam<TClickCase> {};

TEST_P(DoubleClickTable, MarksOnlyAQuickRepeatOnTheSameCell) {
  const TClickCase& c = GetParam();
  TMouseTracker tracker;
  // The gap runs from press to press; the release at 1050 does not restart it.
  EXPECT_FALSE(tracker.Track(Mouse(kDown, 5, 5, mbLeftButton), 1000).doubleClick);
  tracker.Track(Mouse(kUp, 5, 5, 0), 1050);
  const TInput second = tracker.Track(Mouse(kDown, c.secondX, 5, c.secondButtons), 1000 + c.gapMs);
  EXPECT_EQ(second.doubleClick, c.doubleClick);
}

// The limit itself still counts as a double click, and one millisecond more does not.
INSTANTIATE_TEST_SUITE_P(
    Clicks, DoubleClickTable,
    testing::Values(TClickCase{"quick", 5, mbLeftButton, 200, true},
                    TClickCase{"at_the_limit", 5, mbLeftButton, TMouseTracker::kDoubleClickMs, true},
                    TClickCase{"too_slow", 5, mbLeftButton, TMouseTracker::kDoubleClickMs + 1, false},
                    TClickCase{"other_cell", 6, mbLeftButton, 200, false},
                    TClickCase{"other_button", 5, mbRightButton, 200, false}),
    [](const testing::TestParamInfo<TClickCase>& param) { return std::string(param.param.name); });

TEST(MouseTracker, OtherInputsPassUnchanged) {
  TMouseTracker tracker;
  EXPECT_EQ(tracker.Track(Key(kbF1), 0), Key(kbF1));
  EXPECT_EQ(tracker.MsUntilAuto(0), -1);
}

TEST(MouseTracker, RepeatsWhileHeldAtTheLastCell) {
  TMouseTracker tracker;
  tracker.Track(Mouse(kDown, 3, 4, mbLeftButton), 1000);
  EXPECT_EQ(tracker.MsUntilAuto(1000), TMouseTracker::kAutoDelayMs);
  // The first repeat is due at 1000 + 400, so 1399 is one millisecond early.
  EXPECT_FALSE(tracker.Poll(1399));
  EXPECT_EQ(tracker.MsUntilAuto(1399), 1);

  EXPECT_EQ(tracker.Poll(1400), Mouse(TInputKind::MouseAuto, 3, 4, mbLeftButton));
  EXPECT_FALSE(tracker.Poll(1450));
  EXPECT_EQ(tracker.MsUntilAuto(1450), 50);

  // A move changes the cell the repeats report but not their timing: the next is still due at
  // 1500.
  tracker.Track(Mouse(TInputKind::MouseMove, 7, 4, mbLeftButton), 1460);
  EXPECT_EQ(tracker.Poll(1500), Mouse(TInputKind::MouseAuto, 7, 4, mbLeftButton));

  tracker.Track(Mouse(kUp, 7, 4, 0), 1550);
  EXPECT_FALSE(tracker.Poll(5000));
  EXPECT_EQ(tracker.MsUntilAuto(5000), -1);
}

TEST(MouseTracker, ALatePollDoesNotBurst) {
  TMouseTracker tracker;
  tracker.Track(Mouse(kDown, 0, 0, mbLeftButton), 0);
  EXPECT_TRUE(tracker.Poll(2000));
  // Some seventeen repeats would have fallen due in two seconds, but one is given and the next is
  // counted from this poll.
  EXPECT_FALSE(tracker.Poll(2000));
  EXPECT_EQ(tracker.MsUntilAuto(2000), TMouseTracker::kAutoRepeatMs);
}

}  // namespace
}  // namespace platform
