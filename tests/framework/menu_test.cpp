// The menu bar and its boxes: opening with F10, Alt-letters and the mouse, moving, choosing,
// greyed items, and the help context of the highlighted item.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core_screen.h"

namespace {

using core_test::AppAttr;
using core_test::CoreScreen;
using core_test::Repeat;

constexpr std::uint16_t hcFile = 1000, hcNew = 1001, hcSave = 1002, hcExit = 1003, hcEdit = 1100, hcCopy = 1101,
                        hcPaste = 1102;

class Menus : public CoreScreen {
 protected:
  void Configure() override {
    app.menu = TMenu(
        {TSubMenu("~F~ile", hcFile,
                  {TMenuItem("~N~ew", cmNew, kbNoKey, hcNew), TMenuItem("~S~ave", cmSave, kbF2, hcSave, "F2"),
                   TMenuItem::Line(), TMenuItem("E~x~it", cmCloseAll, kbAltX, hcExit, "Alt-X")}),
         TSubMenu("~E~dit", hcEdit,
                  {TMenuItem("~C~opy", cmCopy, kbNoKey, hcCopy), TMenuItem("~P~aste", cmPaste, kbNoKey, hcPaste)})});
    app.statusDefs = std::vector<TStatusDef>{{0, 999, {{"~F10~ Menu", kbF10, cmMenu}}},
                                             {1000, 1999, {{"~F1~ Help", kbF1, cmHelp}}}};
    app.hint = [](std::uint16_t context) { return context >= 1000 ? "hint " + std::to_string(context) : ""; };
  }
  // Injects keys and handles them; `whileOpen` runs when they are used up (the menu still open)
  // and gives the keys that close it.
  void Keys(std::initializer_list<std::uint16_t> keys, std::function<void()> whileOpen = nullptr) {
    if (whileOpen) app.steps.push_back(std::move(whileOpen));
    for (auto k : keys) terminal.InjectKey(k);
    Pump();
  }
  void Inject(std::initializer_list<std::uint16_t> keys) {
    for (auto k : keys) terminal.InjectKey(k);
  }
  const std::vector<std::uint16_t>& Commands() const { return app.commands; }
};

// The File box: 17 columns from screen column 1, rows 1 to 6.
const std::string kFileTop = " \xDA" + std::string(13, '\xC4') + "\xBF ";
const std::string kFileNew = " \xB3 New         \xB3 ";
const std::string kFileSave = " \xB3 Save     F2 \xB3 ";
const std::string kFileLine = " \xC3" + std::string(13, '\xC4') + "\xB4 ";
const std::string kFileExit = " \xB3 Exit  Alt-X \xB3 ";

TEST_F(Menus, TheBarShowsItsItemsWithHotLetters) {
  EXPECT_EQ(Row(0, 0, 14), "  File  Edit  ");
  EXPECT_EQ(Attrs(0, 0, 8), Repeat(AppAttr(2), 2) + Repeat(AppAttr(4), 1) + Repeat(AppAttr(2), 5));
}

TEST_F(Menus, F10HighlightsTheFirstItemAndDownDropsItsBox) {
  Keys({kbF10}, [&] {
    EXPECT_EQ(Attrs(0, 1, 6), Repeat(AppAttr(5), 1) + Repeat(AppAttr(7), 1) + Repeat(AppAttr(5), 4));
    EXPECT_EQ(Row(1, 1, 17), std::string(17, '\xB1'));  // no box yet
    app.steps.push_back([&] {
      EXPECT_EQ(Row(1, 1, 17), kFileTop);
      EXPECT_EQ(Row(2, 1, 17), kFileNew);
      EXPECT_EQ(Row(3, 1, 17), kFileSave);
      EXPECT_EQ(Row(4, 1, 17), kFileLine);
      EXPECT_EQ(Row(5, 1, 17), kFileExit);
      EXPECT_EQ(Row(6, 1, 17), " \xC0" + std::string(13, '\xC4') + "\xD9 ");
      EXPECT_EQ(Attrs(2, 3, 13),
                Repeat(AppAttr(5), 1) + Repeat(AppAttr(7), 1) + Repeat(AppAttr(5), 11));  // New highlighted
      EXPECT_EQ(Attrs(3, 3, 13), Repeat(AppAttr(2), 1) + Repeat(AppAttr(4), 1) + Repeat(AppAttr(2), 11));
      EXPECT_EQ(Attrs(7, 3, 16), Repeat(0x08, 16));  // the box's shadow
      Inject({kbEsc});
      app.steps.push_back([&] {
        EXPECT_EQ(Row(2, 1, 17), std::string(17, '\xB1'));  // Esc closed the box, the bar stays
        EXPECT_EQ(Attrs(0, 1, 1), Repeat(AppAttr(5), 1));
        Inject({kbEsc});
      });
    });
    Inject({kbDown});
  });
  EXPECT_EQ(Attrs(0, 1, 6), Repeat(AppAttr(2), 1) + Repeat(AppAttr(4), 1) + Repeat(AppAttr(2), 4));
  EXPECT_TRUE(Commands().empty());
}

TEST_F(Menus, ArrowsMoveOverSeparatorsAndEnterChoosesTheItem) {
  // A menu opens on the item chosen last, so the cases start from Home where that matters.
  struct TCase {
    std::vector<std::uint16_t> keys;
    std::uint16_t command;
  };
  const TCase cases[] = {
      {{kbF10, kbEnter, kbEnter}, cmNew},
      {{kbF10, kbDown, kbDown, kbDown, kbEnter}, cmCloseAll},  // over the line to Exit
      {{kbF10, kbDown, kbHome, kbUp, kbEnter}, cmCloseAll},    // Up wraps to the last item
      {{kbF10, kbRight, kbDown, kbHome, kbDown, kbEnter}, cmPaste},
      {{kbF10, kbHome, kbDown, kbRight, kbHome, kbEnter}, cmCopy},  // Right goes to the next box
      {{kbF10, kbHome, kbDown, kbLeft, kbEnd, kbEnter}, cmPaste},   // and Left wraps round the bar
      {{kbAltE, kbHome, kbEnter}, cmCopy},
      {{kbAltF, 'x'}, cmCloseAll},       // a hot letter in the box
      {{kbAltF, kbAltE, 'p'}, cmPaste},  // Alt-letter in a box goes to the bar
      {{kbF10, 'e', 'c'}, cmCopy},
  };
  for (const TCase& c : cases) {
    app.commands.clear();
    for (auto k : c.keys) terminal.InjectKey(k);
    Pump();
    EXPECT_EQ(Commands(), std::vector<std::uint16_t>{c.command}) << c.command;
    EXPECT_EQ(Row(2, 1, 17), std::string(17, '\xB1'));  // closed again
  }
}

TEST_F(Menus, TheMenuRemembersTheItemChosenLast) {
  Keys({kbF10, kbRight, kbDown, kbDown, kbEnter});
  app.commands.clear();
  Keys({kbF10, kbEnter, kbEnter});
  EXPECT_EQ(Commands(), std::vector<std::uint16_t>{cmPaste});
}

TEST_F(Menus, ItemKeysWorkWithTheMenuClosed) {
  Key(kbF2);
  Key(kbAltX);
  EXPECT_EQ(Commands(), (std::vector<std::uint16_t>{cmSave, cmCloseAll}));
}

TEST_F(Menus, DisabledItemsAreGreyedAndCannotBeChosen) {
  TView::DisableCommand(cmPaste);
  TView::DisableCommand(cmSave);
  Pump();  // the idle step tells the menu
  Keys({kbAltE, kbDown}, [&] {
    EXPECT_EQ(Attrs(3, 9, 7), Repeat(AppAttr(6), 7));  // Paste, highlighted and greyed
    Inject({kbEnter, kbUp});
    app.steps.push_back([&] {
      EXPECT_EQ(Attrs(3, 9, 7), Repeat(AppAttr(3), 7));
      Inject({kbEsc, kbEsc});
    });
  });
  EXPECT_TRUE(Commands().empty());
  Key(kbF2);  // nor by its key
  EXPECT_TRUE(Commands().empty());
  TView::EnableCommand(cmPaste);
  Pump();
  Keys({kbAltE, kbDown, kbEnter});
  EXPECT_EQ(Commands(), std::vector<std::uint16_t>{cmPaste});
}

TEST_F(Menus, TheHighlightedItemGivesTheHelpContextAndTheStatusLine) {
  EXPECT_EQ(Row(24, 0, 12), "  F10 Menu  ");
  Keys({kbF10}, [&] {
    EXPECT_EQ(app.CurrentHelpCtx(), hcFile);
    app.steps.push_back([&] {
      EXPECT_EQ(app.CurrentHelpCtx(), hcExit);
      EXPECT_EQ(Row(24, 0, 21), "  F1 Help \xB3 hint 1003");
      Inject({kbAltE});
      app.steps.push_back([&] {
        EXPECT_EQ(app.CurrentHelpCtx(), hcCopy);
        Inject({kbEsc, kbEsc});
      });
    });
    Inject({kbDown, kbUp});
  });
  EXPECT_EQ(app.CurrentHelpCtx(), hcNoContext);
  EXPECT_EQ(Row(24, 0, 12), "  F10 Menu  ");
}

TEST_F(Menus, AClickOnTheBarDropsTheBoxAndAClickOnAnItemChoosesIt) {
  app.steps.push_back([&] {
    EXPECT_EQ(Row(1, 7, 11), " \xDA" + std::string(7, '\xC4') + "\xBF ");  // the Edit box, 11 wide
    terminal.ManualClock().Advance(1000);
    terminal.InjectClick(10, 3);  // Paste
  });
  Click(8, 0);
  EXPECT_EQ(Commands(), std::vector<std::uint16_t>{cmPaste});
}

TEST_F(Menus, DraggingFromTheBarIntoTheBoxChoosesWhereTheMouseIsReleased) {
  Drag({2, 0}, {5, 3});
  EXPECT_EQ(Commands(), std::vector<std::uint16_t>{cmSave});
}

TEST_F(Menus, AClickOutsideClosesTheMenu) {
  app.steps.push_back([&] {
    terminal.ManualClock().Advance(1000);
    terminal.InjectClick(60, 12);
  });
  Click(2, 0);
  EXPECT_TRUE(Commands().empty());
  EXPECT_EQ(Row(2, 1, 17), std::string(17, '\xB1'));
}

}  // namespace
