#include "forms/ask_file_name.h"

#include <gtest/gtest.h>

#include <string>

#include "../framework/file_dialog_screen.h"
#include "framework/file_dialog.h"
#include "framework/input_line.h"

namespace {

using file_dialog_test::FileDialogScreen;

constexpr std::uint16_t kOKAndHelp = fdOKButton | fdHelpButton;

class AskFileNameScreen : public FileDialogScreen {
 protected:
  // The dialog running now.
  TFileDialog& Dialog() {
    // The cast fails when no dialog is running or another view is modal; throwing then stops the
    // step before it uses a null pointer.
    auto* dialog = dynamic_cast<TFileDialog*>(app.ModalView());
    if (dialog == nullptr) throw std::runtime_error("no file dialog is running");
    return *dialog;
  }
};

TEST_F(AskFileNameScreen, ReturnsTheChosenPathOrTheDefaultWhenCancelled) {
  const std::string root = tree.Root();
  const std::string deep = root + std::string(60, 'd') + "/" + std::string(60, 'e') + "/";
  tree.Dir(deep.substr(root.size()));
  tree.File(deep.substr(root.size()) + "GAME.VM5");
  const std::string longName = std::string(251, 'n') + ".VM5";  // 255 bytes, as long as a name goes
  tree.File(deep.substr(root.size()) + longName);
  struct TCase {
    std::string wildcard;
    std::string defaultName;
    std::string keys;  // typed into the dialog: \t Tab, \r Enter, \x1b Esc
    std::string result;
  };
  const TCase cases[] = {
      {"*.VM5", "", "game\r", root + "game.VM5"},
      {"*.VM5", "", "\t\r", root + "GAME1.VM5"},
      {"*.CAM", "OLD.CAM", "\x1b", "OLD.CAM"},
      {"*.*", "", "\x1b", ""},
      // The source name as the wildcard: the dialog opens with it, and Enter takes it.
      {root + "sub/INNER.VM5", "", "\r", root + "sub/INNER.VM5"},
      {root + "sub/INNER.VM5", "", "OUTER\r", root + "sub/OUTER.VM5"},
      // A source name far longer than a DOS path is kept whole, not cut to a wrong name.
      {deep + "GAME.VM5", "", "\r", deep + "GAME.VM5"},
      // A name of 255 bytes in that folder: the path, longer than 255 bytes, comes back whole.
      {deep + "*.VM5", "", longName + "\r", deep + longName},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.wildcard + " " + c.result);
    Step([&] { Type(c.keys); });
    EXPECT_EQ(AskFileName(c.wildcard, "Choose File Name", c.defaultName, kOKAndHelp, 0), c.result);
    EXPECT_TRUE(app.steps.empty());
  }
}

TEST_F(AskFileNameScreen, TheDialogHasTheTitleLabelWildcardAndHelpContextItWasGiven) {
  const std::string longWildcard = "*.VM5" + std::string(300, 'Q');
  struct TCase {
    std::string wildcard;
    const char* title;
    std::uint16_t helpContext;
    std::string shown;  // the name line's text
  };
  // The long wildcard has 5 + 300 characters, and the name line shows the first 255.
  const TCase cases[] = {
      {"*.*", "Choose Source File - RENAME", 20002, "*.*"},
      {"*.VM5", "Select a Game File", 20007, "*.VM5"},
      {longWildcard, "Choose File Name", 20003, longWildcard.substr(0, 255)},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.title);
    Step([&] {
      TFileDialog& dialog = Dialog();
      EXPECT_EQ(dialog.title, c.title);
      EXPECT_EQ(dialog.helpCtx, c.helpContext);
      EXPECT_EQ(app.CurrentHelpCtx(), c.helpContext);
      EXPECT_EQ(dialog.NameLine()->Text(), c.shown);
      EXPECT_TRUE(ScreenShows(" File Name "));
      EXPECT_TRUE(ScreenShows("Help"));
      // Esc comes after the checks, because it ends the dialog they look at.
      Press(kbEsc);
    });
    EXPECT_EQ(AskFileName(c.wildcard, c.title, "", kOKAndHelp, c.helpContext), "");
  }
  EXPECT_EQ(app.CurrentHelpCtx(), hcNoContext);
}

}  // namespace
