// The status line: the definition of the current help context, hidden keys, greyed keys,
// clicks, and the hint after the keys.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core_screen.h"
#include "framework/window.h"

namespace {

using core_test::AppAttr;
using core_test::CoreScreen;
using core_test::Repeat;

constexpr std::uint16_t cmOne = 1001, cmTwo = 1002, cmHidden = 1003;

class StatusLine : public CoreScreen {
 protected:
  void Configure() override {
    app.statusDefs = std::vector<TStatusDef>{
        {0, 0, {{"", kbF1, cmHelp}}},
        {100, 199, {{"~F2~ One", kbF2, cmOne}, {"~F3~ Two", kbF3, cmTwo}, {"", kbF9, cmHidden}}},
        {200, 200, {}},
    };
    app.hint = [](std::uint16_t context) {
      return context == 150 || context == 200 ? "A hint for " + std::to_string(context) : "";
    };
  }
  void Focus(std::uint16_t context) {
    if (window == nullptr) window = TProgram::deskTop->Insert(std::make_unique<TWindow>(TRect(0, 0, 30, 8), "", 0));
    window->helpCtx = context;
    Pump();
  }
  TWindow* window = nullptr;
};

TEST_F(StatusLine, ShowsTheKeysOfTheDefinitionForTheCurrentContext) {
  EXPECT_EQ(Row(24), std::string(80, ' '));  // context 0: F1 works but is not shown
  Focus(120);
  EXPECT_EQ(Row(24, 0, 20), "  F2 One  F3 Two    ");
  EXPECT_EQ(Attrs(24, 0, 6), Repeat(AppAttr(2), 2) + Repeat(AppAttr(4), 2) + Repeat(AppAttr(2), 2));
  Focus(150);
  EXPECT_EQ(Row(24, 0, 36), "  F2 One  F3 Two \xB3 A hint for 150   ");
  Focus(200);  // a definition without keys: only the hint
  EXPECT_EQ(Row(24, 0, 18), " \xB3 A hint for 200 ");
  Focus(300);  // no definition at all
  EXPECT_EQ(Row(24), std::string(80, ' '));
}

TEST_F(StatusLine, KeysOfTheCurrentDefinitionBecomeTheirCommandsShownOrNot) {
  Focus(120);
  Key(kbF2);
  Key(kbF9);
  Key(kbF1);  // belongs to another context
  EXPECT_EQ(app.commands, (std::vector<std::uint16_t>{cmOne, cmHidden}));
}

TEST_F(StatusLine, DisabledKeysAreGreyedAndDoNothing) {
  Focus(120);
  TView::DisableCommand(cmTwo);
  Pump();
  EXPECT_EQ(Attrs(24, 10, 6), Repeat(AppAttr(3), 6));
  Key(kbF3);
  EXPECT_TRUE(app.commands.empty());
  TView::EnableCommand(cmTwo);
  Pump();
  EXPECT_EQ(Attrs(24, 10, 6), Repeat(AppAttr(4), 2) + Repeat(AppAttr(2), 4));
}

TEST_F(StatusLine, AClickOnAKeyPostsItsCommandWhenReleasedOverIt) {
  Focus(120);
  Click(4, 24);
  EXPECT_EQ(app.commands, std::vector<std::uint16_t>{cmOne});
  Drag({4, 24}, {40, 24});  // released away from the key
  EXPECT_EQ(app.commands, std::vector<std::uint16_t>{cmOne});
  Drag({4, 24}, {12, 24});  // slid onto the other key
  EXPECT_EQ(app.commands, (std::vector<std::uint16_t>{cmOne, cmTwo}));
}

TEST_F(StatusLine, AHintLongerThanTheLineIsCut) {
  app.hint = [](std::uint16_t) { return std::string(200, 'h'); };
  Focus(120);
  app.Redraw();
  EXPECT_EQ(Row(24, 17, 63), "\xB3 " + std::string(61, 'h'));
}

}  // namespace
