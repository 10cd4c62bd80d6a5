// How a group hands events to its subviews: pre-process, focused and post-process phases for keys
// and commands, the view under the mouse for clicks, every view for broadcasts.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/group.h"

namespace {

// Notes every event it gets in a shared log, and clears the ones it is told to.
class TRecorder : public TView {
 public:
  TRecorder(const TRect& bounds, std::string name, std::vector<std::string>& log, std::uint16_t opts = 0)
      : TView(bounds), name_(std::move(name)), log_(log) {
    // Options are added to those TView sets. The broadcast bit has to be in the mask because the
    // group passes a view only the kinds of event its mask names.
    options |= opts;
    eventMask |= evBroadcast;
  }
  void HandleEvent(TEvent& event) override {
    // The base class goes first because it handles selection by mouse: a click that merely selects
    // the view comes back as evNothing and is not logged. Focus broadcasts are left out too, or a
    // change of selection during a test would add entries of its own.
    TView::HandleEvent(event);
    const bool focusNews = event.what == evBroadcast &&
                           (event.message.command == cmReceivedFocus || event.message.command == cmReleasedFocus);
    if (event.what == evNothing || focusNews) return;
    log_.push_back(name_);
    // Clearing comes after logging, so the view that ends the routing is still the last name in
    // the log.
    if (clears) ClearEvent(event);
  }
  bool clears = false;

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

class Routing : public testing::Test {
 protected:
  // The group has no owner to activate it, so its selected and focused states are set by hand
  // before the views go in. Later views lie in front of earlier ones. Only "focused" is
  // selectable, which makes it the current view; "plain" belongs to none of the three key phases.
  Routing() {
    group.SetState(sfSelected, true);
    group.SetState(sfFocused, true);
    plain = Add("plain", {0, 0, 5, 1}, 0);
    pre = Add("pre", {0, 1, 5, 2}, ofPreProcess);
    focused = Add("focused", {0, 2, 5, 3}, ofSelectable);
    post = Add("post", {0, 3, 5, 4}, ofPostProcess);
  }
  TRecorder* Add(const char* name, const TRect& r, std::uint16_t opts) {
    return group.Insert(std::make_unique<TRecorder>(r, name, log, opts));
  }
  // The event is taken by value, so a test can send the same one again even after a view has
  // cleared it. The log holds the names from this call alone.
  std::vector<std::string> Send(TEvent event) {
    log.clear();
    group.HandleEvent(event);
    return log;
  }

  // Declared before the group, so that it outlives the recorders, which keep a reference to it.
  std::vector<std::string> log;
  TGroup group{TRect(0, 0, 20, 10)};
  TRecorder *plain, *pre, *focused, *post;
};

TEST_F(Routing, KeysAndCommandsGoThroughTheThreePhases) {
  using V = std::vector<std::string>;
  ASSERT_EQ(group.Current(), focused);
  EXPECT_EQ(Send(TEvent::Key(kbEnter)), (V{"pre", "focused", "post"}));
  EXPECT_EQ(Send(TEvent::Command(cmOK)), (V{"pre", "focused", "post"}));
  focused->clears = true;
  EXPECT_EQ(Send(TEvent::Key(kbEnter)), (V{"pre", "focused"}));
  pre->clears = true;
  EXPECT_EQ(Send(TEvent::Key(kbEnter)), (V{"pre"}));
}

TEST_F(Routing, ADisabledViewGetsNoKeysButStillHearsBroadcasts) {
  using V = std::vector<std::string>;
  pre->SetState(sfDisabled, true);
  EXPECT_EQ(Send(TEvent::Key(kbEnter)), (V{"focused", "post"}));
  const auto heard = Send(TEvent::Broadcast(cmDefault));
  EXPECT_NE(std::find(heard.begin(), heard.end(), "pre"), heard.end());
}

TEST_F(Routing, BroadcastsReachEverySubviewFrontToBackUntilOneAnswers) {
  using V = std::vector<std::string>;
  EXPECT_EQ(Send(TEvent::Broadcast(cmDefault)), (V{"post", "focused", "pre", "plain"}));
  focused->clears = true;
  // Message goes straight to the group without Send, so the log must be emptied here. It returns
  // the view that cleared the event, or null when none did or there is no receiver.
  log.clear();
  EXPECT_EQ(Message(&group, evBroadcast, cmDefault, &group), focused);
  EXPECT_EQ(log, (V{"post", "focused"}));
  focused->clears = false;
  EXPECT_EQ(Message(&group, evBroadcast, cmDefault, &group), nullptr);
  EXPECT_EQ(Message(nullptr, evBroadcast, cmDefault, &group), nullptr);
}

TEST_F(Routing, TheEventMaskFiltersWhatAViewGets) {
  using V = std::vector<std::string>;
  // This replaces the whole mask, so commands no longer reach the view although it is still in the
  // post-process phase.
  post->eventMask = evKeyDown;
  EXPECT_EQ(Send(TEvent::Command(cmOK)), (V{"pre", "focused"}));
  EXPECT_EQ(Send(TEvent::Key(kbEnter)), (V{"pre", "focused", "post"}));
}

TEST_F(Routing, AClickGoesToTheFrontMostViewUnderTheMouse) {
  using V = std::vector<std::string>;
  // Inserted last, it lies in front and overlaps the other views from column 2 on. Point (1, 3) is
  // still only in "post", (3, 3) is in both, and (15, 8) is in no view.
  TRecorder* cover = Add("cover", {2, 0, 8, 4}, 0);
  TEvent click;
  click.what = evMouseDown;
  click.mouse.where = {1, 3};
  EXPECT_EQ(Send(click), (V{"post"}));
  click.mouse.where = {3, 3};
  EXPECT_EQ(Send(click), (V{"cover"}));
  cover->Hide();
  EXPECT_EQ(Send(click), (V{"post"}));
  click.mouse.where = {15, 8};
  EXPECT_EQ(Send(click), (V{}));
}

TEST_F(Routing, AClickOnASelectableViewSelectsItWithoutActingUnlessFirstClick) {
  using V = std::vector<std::string>;
  TRecorder* other = Add("other", {10, 0, 15, 1}, ofSelectable);
  // Fixes the starting point, whatever inserting a second selectable view did to the selection.
  focused->Select();
  TEvent click;
  click.what = evMouseDown;
  click.mouse.where = {11, 0};
  EXPECT_EQ(Send(click), (V{}));  // the click only selected it
  EXPECT_EQ(group.Current(), other);
  // With this option the selecting click is also passed on, so it both changes the current view
  // and appears in the log.
  focused->options |= ofFirstClick;
  click.mouse.where = {1, 2};
  EXPECT_EQ(Send(click), (V{"focused"}));
  EXPECT_EQ(group.Current(), focused);
}

}  // namespace
