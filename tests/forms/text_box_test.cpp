/*
 * Runs the modal text box with scripted keys and compares the text it returns, or the empty
 * optional when it is cancelled. Ask queues a step and then calls TextBox; the step runs while the
 * box waits, first copying its rows from the screen and then typing the keys. The rows therefore
 * show the box before any key of that script, and each Ask replaces those of the one before. A
 * script has to end in a key that closes the box.
 */
#include "forms/text_box.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "form_screen.h"
#include "forms/clipboard.h"
#include "framework/dialog.h"

namespace {

using form_test::FormScreen;
using form_test::Keys;

class TextBoxScreen : public FormScreen {
 protected:
  // Runs the box; when it waits for input, its rows are read and `keys` typed.
  std::optional<std::string> Ask(std::string_view start, const Keys& keys) {
    // Queued before the call below, which returns only once the box has closed.
    app.steps.push_back([this, keys] {
      const TView* box = TProgram::deskTop->Current();
      // A failed assertion leaves only this lambda, so the keys are then not typed.
      ASSERT_NE(box, nullptr);
      rows.clear();
      for (int y = 0; y < box->size.y; ++y) rows.push_back(Text(*box, y));
      Inject(keys);
    });
    return TextBox(start, "Edit Comment", "Tab: the buttons", 0);
  }

  std::vector<std::string> rows;
};

TEST_F(TextBoxScreen, EditsLinesWithTheFieldKeysAndGivesTheTextOnOkay) {
  // A control character is its letter's code less 0x40: 'U' is 0x55, which gives 0x15.
  const std::uint16_t ctrlU = platform::KeyForChar(0x15);
  const std::uint16_t ctrlA = platform::KeyForChar(0x01);  // Home
  const std::uint16_t ctrlS = platform::KeyForChar(0x13);  // Left
  struct TCase {
    const char* what;
    Keys keys;
    std::optional<std::string> result;
  };
  // The cursor starts at the end of the text. One Tab reaches Okay, a second Cancel. The text has
  // 9 + 1 + 4 = 14 characters, hence the fourteen Backspaces.
  const TCase cases[] = {
      {"kept", {kbTab, kbEnter}, "good move\nwins"},
      {"typed at the end", {" quickly", kbTab, kbEnter}, "good move\nwins quickly"},
      {"a new line in a line", {kbUp, kbHome, kbCtrlRight, kbEnter, kbTab, kbEnter}, "good \nmove\nwins"},
      {"Backspace at a line's start joins it to the line above", {kbHome, kbBack, kbTab, kbEnter}, "good movewins"},
      {"Del at a line's end joins the next", {kbCtrlHome, kbEnd, kbDel, kbTab, kbEnter}, "good movewins"},
      {"Left from a line's start goes to the end of the line above",
       {kbHome, kbLeft, "!", kbTab, kbEnter},
       "good move!\nwins"},
      {"the WordStar keys", {ctrlA, "x", ctrlS, "y", kbTab, kbEnter}, "good move\nyxwins"},
      {"overwrite", {kbCtrlHome, kbIns, "bad!", kbTab, kbEnter}, "bad! move\nwins"},
      {"Ctrl-U brings the text back", {kbCtrlHome, kbDel, kbDel, ctrlU, kbTab, kbEnter}, "good move\nwins"},
      {"all of it removed",
       {kbBack, kbBack, kbBack, kbBack, kbBack, kbBack, kbBack, kbBack, kbBack, kbBack, kbBack, kbBack, kbBack, kbBack,
        kbTab, kbEnter},
       ""},
      {"Esc", {"zzz", kbEsc}, std::nullopt},
      {"Cancel", {"zzz", kbTab, kbTab, kbEnter}, std::nullopt},
  };
  for (const TCase& c : cases) EXPECT_EQ(Ask("good move\nwins", c.keys), c.result) << c.what;

  // These rows are from the last case, read before its "zzz" was typed.
  ASSERT_EQ(rows.size(), 15u);
  EXPECT_NE(rows[0].find(" Edit Comment "), std::string::npos) << rows[0];
  EXPECT_EQ(rows[2].substr(3, 10), "good move ");
  EXPECT_EQ(rows[3].substr(3, 5), "wins ");
  EXPECT_NE(rows[10].find("Tab: the buttons"), std::string::npos) << rows[10];
}

TEST_F(TextBoxScreen, ALongLineScrollsAndShowsThatItGoesOnAndShiftInsPastes) {
  Clipboard = "pasted";
  // Longer than the 58 columns shown: with the cursor after character 70, the first 13 are
  // scrolled off and 57 remain beside the cursor's blank.
  const std::string longLine(70, 'x');
  EXPECT_EQ(Ask(longLine, {kbHome, kbShiftIns, kbTab, kbEnter}), "pasted" + longLine);
  // Shown up to the cursor at its end.
  EXPECT_EQ(rows[2].substr(3, 58), std::string(57, 'x') + " ");
  // With the cursor on a short line below, from its start with the mark that it goes on.
  EXPECT_EQ(Ask(longLine + "\nend", {kbEsc}), std::nullopt);
  EXPECT_EQ(rows[2].substr(3, 58), std::string(57, 'x') + "\x10");
}

}  // namespace
