/*
 * Checks the box that shows a worker's progress and lets the user cancel it, first by itself and
 * then around real saving and loading of a game. RunWithProgress calls the worker while the box is
 * open, so much of the checking is done inside the worker. SetPercent also lets events through,
 * and with them the steps queued beforehand, which click, type and read the screen. Cancelling is
 * reported through a flag, and the worker's loop has to look at it to stop early.
 */
#include "forms/progress_form.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "chess/position.h"
#include "form_screen.h"
#include "framework/button.h"
#include "framework/static_text.h"
#include "game/game_file.h"
#include "game/game_record.h"

namespace {

using form_test::Attrs;
using form_test::FormScreen;

constexpr std::uint16_t hcSaveGame = 20019;

// The attribute of a dialog colour in the standard palette (a form window's colours 1 to 32).
std::uint8_t DialogAttr(int color) { return form_test::TestPalette()[static_cast<std::size_t>(31 + color - 1)]; }

class ProgressScreen : public FormScreen {
 protected:
  // The box the worker runs under: the desktop's current window.
  static TProgressForm& Box() { return *dynamic_cast<TProgressForm*>(TProgram::deskTop->Current()); }

  // Row `y` of the box's bar, as text and as attributes.
  std::string BarText(int y) { return Text(Box(), 5 + y).substr(4, 42); }
  // The bar lies in columns 4 to 45 of the box's rows 5 to 7, so `y` is 0 for the numbers, 1 for
  // the scale and 2 for the filled row.
  std::string BarAttrs(int y) { return Attributes(Box(), 5 + y).substr(4, 42); }
  // The text of progress line 1, 2 or 3 (42 columns from column 3).
  std::string Line(int n) { return Text(Box(), n).substr(3, 42); }

  // Clicks the box's Cancel button at the next idle moment.
  void ClickCancelSoon() {
    app.steps.push_back([this] {
      TButton* cancel = nullptr;
      // Looks for the button by type, so its index in the box does not matter; if there were
      // several, the last would be taken.
      for (int i = 0; i < Box().Count(); ++i)
        if (auto* button = dynamic_cast<TButton*>(Box().At(i))) cancel = button;
      ASSERT_NE(cancel, nullptr);
      // The click is injected at the terminal, so a point inside the button has to be turned into
      // screen coordinates first.
      const TPoint at = cancel->MakeGlobal({3, 0});
      terminal.ManualClock().Advance(1000);
      terminal.InjectClick(at.x, at.y);
    });
  }
};

std::string Padded(std::string text, std::size_t width = 42) {
  // resize works both ways: a text longer than `width` is cut.
  text.resize(width, ' ');
  return text;
}

// The bar's row of cells at `percent`: 41 cells of which percent x 41 div 100 are shaded.
std::string BarFor(int percent) {
  // The division drops the fraction: 1 percent gives 0 cells, 50 gives 20 and 99 gives 40, so all
  // 41 are filled only at 100. `percent` has to lie within 0 to 100, since the unsigned arithmetic
  // would wrap for values well outside it.
  const auto filled = static_cast<std::size_t>(percent * 41 / 100);
  return std::string(filled, '\xB1') + std::string(42 - filled, ' ');
}

TEST_F(ProgressScreen, BoxHasItsTitleBarAndCancelButtonAndTheHelpContextWhileTheWorkerRuns) {
  // Any value other than hcSaveGame will do; it shows that the old context is put back when the
  // box closes.
  app.helpCtx = 7;
  bool ran = false;
  ASSERT_TRUE(RunWithProgress(
      [&](TProgressForm& form) {
        ran = true;
        EXPECT_EQ(&form, &Box());
        EXPECT_EQ(form.GetBounds(), TRect(15, 5, 65, 17));  // 50 x 12, centred on the 80 x 23 desktop
        EXPECT_EQ(form.flags, wfMove);
        EXPECT_EQ(form.eventMask, evMouseDown | evCommand);
        EXPECT_EQ(app.helpCtx, hcSaveGame);
        EXPECT_EQ(app.CurrentHelpCtx(), hcSaveGame);
        EXPECT_NE(Text(form, 0).find(" Saving Game "), std::string::npos) << Text(form, 0);
        EXPECT_EQ(form.Bar()->GetBounds(), TRect(4, 5, 46, 8));  // centred across the box
        EXPECT_EQ(Text(form, 9).substr(19, 12), "   Cancel  \xDC");
        EXPECT_EQ(form.Percent(), 0);
        EXPECT_FALSE(form.Cancelled());
        for (int n = 1; n <= 3; ++n) EXPECT_EQ(form.LineView(n), nullptr);
      },
      "Saving Game", hcSaveGame));
  EXPECT_TRUE(ran);
  EXPECT_EQ(TProgram::deskTop->Current(), nullptr);  // the box is gone
  EXPECT_EQ(app.helpCtx, 7);
}

// A plain TEST without the screen fixture, so there is no desktop to put the box on. The false
// result is the caller's only sign that its work was not done.
TEST(RunWithProgress, WithoutADesktopTheWorkerIsNotCalled) {
  bool ran = false;
  EXPECT_FALSE(RunWithProgress([&](TProgressForm&) { ran = true; }, "Saving Game", 0));
  EXPECT_FALSE(ran);
}

TEST_F(ProgressScreen, ScaleRowsAndTheBarFilledByPercent) {
  struct TCase {
    int percent;
    std::uint16_t shown;
    int filled;
  };
  // The cases go down as well as up, so the bar has to clear cells it filled before. Values out of
  // range are clamped, 150 to 100 and -5 to 0.
  const TCase cases[] = {{150, 100, 41}, {100, 100, 41}, {50, 50, 20}, {1, 1, 0}, {0, 0, 0}, {-5, 0, 0}, {99, 99, 40}};
  RunWithProgress(
      [&](TProgressForm& form) {
        EXPECT_EQ(BarText(0), "0                  50                  100");
        // Ten steps of four columns each, from 0 in column 0 to 100 in column 40, which matches
        // the bar's 41 cells. Column 41 stays blank.
        EXPECT_EQ(BarText(1),
                  "\xC3\xC4\xC4\xC4\xC1\xC4\xC4\xC4\xC1\xC4\xC4\xC4\xC1\xC4\xC4\xC4\xC1\xC4\xC4\xC4\xC5"
                  "\xC4\xC4\xC4\xC1\xC4\xC4\xC4\xC1\xC4\xC4\xC4\xC1\xC4\xC4\xC4\xC1\xC4\xC4\xC4\xB4 ");
        EXPECT_EQ(BarAttrs(0), Attrs(DialogAttr(1), 42));
        EXPECT_EQ(BarAttrs(1), Attrs(DialogAttr(1), 42));
        for (const TCase& c : cases) {
          SCOPED_TRACE(c.percent);
          form.SetPercent(c.percent);
          EXPECT_EQ(form.Percent(), c.shown);
          const auto n = static_cast<std::size_t>(c.filled);
          EXPECT_EQ(BarText(2), std::string(n, '\xB1') + std::string(42 - n, ' '));
          // The filled and the empty part in colour 19, the last column in the scale's colour.
          EXPECT_EQ(BarAttrs(2), Attrs(DialogAttr(19), 41) + Attrs(DialogAttr(1), 1));
        }
      },
      "Saving Game", 0);
}

TEST_F(ProgressScreen, LinesShowFortyTwoColumnsAndAreReplaced) {
  RunWithProgress(
      [&](TProgressForm& form) {
        form.SetLine(1, "Saving Game Information...");
        // On the terminal at once, before the worker lets any event through.
        EXPECT_EQ(terminal.RowText(1 + 5 + 1).substr(15 + 3, 26), "Saving Game Information...");
        form.SetLine(3, "Saving Moves Played...");
        form.SetLine(1, "Saving Game Information...Done.");
        // Eight characters too long, so it is cut at 42 and does not run into the frame.
        form.SetLine(2, std::string(50, 'x'));
        // Line numbers outside 1 to 3 are ignored; the checks below find row 4 still blank and no
        // more than three text views.
        form.SetLine(0, "nowhere");
        form.SetLine(4, "nowhere");
        EXPECT_EQ(Line(1), Padded("Saving Game Information...Done."));
        EXPECT_EQ(Line(2), std::string(42, 'x'));
        EXPECT_EQ(Line(3), Padded("Saving Moves Played..."));
        EXPECT_EQ(Text(form, 4), Text(form, 4).substr(0, 1) + std::string(48, ' ') + Text(form, 4).substr(49));
        int texts = 0;
        for (int i = 0; i < form.Count(); ++i) texts += dynamic_cast<TStaticText*>(form.At(i)) != nullptr;
        EXPECT_EQ(texts, 3);  // one view per line, the old ones gone
        for (int n = 1; n <= 3; ++n) EXPECT_EQ(form.LineView(n)->GetBounds(), TRect(3, n, 45, n + 1)) << n;
      },
      "Saving Game", 0);
}

// Every case clicks Cancel and then answers the confirmation differently. Esc there means resume,
// while Enter takes the focused Cancel.
TEST_F(ProgressScreen, CancelIsConfirmedAndResumeGoesOn) {
  struct TCase {
    const char* what;
    form_test::Keys answer;
    bool cancelled;
  };
  const TCase cases[] = {
      {"Resume", {kbAltR}, false},
      {"Esc resumes", {kbEsc}, false},
      {"Cancel", {kbAltC}, true},
      {"Enter on the focused Cancel", {kbEnter}, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> dialog;
    ClickCancelSoon();
    // Steps run in the order they were queued, so the click has to come first; this one then finds
    // the confirmation open. Capturing locals by reference works because the step runs inside
    // RunWithProgress, before they go out of scope.
    app.steps.push_back([&, this] {
      // The confirmation: 42 x 8, centred on the desktop, over the box.
      app.Present();
      // The dialog's top is desktop row (23 - 8) / 2 = 7, one lower on the screen, and its left
      // edge is (80 - 42) / 2 = 19.
      for (int y = 0; y < 8; ++y) dialog.push_back(terminal.RowText(1 + 7 + y).substr(19, 42));
      Inject(c.answer);
    });
    int steps = 0;
    bool cancelled = false;
    RunWithProgress(
        [&](TProgressForm& form) {
          // The step count goes up before Cancelled() is asked again: 0 and 10 are set, the flag
          // is then found, and `steps` ends at 2. Without a cancel, 0 to 100 by tens makes 11.
          for (int p = 0; p <= 100 && !form.Cancelled(); p += 10, ++steps) form.SetPercent(p);
          cancelled = form.Cancelled();
        },
        "Loading Game", 0);
    EXPECT_EQ(cancelled, c.cancelled);
    // The click is seen at the second SetPercent and confirmed there.
    EXPECT_EQ(steps, c.cancelled ? 2 : 11);
    ASSERT_EQ(dialog.size(), 8u);
    EXPECT_EQ(dialog[2].substr(4, 34), "Verify CANCEL or choose to RESUME.");
    EXPECT_EQ(dialog[5].substr(6, 30), "  Cancel  \xDC" + std::string(8, ' ') + "  Resume  \xDC");
  }
}

// Esc has two senses: in the progress box it asks to cancel, but in the confirmation it resumes.
// The answer here is therefore Enter.
TEST_F(ProgressScreen, EscAsksToCancelAsTheButtonDoes) {
  std::string asked;
  app.steps.push_back([this] { terminal.InjectKey(kbEsc); });
  app.steps.push_back([&, this] {
    app.Present();
    // The whole screen is joined into one string, so this test does not depend on where the
    // confirmation stands.
    for (int y = 0; y < 25; ++y) asked += terminal.RowText(y);
    terminal.InjectKey(kbEnter);  // the focused Cancel
  });
  bool cancelled = false;
  RunWithProgress(
      [&](TProgressForm& form) {
        for (int p = 0; p <= 100 && !form.Cancelled(); p += 10) form.SetPercent(p);
        cancelled = form.Cancelled();
      },
      "Loading Game", 0);
  EXPECT_NE(asked.find("Verify CANCEL or choose to RESUME."), std::string::npos);
  EXPECT_TRUE(cancelled);
}

TEST_F(ProgressScreen, OnlyTheBoxSeesEventsWhileTheWorkerRuns) {
  // Alt-X and F10 are typed ahead of Alt-C, so they would have taken effect first had anything but
  // the box seen them.
  app.steps.push_back([this] { Inject({kbAltX, kbF10, kbAltC}); });
  app.steps.push_back([this] {
    // Alt-C, the Cancel button's hot letter, asked for confirmation; Alt-X and F10 did nothing.
    app.Present();
    // Screen row 10 is the desktop's offset 1, the dialog's top 7 and its text row 2.
    EXPECT_NE(terminal.RowText(10).find("Verify CANCEL or choose to RESUME."), std::string::npos);
    Inject({kbAltR});
  });
  // Starts as true, so the check after the run passes only if the worker ran and found no cancel.
  bool cancelled = true;
  RunWithProgress(
      [&](TProgressForm& form) {
        for (int p = 0; p <= 100; p += 25) form.SetPercent(p);
        cancelled = form.Cancelled();
      },
      "Saving Game", 0);
  EXPECT_FALSE(cancelled);
  // An empty queue proves that the second step, with its check of the confirmation, was really
  // taken.
  EXPECT_TRUE(app.steps.empty());
  EXPECT_TRUE(app.commands.empty());
}

// Adds a scratch directory for tests that write real game files; it is deleted with its contents
// after each test.
class ProgressGameFile : public ProgressScreen {
 protected:
  void SetUp() override {
    // The process id keeps test programs that run at the same time out of each other's files.
    dir = std::filesystem::temp_directory_path() / ("vm_progress_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    std::filesystem::remove_all(dir);
    // Overriding replaces the base version, so it has to be called explicitly.
    ProgressScreen::TearDown();
  }
  std::filesystem::path dir;
};

TEST_F(ProgressGameFile, GameSavedAndLoadedUnderTheProgressBox) {
  TGameRecord game((dir / "GAME.VM5").string(), StartPosition());
  for (const char* move : {"e2e4", "e7e5", "g1f3", "b8c6", "f1b5", "a7a6"}) {
    TStoredMove m;
    m.Text = move;
    ASSERT_TRUE(game.PlayMove(m)) << move;
  }

  // While the moves are written: the first two lines done, the third under way, the bar partly filled.
  std::vector<std::string> during;
  int percentDuring = -1;
  // Runs once, at an idle moment within the save. The checks below expect that moment to fall
  // while the moves are being written, and compare the bar with the percentage read at the same
  // time.
  app.steps.push_back([&, this] {
    during = {Line(1), Line(2), Line(3), BarText(2)};
    percentDuring = Box().Percent();
  });
  TFileResult saved;
  std::vector<std::string> after;
  RunWithProgress(
      [&](TProgressForm& form) {
        // The result is carried out and asserted later, because a failed ASSERT in here would
        // leave only the lambda and not the test.
        saved = SaveGame(game, form);
        // Read while still inside the worker: these helpers find the box through the desktop, and
        // it is gone once RunWithProgress returns.
        after = {Line(1), Line(2), Line(3), BarText(2)};
      },
      "Saving Game", hcSaveGame);
  ASSERT_TRUE(saved.Ok());
  EXPECT_FALSE(game.Changed);
  ASSERT_EQ(during.size(), 4u);
  EXPECT_EQ(during[0], Padded("Saving Game Information...Done."));
  EXPECT_EQ(during[1], Padded("Saving Format Information...Done."));
  EXPECT_EQ(during[2], Padded("Saving Moves Played..."));
  EXPECT_GT(percentDuring, 0);
  EXPECT_LT(percentDuring, 100);
  EXPECT_EQ(during[3], BarFor(percentDuring));
  EXPECT_EQ(after, (std::vector<std::string>{Padded("Saving Game Information...Done."),
                                             Padded("Saving Format Information...Done."),
                                             Padded("Saving Moves Played...Done."), BarFor(100)}));

  // Takes only the file name from `game`, so the moves compared at the end must have come from the
  // file.
  TGameRecord loaded(game.FileName, EmptyBoard());
  TFileResult read;
  int percentRead = -1;
  RunWithProgress(
      [&](TProgressForm& form) {
        read = LoadGame(loaded, form);
        after = {Line(1), Line(2), Line(3), BarText(2)};
        percentRead = form.Percent();
      },
      "Loading Game", 0);
  ASSERT_TRUE(read.Ok());
  EXPECT_GE(percentRead, 90);  // the last move record read (the result byte follows it)
  // Loading need not end at exactly 100, so the bar is compared with the percentage it actually
  // reached.
  EXPECT_EQ(after, (std::vector<std::string>{Padded("Reading Game Information...Done."),
                                             Padded("Reading Format Information...Done."),
                                             Padded("Reading Moves Played...Done."), BarFor(percentRead)}));
  // Asserted before the loop, which uses one index for both games.
  ASSERT_EQ(loaded.Count(), game.Count());
  for (int i = 0; i < game.Count(); ++i)
    EXPECT_EQ(loaded.Move(i).Coordinate.View(), game.Move(i).Coordinate.View()) << i;
}

}  // namespace
