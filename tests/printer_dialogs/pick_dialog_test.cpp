#include "printer_dialogs/pick_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs_screen.h"
#include "util/text.h"

namespace {

using dialogs_test::DialogScreen;
using dialogs_test::Fill;
using dialogs_test::Flat;
using dialogs_test::Keys;
using dialogs_test::MarkedTexts;

const std::vector<std::string> kPrinters = {"IBM Proprinter", "HP LaserJet 75", "Epson LQ",
                                            "Star NL-10",     "Epson FX-86e",   "HP LaserJet 150"};

class PickDialogScreen : public DialogScreen {
 protected:
  void SetUp() override { Fill(printers, kPrinters); }

  TPickCollection printers;
};

TEST_F(PickDialogScreen, FortyEntriesShowFifteenRowsAndTheIndicatorOnTheFrame) {
  TPickCollection list;
  std::vector<std::string> texts;
  for (int i = 1; i <= 40; ++i) texts.push_back("Printer " + ZeroPad(IntText(i), 2));
  Fill(list, texts);

  TRect bounds;
  std::vector<std::string> rows;
  std::vector<std::string> indicators;
  bool sameColourAsFrame = false;
  const auto indicator = [&](TPickDialog& d) { indicators.push_back(Text(d, d.size.y - 1).substr(13, 7)); };
  WhenPicking(
      [&](TPickDialog& d) {
        bounds = d.GetBounds();
        rows = Rows(d);
        indicator(d);
        const std::string attributes = Attributes(d, d.size.y - 1);
        sameColourAsFrame = attributes[13] == attributes[1] && attributes[19] == attributes[1];
      },
      {kbDown});
  WhenPicking(indicator, {kbEnd});
  WhenPicking(indicator, {kbCtrlPgDn});
  WhenPicking(indicator, {kbEsc});
  EXPECT_EQ(PickFromList("Select a Printer", list), kPickCancelled);
  ExpectAllStepsTaken();

  // 31 columns of text and 15 rows of entries, centred on the 80 x 23 desktop.
  EXPECT_EQ(bounds, TRect(23, 0, 57, 23));
  ASSERT_EQ(rows.size(), 23u);
  EXPECT_NE(rows[0].find(" Select a Printer "), std::string::npos) << rows[0];
  EXPECT_EQ(rows[1].substr(11, 12), "F9 to Search");
  EXPECT_EQ(rows[4].substr(1, 13), "   Printer 01");
  EXPECT_EQ(rows[18].substr(1, 13), "   Printer 15");
  EXPECT_EQ(rows[19].substr(1, 13), "             ");
  EXPECT_NE(rows[20].find("Cancel"), std::string::npos);
  EXPECT_NE(rows[20].find("Okay"), std::string::npos);
  EXPECT_EQ(indicators, (std::vector<std::string>{" 01:40 ", " 02:40 ", " 15:40 ", " 40:40 "}));
  EXPECT_TRUE(sameColourAsFrame);
}

TEST_F(PickDialogScreen, TheSizeFollowsTheTitleTheLongestTextAndTheNumberOfEntries) {
  struct TCase {
    std::string title;
    std::vector<std::string> texts;
    TPoint size;
  };
  const TCase cases[] = {
      {"Short", {"a", "b", "c"}, {34, 11}},
      {"Select Printers To Un-Delete", {"a"}, {40, 9}},
      {"Short", {std::string(50, 'n')}, {56, 9}},
      {std::string(300, 't'), {"a"}, {80, 9}},  // never wider than the desktop
  };
  for (const TCase& c : cases) {
    TPickCollection list;
    Fill(list, c.texts);
    EXPECT_EQ(TPickDialog::SizeFor(c.title, list), c.size) << c.title.size();
  }
}

TEST_F(PickDialogScreen, OkChoosesAndMarksTheFocusedEntryEscCancelsAndAnEmptyListShowsNothing) {
  for (const bool marking : {true, false}) {
    SCOPED_TRACE(marking ? "marking allowed" : "marking forbidden");
    printers.MarkingAllowed = marking;
    for (int i = 0; i < printers.Count(); ++i) printers.At(i).SetMarked(false);
    printers.ChosenIndex = -1;

    When({kbEsc});
    EXPECT_EQ(PickFromList("Printers", printers), kPickCancelled);
    EXPECT_EQ(printers.ChosenIndex, -1);
    EXPECT_TRUE(MarkedTexts(printers).empty());

    When({kbDown, kbDown, kbEnter});  // the third by name: HP LaserJet 150, the sixth inserted
    EXPECT_EQ(PickFromList("Printers", printers), 6);
    EXPECT_EQ(printers.ChosenIndex, 2);
    EXPECT_EQ(MarkedTexts(printers), std::vector<std::string>{"HP LaserJet 150"});
  }
  TPickCollection empty;
  EXPECT_EQ(PickFromList("Printers", empty), kPickEmpty);
  ExpectAllStepsTaken();
}

TEST_F(PickDialogScreen, TypingJumpsToTheFirstEntryAtOrAfterTheTextAMoveForgetsIt) {
  struct TCase {
    Keys keys;
    std::string focused;
    std::string search;
  };
  const TCase cases[] = {
      {{"H"}, "HP LaserJet 150", "H"},
      {{"hp l"}, "HP LaserJet 150", "HP L"},
      {{"HP LASERJET 7"}, "HP LaserJet 75", "HP LASERJET 7"},
      {{"HZZ"}, "IBM Proprinter", "HZZ"},
      {{"ZZ"}, "Star NL-10", "ZZ"},  // no key is that large: the last entry
      {{"IX", kbBack}, "IBM Proprinter", "I"},
      {{"IBM", kbDel}, "IBM Proprinter", ""},
      {{"IBM", kbUp}, "HP LaserJet 75", ""},
      {{"S", kbHome}, "Epson FX-86e", ""},
      {{"S", " "}, "Star NL-10", "S "},                                        // a blank is typed, it does not choose
      {{std::string(40, 'A').c_str()}, "Epson FX-86e", std::string(28, 'A')},  // up to W - 6 = 28
  };
  for (const TCase& c : cases) {
    std::string focused;
    std::string search;
    std::string searchLine;
    When(c.keys);
    WhenPicking(
        [&](TPickDialog& d) {
          focused = Focused(d);
          search = d.SearchText();
          searchLine = Text(d, 2).substr(3, 29);
        },
        {kbEsc});
    EXPECT_EQ(PickFromList("Printers", printers), kPickCancelled);
    EXPECT_EQ(focused, c.focused) << c.search;
    EXPECT_EQ(search, c.search);
    EXPECT_EQ(searchLine, FitText(c.search, 29)) << c.search;
  }
  ExpectAllStepsTaken();
}

TEST_F(PickDialogScreen, ClicksMoveTheFocusAndForgetTheSearchADoubleClickChooses) {
  std::string search = "not looked at";
  When({"HP"});
  WhenPicking(
      [&](TPickDialog& d) {
        terminal.ManualClock().Advance(1000);
        const TPoint at = d.List()->MakeGlobal({5, 4});  // IBM Proprinter
        terminal.InjectClick(at.x, at.y);
      },
      {});
  WhenPicking(
      [&](TPickDialog& d) {
        search = d.SearchText();
        terminal.ManualClock().Advance(1000);
        const TPoint at = d.List()->MakeGlobal({5, 1});  // Epson LQ
        terminal.InjectClick(at.x, at.y);
        terminal.InjectClick(at.x, at.y);
      },
      {});
  EXPECT_EQ(PickFromList("Printers", printers), 3);
  EXPECT_EQ(search, "");
  ExpectAllStepsTaken();
}

TEST_F(PickDialogScreen, TheButtonsAnswerClicksButNeverTakeTheFocus) {
  // The face of a button: Cancel from column b, Okay up to column W - b, with b = (W - 20) / 3.
  const auto clickButton = [this](TPickDialog& d, bool okay) {
    const int b = (d.size.x - 20) / 3;
    const TPoint at = d.MakeGlobal({okay ? d.size.x - b - 5 : b + 5, d.size.y - 3});
    terminal.ManualClock().Advance(1000);
    terminal.InjectClick(at.x, at.y);
  };
  bool listKeepsFocus = false;
  When({kbTab, kbShiftTab, kbTab});
  WhenPicking(
      [&](TPickDialog& d) {
        listKeepsFocus = d.Current() == d.List();
        clickButton(d, false);
      },
      {});
  EXPECT_EQ(PickFromList("Printers", printers), kPickCancelled);
  EXPECT_TRUE(listKeepsFocus);

  When({kbDown});
  WhenPicking([&](TPickDialog& d) { clickButton(d, true); }, {});
  EXPECT_EQ(PickFromList("Printers", printers), 3);  // Epson LQ
  EXPECT_TRUE(listKeepsFocus);
  ExpectAllStepsTaken();
}

TEST_F(PickDialogScreen, TabMarksWhereMarkingIsAllowedAndExplainsWhereNot) {
  std::vector<std::string> rows;
  std::vector<std::string> marked;
  When({kbTab, kbDown, kbTab, kbDown, kbTab, kbTab});
  WhenPicking(
      [&](TPickDialog& d) {
        rows = Rows(d);
        marked = MarkedTexts(d.Entries());
      },
      {kbEsc});
  EXPECT_EQ(PickFromList("Printers", printers), kPickCancelled);
  EXPECT_EQ(marked, (std::vector<std::string>{"Epson FX-86e", "Epson LQ"}));
  EXPECT_EQ(rows[4].substr(1, 15), " \xF0 Epson FX-86e");
  EXPECT_EQ(rows[5].substr(1, 11), " \xF0 Epson LQ");
  EXPECT_EQ(rows[6].substr(1, 18), "   HP LaserJet 150");

  printers.MarkingAllowed = false;
  std::string box;
  When({kbDown, kbTab});
  NoteBox(box);
  When({kbEnter});
  EXPECT_EQ(PickFromList("Printers", printers), 3);  // OK still chooses: Epson LQ
  EXPECT_NE(Flat(box).find("The items in this list can not be marked."), std::string::npos) << box;
  ExpectAllStepsTaken();
}

}  // namespace
