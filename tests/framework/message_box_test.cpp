/*
 * Runs message boxes to their end on a headless terminal, then compares what they drew and the
 * command they returned. A box call blocks until a key closes it, so a callback is stored in
 * app.atIdle beforehand. While the box waits, the callback presents the screen, copies the rows of
 * interest and injects the closing key. The expectations then work on those copies, since the box
 * has ended by that time.
 */
#include "framework/message_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control_screen.h"
#include "framework/desktop.h"

namespace {

using control_test::TTestApp;

class MessageBoxScreen : public testing::Test {
 protected:
  // Runs the box; at its first idle moment the test reads the screen and then presses `key`.
  std::uint16_t Run(const TRect& bounds, std::string_view text, std::uint16_t options, std::uint16_t key) {
    // Captured by value, because the callback stays in app.atIdle after Run has returned and its
    // arguments are gone.
    app.atIdle = [this, bounds, key] {
      app.Present();
      // The bounds count from the desktop's corner, but RowText counts from the screen's.
      const TPoint at = TProgram::deskTop->MakeGlobal(bounds.a);
      // Some tests call Run in a loop, and rows[0] must then be the title row of the latest box.
      rows.clear();
      for (int y = 0; y < bounds.Height(); ++y)
        rows.push_back(terminal.RowText(at.y + y).substr(static_cast<std::size_t>(at.x),
                                                         static_cast<std::size_t>(bounds.Width())));
      terminal.InjectKey(key);
    };
    return MessageBoxRect(bounds, text, options);
  }

  platform::THeadlessTerminal terminal{80, 25};
  TTestApp app{terminal};
  std::vector<std::string> rows;
};

TEST_F(MessageBoxScreen, LaysOutTitleTextAndButtonsAndReturnsTheButtonChosen) {
  const TRect bounds(20, 7, 60, 16);
  EXPECT_EQ(Run(bounds, "Film : A.CAM\rOkay to Save?", mfConfirmation | mfOKCancel, kbEnter), cmOK);
  ASSERT_EQ(rows.size(), 9u);
  EXPECT_NE(rows[0].find("Confirm"), std::string::npos) << rows[0];
  EXPECT_EQ(rows[2].substr(3, 15), "Film : A.CAM   ");
  EXPECT_EQ(rows[3].substr(3, 15), "Okay to Save?  ");
  // Two buttons of ten columns with two between them, centred on the third row from the bottom.
  EXPECT_EQ(rows[6].substr(9, 22), "    OK   \xDC    Cancel \xDC");
  // Both buttons and the gap take 10 + 2 + 10 = 22 of the 40 columns, so they start at (40 - 22) /
  // 2 = 9. Their faces are on row 9 - 3 = 6 and the lower shadow falls on row 7.
  EXPECT_EQ(rows[7].substr(9, 22), "  \xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF    \xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF");
}

TEST_F(MessageBoxScreen, TitlesFollowTheKind) {
  struct TCase {
    std::uint16_t kind;
    const char* title;
  };
  for (const TCase c : {TCase{mfWarning, "Warning"}, TCase{mfError, "Error"}, TCase{mfInformation, "Information"},
                        TCase{mfConfirmation, "Confirm"}}) {
    Run(TRect(20, 7, 60, 16), "text", c.kind | mfOKButton, kbEnter);
    ASSERT_FALSE(rows.empty());
    EXPECT_NE(rows[0].find(c.title), std::string::npos) << rows[0];
  }
}

TEST_F(MessageBoxScreen, ButtonsAnswerTheirHotKeysAndEscCancels) {
  struct TCase {
    std::uint16_t key;
    std::uint16_t result;
  };
  for (const TCase c : {TCase{kbAltY, cmYes}, TCase{kbAltN, cmNo}, TCase{kbEsc, cmCancel}, TCase{kbEnter, cmYes}}) {
    EXPECT_EQ(Run(TRect(20, 7, 60, 16), "Save changes?", mfWarning | mfYesNoCancel, c.key), c.result)
        << platform::KeyName(c.key);
  }
}

TEST_F(MessageBoxScreen, ACentredBoxIsFortyByNine) {
  const TPoint desk = TProgram::deskTop->size;
  // The far edges are built from the halved near ones, so rounding moves the box but leaves it 40
  // by 9: a desktop 23 rows high would give top 7 and bottom 16.
  const TRect centred((desk.x - 40) / 2, (desk.y - 9) / 2, (desk.x - 40) / 2 + 40, (desk.y - 9) / 2 + 9);
  app.atIdle = [&] {
    app.Present();
    const TPoint at = TProgram::deskTop->MakeGlobal(centred.a);
    rows = {terminal.RowText(at.y).substr(static_cast<std::size_t>(at.x), 40),
            terminal.RowText(at.y + 8).substr(static_cast<std::size_t>(at.x), 40)};
    terminal.InjectKey(kbEnter);
  };
  EXPECT_EQ(MessageBox("No changes mage to :\rEPSON", mfInformation | mfOKButton), cmOK);
  ASSERT_EQ(rows.size(), 2u);
  // The frame's corners stand at both ends of the top and bottom rows.
  EXPECT_EQ(rows[0].front(), '\xC9');
  EXPECT_EQ(rows[0].back(), '\xBB');
  EXPECT_EQ(rows[1].front(), '\xC8');
  EXPECT_EQ(rows[1].back(), '\xBC');
}

TEST_F(MessageBoxScreen, ALongFileNameWidensTheBoxSoTheQuestionStaysInSight) {
  // The name has 36 + 30 + 4 = 70 characters, too many for a 40-column box. With "Game File : "
  // before it the line would need 82, more than the screen's 80, yet the name must still appear
  // unbroken.
  const std::string name = "/home/player/chess/club/2026/autumn/" + std::string(30, 'x') + ".VM5";
  std::string screen;
  app.atIdle = [&] {
    app.Present();
    // The newline after each row keeps a search from matching text that runs over from one row to
    // the next.
    for (int y = 0; y < 25; ++y) screen += terminal.RowText(y) + "\n";
    terminal.InjectKey(kbEnter);
  };
  EXPECT_EQ(MessageBox("Game File : " + name + "\rOkay to Save?", mfConfirmation | mfOKCancel), cmOK);
  EXPECT_NE(screen.find(name), std::string::npos) << screen;
  EXPECT_NE(screen.find("Okay to Save?"), std::string::npos) << screen;
}

}  // namespace
