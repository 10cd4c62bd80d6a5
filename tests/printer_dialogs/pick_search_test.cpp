/*
 * Drives the search inside the printer pick list with scripted keys. Each test queues steps for
 * the dialogs that will come up, then calls PickFromList, which uses them up in order. The step
 * functions write what they see into locals captured by reference, so the expectations have to
 * come after that call. Marks changed in the search reach the list however the search ends, while
 * its focus comes back only with a choice.
 */
#include "printer_dialogs/pick_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs_screen.h"

namespace {

using dialogs_test::DialogScreen;
using dialogs_test::Fill;
using dialogs_test::Flat;
using dialogs_test::Keys;
using dialogs_test::MarkedTexts;

using Texts = std::vector<std::string>;

// Sorted by name: Epson FX-86e, Epson LQ, HP LaserJet 150, HP LaserJet 75, IBM Proprinter, Star NL-10.
class PickSearchScreen : public DialogScreen {
 protected:
  void SetUp() override {
    Fill(printers, {"IBM Proprinter", "HP LaserJet 75", "Epson LQ", "Star NL-10", "Epson FX-86e", "HP LaserJet 150"});
  }
  // F9, then `answer` in the "Enter Search String" box.
  void Search(const char* answer) {
    // Two steps, because F9 goes to the list and the answer goes to the input box it opens.
    When({kbF9});
    When([this](TView& box) { inputTitle = Rows(box)[0]; }, {answer, kbEnter});
  }

  TPickCollection printers;
  std::string inputTitle;
};

TEST_F(PickSearchScreen, MarksMadeInTheSearchAndItsChoiceCarryOverToTheList) {
  std::string title;
  Texts found;
  Texts markedThere;
  std::string focused;
  Texts markedHere;
  When({kbTab, kbDown, kbTab});  // Epson FX-86e and Epson LQ
  Search("laser");
  WhenPicking(
      [&](TPickDialog& d) {
        title = Rows(d)[0];
        for (int i = 0; i < d.Entries().Count(); ++i) found.push_back(d.Entries().At(i).text);
      },
      {kbTab, kbDown, kbEnter});  // marks HP LaserJet 150, chooses HP LaserJet 75
  WhenPicking(
      [&](TPickDialog& d) {
        focused = Focused(d);
        markedHere = MarkedTexts(d.Entries());
      },
      {kbEnter});
  // 2 is the chosen entry's place in the Fill list, not its row in the sorted one, where it is
  // fourth. Choosing it in the search also marked it, without a Tab.
  EXPECT_EQ(PickFromList("Select Printers To Delete", printers), 2);  // HP LaserJet 75
  ExpectAllStepsTaken();

  EXPECT_NE(inputTitle.find(" Enter Search String "), std::string::npos) << inputTitle;
  EXPECT_NE(title.find(" Search : laser "), std::string::npos) << title;
  EXPECT_EQ(found, (Texts{"HP LaserJet 150", "HP LaserJet 75"}));
  EXPECT_EQ(focused, "HP LaserJet 75");
  EXPECT_EQ(markedHere, (Texts{"Epson FX-86e", "Epson LQ", "HP LaserJet 150", "HP LaserJet 75"}));
}

TEST_F(PickSearchScreen, TheSearchShowsTheMarksAndACancelledOneKeepsItsChangesButNotItsFocus) {
  Texts markedThere;
  std::string focused;
  Texts markedHere;
  When({kbDown, kbTab, kbEnd});  // Epson LQ marked, Star NL-10 focused
  Search("SON");
  // "SON" finds both Epsons whatever the case. Down and Tab take the mark off Epson LQ, and Esc
  // does not bring it back.
  WhenPicking([&](TPickDialog& d) { markedThere = MarkedTexts(d.Entries()); }, {kbDown, kbTab, kbEsc});
  WhenPicking(
      [&](TPickDialog& d) {
        focused = Focused(d);
        markedHere = MarkedTexts(d.Entries());
      },
      {kbEsc});
  EXPECT_EQ(PickFromList("Select Printers To Delete", printers), kPickCancelled);
  ExpectAllStepsTaken();
  EXPECT_EQ(markedThere, Texts{"Epson LQ"});
  EXPECT_TRUE(markedHere.empty());
  EXPECT_EQ(focused, "Star NL-10");
}

TEST_F(PickSearchScreen, NoMatchIsReportedAndChangesNothingAnEmptyAnswerSearchesNothing) {
  std::string box;
  std::string focused;
  Texts marked;
  When({kbDown, kbTab});  // Epson LQ
  Search("zzz");
  // The report of the failed search is a box of its own and needs its own step before the next F9.
  NoteBox(box);
  When({kbF9});
  When({kbEsc});  // the search box cancelled
  WhenPicking(
      [&](TPickDialog& d) {
        focused = Focused(d);
        marked = MarkedTexts(d.Entries());
      },
      {kbEsc});
  EXPECT_EQ(PickFromList("Select Printers To Delete", printers), kPickCancelled);
  ExpectAllStepsTaken();
  EXPECT_EQ(Flat(box), NoMatchText("zzz"));
  EXPECT_EQ(NoMatchText("zzz"), "There were no matches to the search for \"zzz\"");
  EXPECT_EQ(focused, "Epson LQ");
  EXPECT_EQ(marked, Texts{"Epson LQ"});
}

}  // namespace
