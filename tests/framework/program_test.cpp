// The program: the idle step's broadcast of command-set changes, screen resizes, a screen too
// small, and the DOS shell.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core_screen.h"
#include "framework/menu_view.h"
#include "framework/status_line.h"
#include "framework/window.h"

namespace {

using core_test::AppAttr;
using core_test::CoreScreen;
using core_test::Repeat;

// Counts the broadcasts that announce a changed command set. It has empty bounds and listens to
// broadcasts alone, so it takes no part in drawing or input.
class TCounter : public TView {
 public:
  TCounter() : TView(TRect(0, 0, 0, 0)) { eventMask = evBroadcast; }
  void HandleEvent(TEvent& event) override {
    if (event.message.command == cmCommandSetChanged) ++count;
  }
  int count = 0;
};

using Program = CoreScreen;

TEST_F(Program, CommandSetChangesAreBroadcastOnceAtTheNextIdleStep) {
  TCounter* counter = TProgram::deskTop->Insert(std::make_unique<TCounter>());
  TView::DisableCommand(cmNew);
  TView::DisableCommand(cmOpen);
  // Nothing is sent from within DisableCommand. Both changes wait for the idle step and are
  // reported there by a single broadcast.
  EXPECT_EQ(counter->count, 0);
  Pump();
  EXPECT_EQ(counter->count, 1);
  TView::DisableCommand(cmNew);  // no change
  Pump();
  EXPECT_EQ(counter->count, 1);
  TCommandSet commands;
  TView::GetCommands(commands);
  EXPECT_FALSE(commands.Has(cmNew));
  // The set was read back with cmNew and cmOpen both off. Adding only cmNew makes it differ from
  // the current set, which causes the second broadcast and leaves cmOpen disabled.
  commands += cmNew;
  TView::SetCommands(commands);
  Pump();
  EXPECT_EQ(counter->count, 2);
  EXPECT_TRUE(TView::CommandEnabled(cmNew));
  EXPECT_FALSE(TView::CommandEnabled(cmOpen));
}

TEST_F(Program, AResizeLaysOutTheDesktopMenuBarAndStatusLineAgain) {
  TWindow* w = TProgram::deskTop->Insert(std::make_unique<TWindow>(TRect(0, 0, 40, 23), "", 0));
  // Without growth the window keeps its 40 columns, so the desktop pattern can be checked from
  // column 40 onwards after the resize.
  w->growMode = 0;
  terminal.InjectResize(100, 30);
  Pump();
  EXPECT_EQ(app.size, (TPoint{100, 30}));
  EXPECT_EQ(TProgram::deskTop->GetBounds(), TRect(0, 1, 100, 29));
  EXPECT_EQ(static_cast<TView*>(TProgram::statusLine)->GetBounds(), TRect(0, 29, 100, 30));
  EXPECT_EQ(static_cast<TView*>(TProgram::menuBar)->GetBounds(), TRect(0, 0, 100, 1));
  EXPECT_EQ(Row(28, 40, 60), std::string(60, '\xB1'));
  EXPECT_EQ(Row(29, 0, 14), "  Alt-X Exit  ");
  EXPECT_EQ(Attrs(0, 0, 100), Repeat(AppAttr(2), 100));
  terminal.InjectResize(80, 25);
  Pump();
  EXPECT_EQ(static_cast<TView*>(TProgram::statusLine)->origin.y, 24);
  EXPECT_EQ(Row(24, 0, 14), "  Alt-X Exit  ");
}

TEST_F(Program, WindowsGrowWithTheDesktopInProportion) {
  TWindow* left = TProgram::deskTop->Insert(std::make_unique<TWindow>(TRect(0, 0, 40, 23), "", 0));
  terminal.InjectResize(100, 30);
  Pump();
  // The desktop goes from 80 by 23 to 100 by 28. The right edge moves from 40 to 40 * 100 / 80 =
  // 50, and the bottom edge stays on the desktop's bottom.
  EXPECT_EQ(left->GetBounds(), TRect(0, 0, 50, 28));
}

TEST_F(Program, TileAndCascadeArrangeTheTileableWindows) {
  std::vector<TWindow*> windows;
  for (int i = 0; i < 3; ++i) {
    windows.push_back(TProgram::deskTop->Insert(std::make_unique<TWindow>(TRect(5, 5, 30, 15), "", 0)));
    windows.back()->options |= ofTileable;
  }
  app.PutEvent(TEvent::Command(cmTile));
  Pump();
  // Two columns and two rows; the front window first.
  EXPECT_EQ(windows[2]->GetBounds(), TRect(0, 0, 40, 11));
  EXPECT_EQ(windows[1]->GetBounds(), TRect(40, 0, 80, 11));
  // The 23 rows split into 11 and 12, and with three windows the fourth cell stays empty.
  EXPECT_EQ(windows[0]->GetBounds(), TRect(0, 11, 40, 23));
  app.PutEvent(TEvent::Command(cmCascade));
  Pump();
  EXPECT_EQ(windows[0]->GetBounds(), TRect(0, 0, 80, 23));
  // Each window further forward starts one cell more to the right and down, while all reach the
  // desktop's lower right corner.
  EXPECT_EQ(windows[2]->GetBounds(), TRect(2, 2, 80, 23));
}

TEST_F(Program, InsertWindowRefusesAWindowThatIsNotValid) {
  class TInvalid : public TWindow {
   public:
    TInvalid() : TWindow(TRect(0, 0, 20, 6), "", 0) {}
    // Fails only the cmValid check, which is enough for InsertWindow to return null.
    bool Valid(std::uint16_t command) override { return command != cmValid; }
  };
  EXPECT_EQ(app.InsertWindow(std::make_unique<TInvalid>()), nullptr);
  EXPECT_NE(app.InsertWindow(std::make_unique<TWindow>(TRect(0, 0, 20, 6), "", 0)), nullptr);
}

TEST_F(Program, TheShellGivesTheTerminalAwayAndTakesItBack) {
  // This program exits at once, so the shell command comes straight back. The variable is removed
  // again afterwards so that later tests do not inherit it.
  setenv("COMSPEC", "/bin/true", 1);
  app.PutEvent(TEvent::Command(cmDosShell));
  Pump();
  unsetenv("COMSPEC");
  EXPECT_EQ(terminal.SuspendCount(), 1);
  EXPECT_FALSE(terminal.Suspended());
  // The desktop pattern must be on the screen again once the terminal has been taken back.
  EXPECT_EQ(Row(5), std::string(80, '\xB1'));
}

TEST_F(Program, AShellThatCannotStartIsReportedInAMessageBox) {
  setenv("COMSPEC", "/nonexistent/shell", 1);
  std::string shown;
  // The box runs modally inside Pump, so its text must be read and its Enter key supplied from a
  // step that runs while it is open.
  app.steps.push_back([&] {
    app.Present();
    for (int y = 0; y < 25; ++y) shown += terminal.RowText(y) + "\n";
    terminal.InjectKey(kbEnter);
  });
  app.PutEvent(TEvent::Command(cmDosShell));
  Pump();
  unsetenv("COMSPEC");
  EXPECT_NE(shown.find("/nonexistent/shell"), std::string::npos) << shown;
  EXPECT_EQ(Row(12), std::string(80, '\xB1'));  // the box is gone again
}

}  // namespace
