/*
 * Checks the shipped help file and the help windows that open over the running program. The first
 * test reads the file alone, without a screen; the HelpScreen tests have an application in an
 * empty scratch directory. Help windows are modal, so a look at one is a step queued before the
 * key or command that opens it, and the last step types the Esc that closes it. Which help file is
 * found depends on two global states, the current directory and ProgramFolders; the fixture sets
 * both and restores both.
 */
#include "app/help_commands.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/app_commands.h"
#include "app/chess_app.h"
#include "app/help_contexts.h"
#include "app/hint_text.h"
#include "platform/headless_terminal.h"
#include "test_chess_app.h"
#include "util/program_dir.h"

namespace {

namespace fs = std::filesystem;

const std::string kShippedHelp = std::string(VM_PROGRAM_DIR) + "/VMHELP.HLP";

// Every context the program asks the help file for: the desktop, the two kinds of window, every
// menu, menu item and file dialog (those with a hint), the move note dialog and help itself.
std::set<std::uint16_t> AskedContexts() {
  std::set<std::uint16_t> asked = {10001, 10002, 10003, 20041, hcUsingHelp};
  // The counter is an int because a 16-bit one would wrap from 0xFFFF to 0 and the loop would
  // never end. Context 0 is left out.
  for (int context = 1; context <= 0xFFFF; ++context) {
    if (!HintText(static_cast<std::uint16_t>(context)).empty()) asked.insert(static_cast<std::uint16_t>(context));
  }
  return asked;
}

TEST(ShippedHelp, HasATopicForEveryContextAndLinksOnlyToTopicsItHas) {
  const THelpFile file(kShippedHelp);
  ASSERT_EQ(file.Status(), stOk) << kShippedHelp;
  for (const std::uint16_t context : AskedContexts()) EXPECT_TRUE(file.HasTopic(context)) << context;
  std::ifstream in(kShippedHelp, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // Going through all topics needs the whole list, so the same bytes are also decoded directly,
  // beside the lookups by context in file.
  const auto topics = DecodeHelpFile(bytes);
  ASSERT_TRUE(topics);
  std::set<std::uint16_t> indexed;
  for (const THelpCrossRef& ref : file.GetTopic(hcHelpIndex).crossRefs) indexed.insert(ref.target);
  for (const THelpTopic& topic : *topics) {
    for (const THelpCrossRef& ref : topic.crossRefs) EXPECT_TRUE(file.HasTopic(ref.target)) << topic.context;
    for (const std::string& line : topic.lines) EXPECT_LE(line.size(), 76u) << topic.context;
    // The index need not link to itself, but each other topic must be linked from it.
    if (topic.context != hcHelpIndex) {
      EXPECT_TRUE(indexed.contains(topic.context)) << "not in the index: " << topic.context;
    }
  }
}

// The application on the headless screen, in a scratch current directory; steps run one at a
// time when it idles with no input left, so that a test can look at a modal window.
class HelpScreen : public testing::Test {
 protected:
  // The scratch directory holds no help file at first, so the search goes on to ProgramFolders,
  // set here to the folder of the shipped one.
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "vm-helpcmd-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    ASSERT_EQ(::chdir(dir_.c_str()), 0);
    ProgramFolders = TProgramFolders(VM_PROGRAM_DIR);
  }
  void TearDown() override {
    ProgramFolders = savedFolders_;
    // Leaves dir_ before it is deleted, or the process would be left in a directory that no longer
    // exists.
    ASSERT_EQ(::chdir(savedDir_.c_str()), 0);
    fs::remove_all(dir_);
  }
  void Pump() {
    // Stops when no event, no typed input and no step is left; the guard ends a run that never
    // settles. A modal window reads its events inside HandleEvent, outside this count, so a queued
    // step has to close it.
    for (int guard = 0; guard < 10000; ++guard) {
      TEvent event;
      app.GetEvent(event);
      if (event.what == evNothing && terminal.PendingInputs() == 0 && app.steps.empty()) break;
      if (event.what != evNothing) app.HandleEvent(event);
    }
  }
  // Presses `key`, and when the screen settles keeps its text and presses Esc.
  std::string ScreenAfter(std::uint16_t key) {
    std::string shown;
    // Queued before the key goes in, since Pump does not come back from the modal window until
    // this step has typed Esc.
    app.steps.push_back([&] {
      app.Present();
      for (int y = 0; y < 25; ++y) shown += terminal.RowText(y) + "\n";
      terminal.InjectKey(kbEsc);
    });
    terminal.InjectKey(key);
    Pump();
    return shown;
  }

  const std::string savedDir_ = fs::current_path().string();
  const TProgramFolders savedFolders_ = ProgramFolders;
  std::string dir_;
  platform::THeadlessTerminal terminal{80, 25};
  TTestChessApp app{terminal};
};

TEST_F(HelpScreen, TheHelpFileIsLookedForHereThenInTheProgramsDirectory) {
  EXPECT_EQ(FindHelpFile(), kShippedHelp);
  // The contents do not matter here, only that the file exists: the one in the current directory
  // wins and is returned as a bare name.
  std::ofstream(kHelpFileName) << "x";
  EXPECT_EQ(FindHelpFile(), kHelpFileName);
  fs::remove(kHelpFileName);
  ProgramFolders = TProgramFolders(dir_);
  EXPECT_EQ(FindHelpFile(), "");
}

TEST_F(HelpScreen, F1OpensTheDesktopsTopicInTheProgramsColours) {
  const std::string shown = ScreenAfter(kbF1);
  EXPECT_NE(shown.find("THE VELMARCH DESKTOP"), std::string::npos) << shown;
  EXPECT_NE(shown.find(" Help "), std::string::npos);
  const TPalette palette = TChessHelpWindow(std::make_unique<THelpFile>(""), 0).GetPalette();
  EXPECT_EQ(std::vector<std::uint8_t>(palette.begin(), palette.end()),
            (std::vector<std::uint8_t>{64, 65, 66, 67, 68, 69, 70, 71}));
  EXPECT_EQ(app.CurrentHelpCtx(), hcDesktop);  // the window is gone
}

TEST_F(HelpScreen, F1InsideHelpOpensUsingHelp) {
  std::string inner;
  // The first step presses F1 inside the open help window; the second reads what that brought up
  // and types Esc twice to get back to the desktop.
  app.steps.push_back([&] { terminal.InjectKey(kbF1); });
  app.steps.push_back([&] {
    app.Present();
    for (int y = 0; y < 25; ++y) inner += terminal.RowText(y) + "\n";
    terminal.InjectKey(kbEsc);
    terminal.InjectKey(kbEsc);
  });
  terminal.InjectKey(kbF1);
  Pump();
  EXPECT_NE(inner.find("USING HELP"), std::string::npos) << inner;
}

TEST_F(HelpScreen, F1OpensTheTopicsOfTheItemsWithoutStatusKeys) {
  struct TCase {
    std::vector<std::uint16_t> keys;  // to the item, or into its dialog
    std::uint16_t command;            // posted first, or 0
    const char* title;
  };
  // One Up after Alt-S selects the exit item and two the shell item; the directory dialog is
  // opened by its command and needs no keys.
  const TCase cases[] = {
      {{kbAltS, kbUp}, 0, "EXIT"},
      {{kbAltS, kbUp, kbUp}, 0, "SHELL TO DOS"},
      {{}, cmChangeDirectory, "CHANGE DIR"},
  };
  for (const TCase& c : cases) {
    std::string shown;
    app.steps.push_back([&] { terminal.InjectKey(kbF1); });
    app.steps.push_back([&] {
      app.Present();
      for (int y = 0; y < 25; ++y) shown += terminal.RowText(y) + "\n";
      // The Esc keys close the help and the menu or dialog beneath it; the context checked below
      // shows that the desktop is back.
      for (int i = 0; i < 3; ++i) terminal.InjectKey(kbEsc);
    });
    if (c.command != 0) app.PutEvent(TEvent::Command(c.command));
    for (const std::uint16_t key : c.keys) terminal.InjectKey(key);
    Pump();
    EXPECT_NE(shown.find(c.title), std::string::npos) << c.title << "\n" << shown;
    EXPECT_EQ(app.CurrentHelpCtx(), hcDesktop) << c.title;
  }
}

TEST_F(HelpScreen, TheHelpMenuOpensItsTopics) {
  const std::pair<std::uint16_t, const char*> commands[] = {{cmHelpIndex, "HELP INDEX"},
                                                            {cmUsingHelp, "USING HELP"},
                                                            {cmAbout, "ABOUT VELMARCH"},
                                                            {cmSupport, "ORVANE SUPPORT"}};
  for (const auto& [command, title] : commands) {
    std::string shown;
    app.steps.push_back([&] {
      app.Present();
      for (int y = 0; y < 25; ++y) shown += terminal.RowText(y) + "\n";
      terminal.InjectKey(kbEsc);
    });
    app.PutEvent(TEvent::Command(command));
    Pump();
    EXPECT_NE(shown.find(title), std::string::npos) << title;
  }
}

TEST_F(HelpScreen, AMissingOrDamagedHelpFileGivesTheErrorBoxWithItsStatus) {
  // With both places empty the box reports -2 for a file that is not there. The nine bytes written
  // next are found but cannot be read as help, which gives -3.
  ProgramFolders = TProgramFolders(dir_);
  EXPECT_NE(ScreenAfter(kbF1).find("Could not open help file (Error = -2) :"), std::string::npos);
  std::ofstream(kHelpFileName, std::ios::binary) << "VMHELP\x1A\x01\x05";
  const std::string shown = ScreenAfter(kbF1);
  EXPECT_NE(shown.find("Could not open help file (Error = -3) :"), std::string::npos) << shown;
  EXPECT_NE(shown.find("VMHELP.HLP"), std::string::npos);
  EXPECT_NE(shown.find("Okay"), std::string::npos);
}

}  // namespace
