// Windows on the desktop: closing by the icon, moving by mouse and keyboard, zooming, choosing by
// number, cycling, and the window commands that follow the selected window.
#include <gtest/gtest.h>

#include <memory>

#include "core_screen.h"
#include "framework/window.h"

namespace {

using core_test::CoreScreen;

// A window that tells when it is destroyed and can refuse to close.
class TTestWindow : public TWindow {
 public:
  TTestWindow(const TRect& r, short aNumber, std::shared_ptr<bool> destroyed)
      : TWindow(r, "Test", aNumber), destroyed_(std::move(destroyed)) {}
  ~TTestWindow() override { *destroyed_ = true; }
  bool Valid(std::uint16_t command) override { return command != cmClose || mayClose; }
  bool mayClose = true;

 private:
  std::shared_ptr<bool> destroyed_;
};

// The flag outlives the window, which the application may destroy after the test's body.
class TFlag {
 public:
  operator bool() const { return *flag_; }  // NOLINT: reads like the bool it holds
  std::shared_ptr<bool> flag_ = std::make_shared<bool>(false);
};

class Windows : public CoreScreen {
 protected:
  TTestWindow* Add(const TRect& r, short number, TFlag& destroyed) {
    return TProgram::deskTop->Insert(std::make_unique<TTestWindow>(r, number, destroyed.flag_));
  }
};

TEST_F(Windows, TheCloseIconClosesAndDestroysTheWindowWhenItAgrees) {
  TFlag destroyed;
  TTestWindow* w = Add({10, 2, 40, 10}, 1, destroyed);
  w->mayClose = false;
  Click(10 + 3, 2 + 1);  // the ■ of [■]
  EXPECT_FALSE(destroyed);
  w->mayClose = true;
  Click(10 + 3, 2 + 1);
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(Row(3, 10, 30), std::string(30, '\xB1'));
}

TEST_F(Windows, ReleasingTheMouseAwayFromTheCloseIconDoesNotClose) {
  TFlag destroyed;
  Add({10, 2, 40, 10}, 1, destroyed);
  Drag({13, 3}, {20, 6});
  EXPECT_FALSE(destroyed);
}

TEST_F(Windows, DraggingTheTopLineMovesTheWindowWithTheMouse) {
  TFlag destroyed;
  TTestWindow* w = Add({10, 2, 40, 10}, 1, destroyed);
  Drag({20, 3}, {25, 8});
  EXPECT_EQ(w->origin, (TPoint{15, 7}));
  EXPECT_EQ(w->size, (TPoint{30, 8}));
  EXPECT_FALSE(w->GetState(sfDragging));
  // Not above the desktop's top, and at least a cell of it stays inside.
  Drag({16, 8}, {16, 0});
  EXPECT_EQ(w->origin.y, 0);
  Drag({16, 1}, {79, 1});
  EXPECT_EQ(w->origin.x, 78);
}

TEST_F(Windows, TheSizeCornerSizesTheWindowWithinItsLimits) {
  TFlag destroyed;
  TTestWindow* w = Add({10, 2, 40, 10}, 1, destroyed);
  Drag({39, 10}, {49, 12});
  EXPECT_EQ(w->size, (TPoint{40, 10}));
  Drag({49, 12}, {11, 4});
  EXPECT_EQ(w->size, kMinWindowSize);
}

TEST_F(Windows, CtrlF5MovesTheWindowByKeyboardAndEscPutsItBack) {
  TFlag destroyed;
  TTestWindow* w = Add({10, 2, 40, 10}, 1, destroyed);
  for (std::uint16_t key : {kbCtrlF5, kbRight, kbRight, kbRight, kbDown, kbEnter}) terminal.InjectKey(key);
  Pump();
  EXPECT_EQ(w->origin, (TPoint{13, 3}));
  for (std::uint16_t key : {kbCtrlF5, kbLeft, kbLeft, kbUp}) terminal.InjectKey(key);
  terminal.InjectKey(kbRight, kbShift);  // Shift sizes
  terminal.InjectKey(kbEsc);
  Pump();
  EXPECT_EQ(w->GetBounds(), TRect(13, 3, 43, 11));
  for (std::uint16_t key : {kbCtrlF5, kbCtrlRight}) terminal.InjectKey(key);
  terminal.InjectKey(kbDown, kbShift);
  terminal.InjectKey(kbEnter);
  Pump();
  EXPECT_EQ(w->GetBounds(), TRect(21, 3, 51, 12));
  EXPECT_EQ(Row(4, 21, 1), "\xC9");
}

TEST_F(Windows, AltDigitSelectsTheWindowWithThatNumber) {
  TFlag d1, d2, d3;
  TTestWindow* one = Add({0, 0, 30, 10}, 1, d1);
  TTestWindow* two = Add({5, 2, 35, 12}, 2, d2);
  Add({10, 4, 40, 14}, 3, d3);
  Key(kbAlt2);
  EXPECT_EQ(TProgram::deskTop->Current(), two);
  EXPECT_EQ(TProgram::deskTop->At(TProgram::deskTop->Count() - 1), two);  // in front
  EXPECT_EQ(Row(3, 5, 1), "\xC9");
  Key(kbAlt1);
  EXPECT_EQ(TProgram::deskTop->Current(), one);
  Key(kbAlt7);  // no such window: nothing changes
  EXPECT_EQ(TProgram::deskTop->Current(), one);
}

TEST_F(Windows, NextAndPreviousCycleThroughTheWindows) {
  TFlag d1, d2, d3;
  TTestWindow* one = Add({0, 0, 30, 10}, 1, d1);
  TTestWindow* two = Add({5, 2, 35, 12}, 2, d2);
  TTestWindow* three = Add({10, 4, 40, 14}, 3, d3);
  Key(kbF6);  // cmNext in the program's status line
  EXPECT_EQ(TProgram::deskTop->Current(), one);
  Key(kbF6);
  EXPECT_EQ(TProgram::deskTop->Current(), two);
  app.PutEvent(TEvent::Command(cmPrev));
  Pump();
  EXPECT_EQ(TProgram::deskTop->Current(), one);
  EXPECT_EQ(TProgram::deskTop->At(1), two);  // sent to the back, just before the background
  (void)three;
}

TEST_F(Windows, ZoomFillsTheDesktopAndZoomAgainRestores) {
  TFlag destroyed;
  TTestWindow* w = Add({10, 2, 40, 10}, 1, destroyed);
  Key(kbF5);
  EXPECT_EQ(w->GetBounds(), TRect(0, 0, 80, 23));
  EXPECT_EQ(Row(1, 75, 5), "[\x12]\xCD\xBB");
  Key(kbF5);
  EXPECT_EQ(w->GetBounds(), TRect(10, 2, 40, 10));
}

TEST_F(Windows, WindowCommandsFollowTheSelectedWindowsFlags) {
  EXPECT_FALSE(TView::CommandEnabled(cmClose));
  EXPECT_FALSE(TView::CommandEnabled(cmNext));
  TFlag d1, d2;
  TTestWindow* plain = Add({0, 0, 30, 10}, 1, d1);
  EXPECT_TRUE(TView::CommandEnabled(cmClose));
  EXPECT_TRUE(TView::CommandEnabled(cmZoom));
  TTestWindow* fixed = Add({40, 0, 70, 10}, 2, d2);
  fixed->flags = wfMove;
  plain->Select();
  fixed->Select();
  EXPECT_FALSE(TView::CommandEnabled(cmClose));
  EXPECT_FALSE(TView::CommandEnabled(cmZoom));
  EXPECT_TRUE(TView::CommandEnabled(cmResize));
  Key(kbAltF3);  // cmClose is disabled: the status line does not post it
  EXPECT_FALSE(d2);
  plain->Select();
  Key(kbAltF3);
  EXPECT_TRUE(d1);
}

TEST_F(Windows, ACloseCommandForAnotherWindowIsLeftAlone) {
  TFlag d1, d2;
  TTestWindow* one = Add({0, 0, 30, 10}, 1, d1);
  Add({40, 0, 70, 10}, 2, d2);
  app.PutEvent(TEvent::Command(cmClose, one));  // addressed to window 1, which is not focused
  Pump();
  EXPECT_FALSE(d1);
  EXPECT_FALSE(d2);
}

}  // namespace
