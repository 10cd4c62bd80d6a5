// How long the program's GetEvent lets the terminal wait: not at all while there is work (queued
// events, polling workers), otherwise until about the next second of the clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "framework/application.h"
#include "framework/desktop.h"
#include "framework/dialog.h"
#include "platform/headless_terminal.h"

namespace {

// The headless terminal, noting the time-out of every wait.
class TRecordingTerminal : public platform::TTerminal {
 public:
  int Columns() const override { return screen.Columns(); }
  int Rows() const override { return screen.Rows(); }
  platform::TColorMode ColorMode() const override { return screen.ColorMode(); }
  bool Unicode() const override { return screen.Unicode(); }
  void Present(const std::vector<platform::TCell>& cells) override { screen.Present(cells); }
  void SetCursor(int x, int y, platform::TCursorShape shape) override { screen.SetCursor(x, y, shape); }
  void SetGlyphOverrides(const platform::TGlyphOverrides* overrides) override { screen.SetGlyphOverrides(overrides); }
  platform::TInput WaitInput(int timeoutMs) override {
    waits.push_back(timeoutMs);
    if (onWait) onWait(timeoutMs);
    return screen.WaitInput(timeoutMs);
  }
  void CopyToClipboard(std::string_view utf8) override { screen.CopyToClipboard(utf8); }
  void Suspend() override { screen.Suspend(); }
  void Resume() override { screen.Resume(); }
  void SetQuitState(platform::TQuitState state) override { screen.SetQuitState(state); }
  const platform::TClock& Clock() const override { return screen.Clock(); }

  platform::THeadlessTerminal screen;
  std::vector<int> waits;
  std::function<void(int)> onWait;
};

class TApp : public TApplication {
 public:
  explicit TApp(platform::TTerminal& terminal) : TApplication(terminal) { InitViews(); }
  void Idle() override {
    TApplication::Idle();
    if (queueAtIdle) {
      queueAtIdle = false;
      PutEvent(TEvent::Command(cmOK));
    }
  }
  bool queueAtIdle = false;
};

class EventWait : public testing::Test {
 protected:
  int LongestWait() const {
    int longest = 0;
    for (int w : terminal.waits) longest = std::max(longest, w);
    return longest;
  }
  TRecordingTerminal terminal;
  TApp app{terminal};
};

TEST_F(EventWait, WithNothingToDoTheLoopSleepsUntilTheClocksNextSecondAtMost) {
  TEvent event;
  app.GetEvent(event);
  EXPECT_EQ(event.what, evNothing);
  ASSERT_EQ(terminal.waits.size(), 2U);
  EXPECT_EQ(terminal.waits[0], 0);  // a look first, then the idle step, then the sleep
  EXPECT_GT(terminal.waits[1], 0);
  EXPECT_LE(terminal.waits[1], 1000);
}

TEST_F(EventWait, QueuedEventsAreNotDelayed) {
  app.PutEvent(TEvent::Command(cmOK));
  TEvent event;
  app.GetEvent(event);
  EXPECT_EQ(event.message.command, cmOK);
  EXPECT_TRUE(terminal.waits.empty());
  app.queueAtIdle = true;  // an event that the idle step queues comes without a sleep
  app.GetEvent(event);
  EXPECT_EQ(event.message.command, cmOK);
  EXPECT_EQ(LongestWait(), 0);
}

TEST_F(EventWait, PollingWorkersDoNotSleepButTheirModalDialogsDo) {
  {
    TPollEvents polling;
    TEvent event;
    app.GetEvent(event);
    EXPECT_EQ(LongestWait(), 0);
    // A dialog run from the worker waits for its keys as usual.
    TDialog dialog(TRect(0, 0, 30, 8), "Sure?");
    terminal.onWait = [&](int timeout) {
      if (timeout > 0) terminal.screen.InjectKey(kbEsc);
    };
    EXPECT_EQ(TProgram::deskTop->ExecView(&dialog), cmCancel);
    EXPECT_GT(LongestWait(), 0);
    terminal.onWait = nullptr;
    terminal.waits.clear();
    app.GetEvent(event);  // polling again after the dialog
    EXPECT_EQ(LongestWait(), 0);
  }
  TEvent event;
  app.GetEvent(event);
  EXPECT_GT(LongestWait(), 0);
}

}  // namespace
