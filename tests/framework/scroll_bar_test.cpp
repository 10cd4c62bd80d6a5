#include "framework/scroll_bar.h"

#include <gtest/gtest.h>

#include "control_screen.h"
#include "framework/button.h"

namespace {

using control_test::ControlScreen;

// Counts what a scroll bar tells its owner.
class TBarListener : public TView {
 public:
  TBarListener() : TView(TRect(0, 0, 0, 0)) { eventMask |= evBroadcast; }
  void HandleEvent(TEvent& event) override {
    if (event.what != evBroadcast) return;
    if (event.message.command == cmScrollBarChanged) ++changed;
    if (event.message.command == cmScrollBarClicked) ++clicked;
  }
  int changed = 0;
  int clicked = 0;
};

class ScrollBarScreen : public ControlScreen {
 protected:
  // A horizontal bar 20 cells long over 0 ... 10, taking the keys that the focused button leaves.
  ScrollBarScreen() {
    listener = Add(std::make_unique<TBarListener>());
    Add(std::make_unique<TButton>(TRect(26, 8, 36, 10), "O~K~", cmOK, bfNormal));
    bar = Add(std::make_unique<TScrollBar>(TRect(2, 2, 22, 3)));
    bar->options |= ofPostProcess;
    bar->SetParams(0, 0, 10, 5, 1);
    Pump();
    listener->changed = 0;
  }
  int ThumbColumn() {
    const std::string row = Text(*bar, 0);
    return static_cast<int>(row.find('\xFE'));
  }
  TBarListener* listener = nullptr;
  TScrollBar* bar = nullptr;
};

TEST_F(ScrollBarScreen, HorizontalBarShowsArrowsAtItsEndsAndTheThumbAtTheValue) {
  EXPECT_EQ(Text(*bar, 0), "\x11\xFE" + std::string(17, '\xB1') + "\x10");
  bar->SetValue(10);
  EXPECT_EQ(ThumbColumn(), 18);
  bar->SetValue(5);
  EXPECT_EQ(ThumbColumn(), 10);
}

TEST_F(ScrollBarScreen, SetParamsKeepsTheValueInRangeAndReportsOnlyValueChanges) {
  bar->SetParams(15, 0, 10, 5, 1);
  EXPECT_EQ(bar->Value(), 10);
  EXPECT_EQ(listener->changed, 1);
  bar->SetParams(10, 0, 20, 5, 1);  // range only
  EXPECT_EQ(listener->changed, 1);
  bar->SetParams(-3, 4, 2, 5, 1);  // a maximum below the minimum becomes the minimum
  EXPECT_EQ(bar->MinVal(), 4);
  EXPECT_EQ(bar->MaxVal(), 4);
  EXPECT_EQ(bar->Value(), 4);
  EXPECT_EQ(listener->changed, 2);
}

TEST_F(ScrollBarScreen, KeysStepPageAndJumpToTheEnds) {
  struct TStep {
    std::uint16_t key;
    int value;
  };
  for (const TStep step : {TStep{kbRight, 1}, TStep{kbCtrlRight, 6}, TStep{kbCtrlRight, 10}, TStep{kbLeft, 9},
                           TStep{kbHome, 0}, TStep{kbLeft, 0}, TStep{kbEnd, 10}}) {
    Key(step.key);
    EXPECT_EQ(bar->Value(), step.value) << platform::KeyName(step.key);
  }
  EXPECT_EQ(listener->clicked, 7);
  EXPECT_EQ(listener->changed, 6);  // not the Left that stayed at 0
}

TEST_F(ScrollBarScreen, ClicksOnArrowsAndPageAreasStep) {
  Click(*bar, 19, 0);  // right arrow
  EXPECT_EQ(bar->Value(), 1);
  Click(*bar, 15, 0);  // page area right of the thumb
  EXPECT_EQ(bar->Value(), 6);
  Click(*bar, 1, 0);  // page area left of the thumb
  EXPECT_EQ(bar->Value(), 1);
  Click(*bar, 0, 0);  // left arrow
  EXPECT_EQ(bar->Value(), 0);
  EXPECT_EQ(listener->clicked, 4);
}

}  // namespace
