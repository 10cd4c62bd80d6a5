// Focus: insertion order is focus order, SelectNext wraps and skips what cannot take the focus,
// validation can keep the focus, and the help context follows the focused view.
#include <gtest/gtest.h>

#include <memory>

#include "core_screen.h"
#include "framework/window.h"

namespace {

using core_test::CoreScreen;

// A selectable control that can refuse to let the focus go.
class TField : public TView {
 public:
  // One row high and ten columns wide. Without ofSelectable the field would be passed over like
  // the plain view that the fixture inserts.
  explicit TField(int y, std::uint16_t context = hcNoContext) : TView(TRect(2, y, 12, y + 1)) {
    options |= ofSelectable;
    helpCtx = context;
  }
  // Counts each question, whatever the command, and refuses only to release the focus; other
  // commands, such as closing, are agreed to.
  bool Valid(std::uint16_t command) override {
    ++asked;
    return command != cmReleasedFocus || letGo;
  }
  bool letGo = true;
  int asked = 0;
};

class Focus : public CoreScreen {
 protected:
  void SetUp() override {
    CoreScreen::SetUp();
    // Insert takes over the view and returns a plain pointer to it, so the fixture's pointers are
    // valid as long as their owner keeps the views.
    window = TProgram::deskTop->Insert(std::make_unique<TWindow>(TRect(0, 0, 40, 12), "Fields", 1));
    a = window->Insert(std::make_unique<TField>(1, 101));
    b = window->Insert(std::make_unique<TField>(2, 102));
    window->Insert(std::make_unique<TView>(TRect(2, 3, 12, 4)));  // not selectable
    // Inserted last, so c is current when each test starts. It has no help context of its own,
    // which the help test relies on.
    c = window->Insert(std::make_unique<TField>(4));
  }
  TWindow* window = nullptr;
  TField *a = nullptr, *b = nullptr, *c = nullptr;
};

TEST_F(Focus, TheLastSelectableViewInsertedIsCurrentAndFocusFollowsInsertionOrder) {
  EXPECT_EQ(window->Current(), c);
  EXPECT_TRUE(c->GetState(sfFocused));
  // false goes forward in insertion order, true goes back. From c, the last, forward wraps to a.
  window->SelectNext(false);
  EXPECT_EQ(window->Current(), a);  // wrapped to the first
  EXPECT_TRUE(a->GetState(sfFocused | sfSelected));
  EXPECT_FALSE(c->GetState(sfFocused));
  window->SelectNext(false);
  EXPECT_EQ(window->Current(), b);
  // Two steps back from b: to a, then round the end to c, passing over the plain view.
  window->SelectNext(true);
  window->SelectNext(true);
  EXPECT_EQ(window->Current(), c);
}

TEST_F(Focus, HiddenAndDisabledViewsAreSkipped) {
  b->Hide();
  a->Select();
  // Forward from a skips the hidden b and the plain view.
  window->SelectNext(false);
  EXPECT_EQ(window->Current(), c);
  b->Show();
  b->SetState(sfDisabled, true);
  // Back from c skips b again, now visible but disabled.
  window->SelectNext(true);
  EXPECT_EQ(window->Current(), a);
}

TEST_F(Focus, TabAndShiftTabMoveTheFocusInAWindow) {
  Key(kbTab);
  EXPECT_EQ(window->Current(), a);
  Key(kbTab);
  EXPECT_EQ(window->Current(), b);
  Key(kbShiftTab);
  Key(kbShiftTab);
  EXPECT_EQ(window->Current(), c);
}

TEST_F(Focus, AValidatedViewThatRefusesKeepsTheFocus) {
  // The field is asked before it loses the focus only with this option set. A refusal makes both
  // FocusNext and Focus return false and leaves the current view as it was.
  c->options |= ofValidate;
  c->letGo = false;
  EXPECT_FALSE(window->FocusNext(false));
  EXPECT_EQ(window->Current(), c);
  EXPECT_FALSE(a->Focus());
  EXPECT_EQ(window->Current(), c);
  c->letGo = true;
  EXPECT_TRUE(a->Focus());
  EXPECT_EQ(window->Current(), a);
  // Without ofValidate nobody asks.
  a->letGo = false;
  // a would now refuse if asked, so both the successful move and the unchanged count show that it
  // was not.
  const int asked = a->asked;
  EXPECT_TRUE(b->Focus());
  EXPECT_EQ(a->asked, asked);
}

TEST_F(Focus, FocusReachesAcrossWindows) {
  TWindow* other = TProgram::deskTop->Insert(std::make_unique<TWindow>(TRect(40, 0, 80, 12), "Other", 2));
  ASSERT_EQ(TProgram::deskTop->Current(), other);
  EXPECT_FALSE(b->GetState(sfFocused));
  // b was not even the current view of its own window, so Focus has to change the current view at
  // both levels, in the window and on the desktop.
  EXPECT_TRUE(b->Focus());
  EXPECT_EQ(TProgram::deskTop->Current(), window);
  EXPECT_TRUE(b->GetState(sfFocused));
  EXPECT_TRUE(window->GetState(sfActive));
  EXPECT_FALSE(other->GetState(sfActive));
}

TEST_F(Focus, HelpContextIsTheFocusedViewsOrItsOwners) {
  window->helpCtx = 100;
  // With nothing set on the focused view, the search goes on to its owner, the window, and finds
  // 100.
  EXPECT_EQ(app.CurrentHelpCtx(), 100);  // c has none
  a->Select();
  EXPECT_EQ(app.CurrentHelpCtx(), 101);
  b->Select();
  EXPECT_EQ(app.CurrentHelpCtx(), 102);
}

TEST_F(Focus, ReceivedAndReleasedFocusAreBroadcastToTheOwner) {
  class TListener : public TView {
   public:
    // The mask lets through broadcasts alone, so the handler need not check the kind of event. The
    // view is empty and not selectable, so inserting it leaves the focus on c.
    TListener() : TView(TRect(0, 0, 0, 0)) { eventMask = evBroadcast; }
    void HandleEvent(TEvent& event) override {
      if (event.message.command == cmReceivedFocus) received = event.message.infoPtr;
      if (event.message.command == cmReleasedFocus) released = event.message.infoPtr;
    }
    void* received = nullptr;
    void* released = nullptr;
  };
  auto* listener = window->Insert(std::make_unique<TListener>());
  a->Select();
  // The broadcasts carry the view concerned: c lets go and a receives.
  EXPECT_EQ(listener->released, c);
  EXPECT_EQ(listener->received, a);
}

TEST_F(Focus, TheCursorShowsWhereTheFocusedViewPutsItUnlessCovered) {
  c->ShowCursor();
  c->SetCursor(3, 0);
  Pump();
  EXPECT_EQ(terminal.CursorShape(), platform::TCursorShape::Normal);
  // Window column 0, field column 2 and cursor column 3 make 5. The row is 5 as well: the desktop
  // starts on screen row 1 and the field is on row 4 of the window.
  EXPECT_EQ(terminal.CursorX(), 0 + 2 + 3);
  EXPECT_EQ(terminal.CursorY(), 1 + 4);
  c->BlockCursor();
  Pump();
  EXPECT_EQ(terminal.CursorShape(), platform::TCursorShape::Block);
  a->Select();
  Pump();
  EXPECT_EQ(terminal.CursorShape(), platform::TCursorShape::Hidden);  // a shows none
  c->Select();
  // Covers columns 4 to 7 of c's row, and so the cursor at column 5. The cover is not selectable,
  // so c still has the focus and the cursor is hidden by the overlap alone.
  auto* cover = window->Insert(std::make_unique<TView>(TRect(4, 4, 8, 5)));
  Pump();
  EXPECT_EQ(terminal.CursorShape(), platform::TCursorShape::Hidden);
  // Removing the cover brings the cursor back with the block shape set earlier.
  window->Delete(cover);
  Pump();
  EXPECT_EQ(terminal.CursorShape(), platform::TCursorShape::Block);
}

}  // namespace
