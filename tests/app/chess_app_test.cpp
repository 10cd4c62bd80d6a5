/*
 * Drives a whole application on an 80 x 25 headless terminal and checks the resulting text rows,
 * palette, status definitions, quit state and current directory. Input is injected into the
 * terminal or put as a command event, then pumped; Row pumps before it reads, so an expectation
 * sees the screen after the input. Where a menu or dialog is open, functions queued beforehand in
 * app.steps look at the screen and inject the next keys. Tests that need settings made before
 * construction, or that watch the application end, build their own terminal and application.
 */
#include "app/chess_app.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <string>

#include "app/app_commands.h"
#include "app/gadgets.h"
#include "app/help_contexts.h"
#include "framework/desktop.h"
#include "framework/status_line.h"
#include "platform/headless_terminal.h"
#include "support/pump_events.h"
#include "test_chess_app.h"
#include "window/chess_windows.h"

namespace {

class ChessAppScreen : public testing::Test {
 protected:
  // Handles injected input until none is left, then shows the screen.
  void Pump() { test_support::PumpEvents(app, terminal, 1); }
  std::string Row(int y) {
    Pump();
    return terminal.RowText(y);
  }

  // Declared before the application, which is built on it: members are constructed in this order
  // and destroyed in reverse.
  platform::THeadlessTerminal terminal{80, 25};
  TTestChessApp app{terminal};
};

TEST_F(ChessAppScreen, StartsWithMenuBarClockBannerAndDesktopKeys) {
  // The menu titles take 37 columns and the blanks 35, so the clock fills columns 72 to 79.
  EXPECT_EQ(Row(0), "  System  Game  Camera  Printer  Help" + std::string(35, ' ') + "00:00:00");
  EXPECT_EQ(Row(4).substr(17, 45), "\xBA           Velmarch Version 5.0            \xBA");
  const std::string status = Row(24);
  EXPECT_EQ(status.substr(0, 48), "  Alt-X Quit  F1 Help  F3 Open  F4 New  F10 Menu");
  // No fixed text is expected in the last nine columns, only a digit somewhere.
  EXPECT_NE(status.substr(71).find_first_of("0123456789"), std::string::npos);
  EXPECT_EQ(app.CurrentHelpCtx(), hcDesktop);
}

TEST_F(ChessAppScreen, ClockRedrawsWhenTheSecondChanges) {
  Pump();
  // 61,000 milliseconds are one minute and one second, hence 00:01:01 after a start at 00:00:00.
  terminal.ManualClock().Advance(61'000);
  EXPECT_EQ(Row(0).substr(72), "00:01:01");
}

TEST_F(ChessAppScreen, PaletteHoldsTheProgramEntries) {
  const TPalette palette = app.GetPalette();
  ASSERT_EQ(palette.size(), 128u);
  const std::pair<int, std::uint8_t> entries[] = {
      {64, 0x37}, {71, 0x1E}, {72, 0x70}, {80, 0x1A}, {81, 0x5F},  {82, 0x57},  {90, 0x40},
      {91, 0x10}, {92, 0x0F}, {93, 0x07}, {97, 0x30}, {103, 0x1F}, {104, 0x07}, {128, 0x07},
  };
  // Entries are numbered from 1, so entry 128 is the last byte, at index 127.
  for (const auto& [entry, attr] : entries) EXPECT_EQ(palette[static_cast<std::size_t>(entry - 1)], attr) << entry;
}

TEST(ChessAppPalette, MonochromeKeepsTheProgramColoursOfStartUp) {
  platform::THeadlessTerminal terminal(80, 25);
  // Set before the application is built, so that it starts up in monochrome.
  terminal.SetColorMode(platform::TColorMode::Monochrome);
  TChessApp app(terminal);
  const TPalette palette = app.GetPalette();
  EXPECT_EQ(palette[73 - 1], 0x70);
  EXPECT_EQ(palette[74 - 1], 0x7F);
  EXPECT_EQ(palette[80 - 1], 0x07);
  EXPECT_EQ(palette[81 - 1], 0x5F);  // written whatever the variant
  EXPECT_EQ(palette[92 - 1], 0x0F);  // a guarded question's focused button: the only one not inverse
}

TEST_F(ChessAppScreen, StatusDefinitionsByHelpContext) {
  // An item without text is not drawn on the status line but still counts as a key: context 10002
  // has 17 keys and shows 7.
  struct Def {
    std::uint16_t min, max;
    std::size_t keys, shown;
  };
  const Def expected[] = {
      {0, 0, 1, 0}, {10001, 10001, 5, 5}, {10002, 10002, 17, 7}, {10003, 10003, 10, 7}, {20000, 20056, 1, 1}};
  const auto& defs = TProgram::statusLine->Defs();
  // Stops the test on a different count, since the loop would otherwise index past the end of
  // expected.
  ASSERT_EQ(defs.size(), std::size(expected));
  for (std::size_t i = 0; i < defs.size(); ++i) {
    EXPECT_EQ(defs[i].min, expected[i].min);
    EXPECT_EQ(defs[i].max, expected[i].max);
    EXPECT_EQ(defs[i].items.size(), expected[i].keys);
    std::size_t shown = 0;
    for (const auto& item : defs[i].items) shown += item.text.empty() ? 0 : 1;
    EXPECT_EQ(shown, expected[i].shown) << defs[i].min;
  }
}

TEST_F(ChessAppScreen, MenuItemHintShowsWhileTheMenuIsOpen) {
  std::string onRename, onExit;
  app.steps.push_back([&] {
    app.Present();
    onRename = terminal.RowText(24);
    // Up from the first item wraps round to the last one, Exit.
    terminal.InjectKey(kbUp);
  });
  app.steps.push_back([&] {
    app.Present();
    onExit = terminal.RowText(24);
    // Leaves the menu, so that the last check finds the ordinary status row again.
    terminal.InjectKey(kbEsc);
    terminal.InjectKey(kbEsc);
  });
  terminal.InjectKey(kbAltS);
  Pump();
  EXPECT_EQ(onRename.substr(0, 44), "  F1 Help \xB3 Assign a new name to a disk file");
  EXPECT_EQ(onExit.substr(0, 31), " \xB3 Exit the Velmarch Program...");
  EXPECT_EQ(Row(24).substr(0, 48), "  Alt-X Quit  F1 Help  F3 Open  F4 New  F10 Menu");
}

// The printer database maintenance is reached from the Printer menu, each item with its hint.
TEST_F(ChessAppScreen, PrinterMenuOffersTheDatabaseMaintenance) {
  std::string box, onAdd, onUndelete;
  app.steps.push_back([&] {
    app.Present();
    // Rows 1 to 9 hold the whole box: two borders, six items and the line between them.
    for (int y = 1; y <= 9; ++y) box += terminal.RowText(y).substr(24, 21) + "\n";
    // The first Down goes to Select a Printer, the second to Add a Printer.
    for (int i = 0; i < 2; ++i) terminal.InjectKey(kbDown);  // the line is skipped
  });
  app.steps.push_back([&] {
    app.Present();
    onAdd = terminal.RowText(24);
    // End goes to the last item, Undelete Printers.
    terminal.InjectKey(kbEnd);
  });
  app.steps.push_back([&] {
    app.Present();
    onUndelete = terminal.RowText(24);
    terminal.InjectKey(kbEsc);
    terminal.InjectKey(kbEsc);
  });
  terminal.InjectKey(kbAltP);
  Pump();
  EXPECT_EQ(box,
            "\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xBF\n"
            "\xB3 Show Printer Info \xB3\n"
            "\xB3 Select a Printer  \xB3\n"
            "\xC3\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xB4\n"
            "\xB3 Add a Printer     \xB3\n"
            "\xB3 Edit a Printer    \xB3\n"
            "\xB3 Delete Printers   \xB3\n"
            "\xB3 Undelete Printers \xB3\n"
            "\xC0\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xD9\n");
  EXPECT_EQ(onAdd.substr(0, 53), "  F1 Help \xB3 Add a new printer to the list of printers");
  EXPECT_EQ(onUndelete.substr(0, 53), "  F1 Help \xB3 Bring back printers removed from the list");
}

// What the small-screen notice offers follows the program's state.
TEST_F(ChessAppScreen, TellsTheTerminalWhenItMayQuitWithoutAQuestion) {
  using platform::TQuitState;
  Pump();
  EXPECT_EQ(terminal.QuitState(), TQuitState::MayQuit);
  // Starts with a value other than the expected DialogOpen, so the test fails if the step never
  // runs.
  TQuitState inDialog = TQuitState::MayQuit;
  app.steps.push_back([&] {
    inDialog = terminal.QuitState();
    terminal.InjectKey(kbEsc);
  });
  app.PutEvent(TEvent::Command(cmAbout));
  Pump();
  EXPECT_EQ(inDialog, TQuitState::DialogOpen);
  EXPECT_EQ(terminal.QuitState(), TQuitState::MayQuit);
  terminal.InjectKey(kbF4);
  Pump();
  EXPECT_EQ(terminal.QuitState(), TQuitState::MayQuit) << "a new game has nothing to save";
  // Typing a move changes the new game, which now has something to lose.
  terminal.InjectText("e2e4");
  Pump();
  EXPECT_EQ(terminal.QuitState(), TQuitState::UnsavedWork);
}

TEST(ChessAppPictureNote, WithoutUnicodeTheFirstBoardBringsTheLocaleNoteOnce) {
  for (const bool unicode : {false, true}) {
    SCOPED_TRACE(unicode);
    // Each pass needs a fresh application, because the note comes only once in a run.
    platform::THeadlessTerminal terminal(80, 25);
    terminal.SetUnicode(unicode);
    TTestChessApp app(terminal);
    const std::string note = " A UTF-8 locale (LANG=C.UTF-8) shows the pieces as pictures";
    const auto statusLine = [&] {
      test_support::PumpEvents(app, terminal, 1);
      return terminal.RowText(24).substr(0, note.size());
    };
    EXPECT_NE(statusLine(), note) << "no board yet";
    terminal.InjectKey(kbF4);
    // The note must show when unicode is false and must not when it is true.
    EXPECT_EQ(statusLine() == note, !unicode);
    terminal.InjectText("e2");
    EXPECT_NE(statusLine(), note) << "a key ends the note";
    terminal.InjectKey(kbF4);
    EXPECT_NE(statusLine(), note) << "the second board brings no note";
  }
}

TEST(ChessAppQuit, AQuitFromTheSmallScreenNoticeEndsTheRunWithUnchangedGamesClosed) {
  platform::THeadlessTerminal terminal(80, 25);
  TTestChessApp app(terminal);
  terminal.InjectKey(kbF4);
  platform::TInput quit;
  quit.kind = platform::TInputKind::Quit;
  // Queued behind F4, so a game window is already open when the quit arrives.
  terminal.Inject(quit);
  // Run returns only when the application ends, so an ignored quit would hang here instead of
  // failing an expectation.
  app.Run();
  EXPECT_EQ(ChessWindows[1], nullptr);
}

TEST(FreeMemText, FitsNineColumns) {
  // A number that fits nine characters stays in bytes. 1,000,000,000 has ten digits and is divided
  // by 1024, rounding down to 976562K; 25,000,000,000,000 is too long in K as well, and two
  // divisions give 23841857M, exactly nine characters.
  const std::pair<std::uint64_t, const char*> cases[] = {
      {0, "0"},
      {123456789, "123456789"},
      {1'000'000'000, "976562K"},
      {25'000'000'000'000ULL, "23841857M"},
  };
  for (const auto& [bytes, text] : cases) EXPECT_EQ(TFreeMemGadget::FreeMemText(bytes, 9), text) << bytes;
}

TEST(ChessAppLifetime, MakesTheStartDirectoryCurrentAgainAtTheEnd) {
  const auto start = std::filesystem::current_path();
  {
    platform::THeadlessTerminal terminal(80, 25);
    TChessApp app(terminal);
    // Moves away while the application lives; its destructor, at the end of this block, has to
    // bring the start directory back.
    std::filesystem::current_path(std::filesystem::temp_directory_path());
  }
  EXPECT_EQ(std::filesystem::current_path(), start);
}

TEST(ChessAppLifetime, EndsInTheDirectoryChosenLastWithChangeDirAndKeepsItOnCancel) {
  namespace fs = std::filesystem;
  const fs::path start = fs::current_path();
  std::string pattern = (fs::temp_directory_path() / "vm-chdir-XXXXXX").string();
  // mkdtemp writes the name it made over the X characters, so pattern holds the real path
  // afterwards.
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  // The temporary directory may be reached through a symbolic link, while current_path reports the
  // resolved path, so the comparison needs the canonical form.
  const fs::path chosen = fs::canonical(pattern);
  for (const bool ok : {true, false}) {
    SCOPED_TRACE(ok ? "OK" : "Esc");
    {
      platform::THeadlessTerminal terminal(80, 25);
      TTestChessApp app(terminal);
      // Runs while the dialog is open: both passes type the same path, and only the closing key
      // differs.
      app.steps.push_back([&] {
        terminal.InjectText(chosen.string());
        terminal.InjectKey(ok ? kbEnter : kbEsc);
      });
      app.PutEvent(TEvent::Command(cmChangeDirectory));
      test_support::PumpEvents(app, terminal, 1);
      EXPECT_EQ(fs::current_path(), ok ? chosen : start);
      // Wherever the run goes meanwhile, the end returns to the directory remembered.
      fs::current_path(ok ? start : chosen);
    }
    // The application is gone here: after OK the chosen directory is current, after Esc the one it
    // started in.
    EXPECT_EQ(fs::current_path(), ok ? chosen : start);
    // Gives the next pass the same starting point and leaves the chosen directory before it is
    // removed.
    fs::current_path(start);
  }
  fs::remove(chosen);
}

}  // namespace
