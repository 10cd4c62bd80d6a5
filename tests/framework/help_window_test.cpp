/*
 * Drives a help window on the application's desktop through keys and clicks, and reads the result
 * from the viewer's state and the screen. Every test starts with a small help file opened at topic
 * 10, whose 40 lines exceed the 19 the window shows, so scrolling can be tested too.
 */
#include "framework/help_window.h"

#include <string>

#include "core_screen.h"
#include "framework/scroll_bar.h"

namespace {

using core_test::CoreScreen;

// A topic of 40 lines with a cross-reference on lines 0, 1 and 30, and two short topics.
std::vector<THelpTopic> Topics() {
  // A cross-reference holds line, column, length and target topic: {0, 7, 5, 20} marks "Moves" and
  // leads to topic 20. Film points to topic 40, which the file lacks on purpose, to bring up the
  // text for missing help.
  THelpTopic index{10, {"Index: Moves and Notes", "Film"}, {{0, 7, 5, 20}, {0, 16, 5, 30}, {1, 0, 4, 40}}};
  for (int i = 2; i < 40; ++i) index.lines.push_back("line " + std::to_string(i));
  index.lines[30] = "far Moves";
  index.crossRefs.push_back({30, 4, 5, 20});
  return {index, {20, {"About moves", "Back to Index"}, {{1, 8, 5, 10}}}, {30, {"About notes"}, {}}};
}

class HelpWindowScreen : public CoreScreen {
 protected:
  void SetUp() override {
    CoreScreen::SetUp();
    // The desktop owns the window; the pointer kept here is only for looking at it.
    window = app.deskTop->Insert(std::make_unique<THelpWindow>(std::make_unique<THelpFile>(Topics()), 10));
    Pump();
  }
  THelpViewer& Viewer() { return *window->Viewer(); }
  int TopLine() { return Viewer().Delta().y; }

  THelpWindow* window = nullptr;
};

TEST_F(HelpWindowScreen, ShowsTheTopicInTheCentreWithCrossReferencesHighlighted) {
  EXPECT_EQ(window->GetBounds(), TRect(1, 1, 79, 22));
  EXPECT_EQ(Row(2, 1, 78).find(" Help "), 36u);
  EXPECT_EQ(Row(3, 2, 22), "Index: Moves and Notes");
  const auto text = core_test::AppAttr(16 + 5);      // cyan window colour 6
  const auto keyword = core_test::AppAttr(16 + 6);   // 7
  const auto selected = core_test::AppAttr(16 + 7);  // 8
  EXPECT_EQ(Attrs(3, 2, 22), core_test::Repeat(text, 7) + core_test::Repeat(selected, 5) + core_test::Repeat(text, 4) +
                                 core_test::Repeat(keyword, 5) + core_test::Repeat(text, 1));
}

TEST_F(HelpWindowScreen, TabAndShiftTabMoveBetweenCrossReferencesScrollingToThem) {
  // With four references Tab wraps from 3 to 0, and Shift-Tab from 0 to 3.
  const std::vector<std::pair<std::uint16_t, int>> steps = {{kbTab, 1}, {kbTab, 2},      {kbTab, 3},
                                                            {kbTab, 0}, {kbShiftTab, 3}, {kbShiftTab, 2}};
  for (const auto& [key, expected] : steps) {
    Key(key);
    EXPECT_EQ(Viewer().Selected(), expected);
  }
  Key(kbTab);
  EXPECT_GT(TopLine(), 11);  // line 30 is in sight
  EXPECT_LE(TopLine(), 30);
  Key(kbShiftTab);
  EXPECT_EQ(TopLine(), 0);
}

TEST_F(HelpWindowScreen, EnterAndDoubleClickFollowAltF1GoesBack) {
  Key(kbTab);
  Key(kbEnter);
  EXPECT_EQ(Viewer().Context(), 30);
  EXPECT_EQ(Row(3, 2, 11), "About notes");
  Key(kbAltF1);
  EXPECT_EQ(Viewer().Context(), 10);
  // Going back selects the first reference again, not the one that was followed.
  EXPECT_EQ(Viewer().Selected(), 0);
  terminal.ManualClock().Advance(1000);
  terminal.InjectClick(3, 4);  // "Film"
  terminal.InjectClick(3, 4);
  Pump();
  EXPECT_EQ(Viewer().Context(), 40);
  EXPECT_EQ(Row(4, 2, 36), "  No help available in this context.");
}

TEST_F(HelpWindowScreen, KeysAndTheScrollBarMoveTheText) {
  const int page = 19 - 1;
  // A page is one line less than the view, so 1 + 18 = 19 after the first PgDn; the second stops
  // at 40 - 19 = 21, the last full view.
  const std::vector<std::pair<std::uint16_t, int>> keys = {{kbDown, 1},     {kbPgDn, 1 + page}, {kbPgDn, 40 - 19},
                                                           {kbUp, 40 - 20}, {kbHome, 0},        {kbEnd, 40 - 19}};
  for (const auto& [key, top] : keys) {
    Key(key);
    EXPECT_EQ(TopLine(), top);
  }
  Click(78, 3);  // the up arrow of the vertical bar
  EXPECT_EQ(TopLine(), 40 - 20);
  EXPECT_EQ(Row(3, 2, 7), "line 20");
}

TEST_F(HelpWindowScreen, EscClosesTheWindow) {
  Key(kbEsc);
  EXPECT_EQ(app.deskTop->IndexOf(window), -1);
}

}  // namespace
