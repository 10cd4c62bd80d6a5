/*
 * Draws TStaticText views on a test screen and checks what they show: each test adds a view, pumps
 * to have it drawn, then compares its rows, padded with blanks to the view's width.
 */
#include "framework/static_text.h"

#include <gtest/gtest.h>

#include "control_screen.h"

namespace {

using control_test::Attrs;
using control_test::ControlScreen;
using control_test::DialogAttr;

using StaticTextScreen = ControlScreen;

TEST_F(StaticTextScreen, BreaksAtCarriageReturnsAndWrapsAtWords) {
  auto* text = Add(
      std::make_unique<TStaticText>(TRect(3, 2, 23, 6), "Game 1 : NEW GAME\rChanges made since last Save..."));
  Pump();
  EXPECT_EQ(Text(*text, 0), "Game 1 : NEW GAME   ");
  // With "last" this line would need 23 of the 20 columns, so the word moves down.
  EXPECT_EQ(Text(*text, 1), "Changes made since  ");
  EXPECT_EQ(Text(*text, 2), "last Save...        ");
  EXPECT_EQ(Text(*text, 3), std::string(20, ' '));
  for (int y = 0; y < 4; ++y) EXPECT_EQ(Attributes(*text, y), Attrs(DialogAttr(6), 20)) << y;
}

TEST_F(StaticTextScreen, CentresLinesThatStartWithCharacterThree) {
  auto* text = Add(std::make_unique<TStaticText>(TRect(1, 1, 21, 3), "\x03Velmarch\rleft"));
  Pump();
  // Eight characters in 20 columns leave 12 blank, six on each side.
  EXPECT_EQ(Text(*text, 0), "      Velmarch      ");
  EXPECT_EQ(Text(*text, 1), "left                ");
}

TEST_F(StaticTextScreen, ShowsWhatADescendantGives) {
  class TCounter : public TStaticText {
   public:
    using TStaticText::TStaticText;
    std::string GetText() const override { return "count " + std::to_string(count); }
    int count = 7;
  };
  // The constructor's text must not appear, because the overridden GetText supplies what is drawn.
  auto* counter = Add(std::make_unique<TCounter>(TRect(1, 1, 11, 2), "ignored"));
  Pump();
  EXPECT_EQ(Text(*counter, 0), "count 7   ");
}

}  // namespace
