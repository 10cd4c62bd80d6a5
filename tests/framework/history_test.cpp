#include "framework/history.h"

#include <gtest/gtest.h>

#include "control_screen.h"
#include "framework/button.h"
#include "framework/history_list.h"
#include "framework/input_line.h"

namespace {

using control_test::Attrs;
using control_test::ControlScreen;
using control_test::DialogAttr;

constexpr std::uint8_t kTestHistory = 7;

class HistoryScreen : public ControlScreen {
 protected:
  HistoryScreen() {
    ClearHistory();
    button = Add(std::make_unique<TButton>(TRect(26, 8, 36, 10), "O~K~", cmOK, bfNormal));
    line = Add(std::make_unique<TInputLine>(TRect(3, 3, 23, 4), 30));
    history = Add(std::make_unique<THistory>(TRect(23, 3, 26, 4), line, kTestHistory));
    Pump();
  }
  ~HistoryScreen() override { ClearHistory(); }

  // Types `text` into the line and moves the focus away, which records it.
  void Enter(std::string_view text) {
    line->Focus();
    Type(text);
    button->Focus();
    Pump();
  }

  TButton* button = nullptr;
  TInputLine* line = nullptr;
  THistory* history = nullptr;
};

TEST_F(HistoryScreen, DrawsItsIconBesideTheLine) {
  EXPECT_EQ(Text(*history, 0), "\xDE\x19\xDD");
  EXPECT_EQ(Attributes(*history, 0),
            std::string(1, char(DialogAttr(23))) + char(DialogAttr(22)) + char(DialogAttr(23)));
}

TEST_F(HistoryScreen, RecordsTheLineWhenItLosesTheFocusOrAButtonIsPressed) {
  Enter("first");
  Enter("second");
  line->Focus();
  Type("third");
  Key(kbAltK);
  ASSERT_EQ(HistoryCount(kTestHistory), 3);
  EXPECT_EQ(HistoryStr(kTestHistory, 0), "third");
  EXPECT_EQ(HistoryStr(kTestHistory, 2), "first");
}

TEST_F(HistoryScreen, DownInTheLineOpensTheListAndEnterTakesTheEntry) {
  Enter("first");
  Enter("second");
  line->Focus();
  Type("now");
  std::vector<std::string> shown;
  app.atIdle = [&] {
    // The list lies over the line: the frame's top row on the row above, entries below it.
    for (int y = 0; y < 4; ++y) shown.push_back(Text(*line, y, -1, 22));
    terminal.InjectKey(kbEnter);
  };
  Key(kbDown);
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown[0].substr(1, 20), " now                ");  // the text the line held
  EXPECT_EQ(shown[1].substr(1, 20), " second             ");  // focused: the entry before it
  EXPECT_EQ(shown[2].substr(1, 20), " first              ");
  EXPECT_EQ(line->Text(), "second");
  // The chosen text comes in selected, so typing replaces it.
  EXPECT_EQ(line->SelEnd(), 6);
}

TEST_F(HistoryScreen, AClickOpensTheListAndEscLeavesTheLineAlone) {
  Enter("first");
  line->Focus();
  Type("kept");
  bool opened = false;
  app.atIdle = [&] {
    opened = true;
    terminal.InjectKey(kbEsc);
  };
  button->Focus();
  Click(*history, 1, 0);
  EXPECT_TRUE(opened);
  EXPECT_EQ(line->Text(), "kept");
  EXPECT_EQ(dialog->Current(), line);
}

}  // namespace
