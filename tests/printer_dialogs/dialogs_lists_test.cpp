#include "printer_dialogs/printer_dialogs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "dialogs_screen.h"
#include "printers/printer_selection.h"
#include "util/error_text.h"

namespace {

using dialogs_test::Flat;
using dialogs_test::Keys;
using dialogs_test::PrinterDialogScreen;
using printers_fixture::Printer;

using Texts = std::vector<std::string>;

constexpr std::uint8_t kActive = kNewPrinterFlags;                                     // 0x7E
constexpr std::uint8_t kDeleted = kNewPrinterFlags | pfDeleted;                        // 0x7F
constexpr std::uint8_t kNotEditable = kNewPrinterFlags & ~pfEditable;                  // 0x76
constexpr std::uint8_t kUnlisted = kNewPrinterFlags & ~pfListed;                       // 0x5E
constexpr std::uint8_t kUnlistedDeleted = (kNewPrinterFlags | pfDeleted) & ~pfListed;  // 0x5F

class PrinterListsScreen : public PrinterDialogScreen {
 protected:
  // The four operations, as the application runs them.
  struct TOperation {
    const char* title;
    std::function<void(PrinterListsScreen&)> run;
  };
  static std::vector<TOperation> Operations() {
    return {
        {"Select a Printer", [](PrinterListsScreen& t) { SelectPrinter(t.database, t.selected); }},
        {"Select Printers To Edit", [](PrinterListsScreen& t) { EditPrinters(t.database); }},
        {"Select Printers To Delete", [](PrinterListsScreen& t) { DeletePrinters(t.database); }},
        {"Select Printers To Un-Delete", [](PrinterListsScreen& t) { UndeletePrinters(t.database); }},
    };
  }
};

TEST_F(PrinterListsScreen, EachListShowsItsRecordsByNameAndNeverOneWithoutPfListed) {
  Open({Printer("Zeta", kActive), Printer("Gone", kDeleted), Printer("Locked", kNotEditable),
        Printer("Hidden", kUnlisted), Printer("Hidden gone", kUnlistedDeleted), Printer("Alpha", kActive)});
  const printers_fixture::Bytes before = File();
  const Texts expected[] = {
      {"Alpha", "Locked", "Zeta"},
      {"Alpha", "Zeta"},
      {"Alpha", "Locked", "Zeta"},
      {"Gone"},
  };
  int i = 0;
  for (const TOperation& operation : Operations()) {
    Texts shown;
    std::string title;
    WhenPicking(
        [&](TPickDialog& d) {
          title = d.title;
          for (int n = 0; n < d.Entries().Count(); ++n) shown.push_back(d.Entries().At(n).text);
        },
        {kbEsc});
    operation.run(*this);
    EXPECT_EQ(title, operation.title);
    EXPECT_EQ(shown, expected[i++]) << operation.title;
  }
  ExpectAllStepsTaken();
  EXPECT_EQ(database.Close(), ioOk);
  EXPECT_EQ(File(), before);
}

TEST_F(PrinterListsScreen, AnEmptyListSaysSoWhenEveryPrinterIsDeletedOnlyUnDeleteListsThem) {
  Open({Printer("One", kDeleted), Printer("Two", kDeleted), Printer("Three", kUnlisted)});
  const std::string messages[] = {"There are no Printers in the Database.", "There are no Active Printers to Edit.",
                                  "There are no Active Printers to Delete."};
  int i = 0;
  for (const TOperation& operation : Operations()) {
    std::string box;
    Texts shown;
    if (i < 3)
      NoteBox(box);
    else
      NoteList(shown, {kbEsc});
    operation.run(*this);
    if (i < 3)
      EXPECT_EQ(Flat(box), messages[i]) << operation.title;
    else
      EXPECT_EQ(shown, (Texts{"One", "Two"}));
    ++i;
  }
  ExpectAllStepsTaken();
}

TEST_F(PrinterListsScreen, SelectingWritesTheChosenPrinterToPrinterNfoAndTabCannotMark) {
  Open({Printer("Zeta"), Printer("Gone", kDeleted), Printer("Mid")});
  std::string box;
  When({kbTab});
  NoteBox(box);
  When({kbDown, kbEnter});
  SelectPrinter(database, selected);
  ExpectAllStepsTaken();
  EXPECT_EQ(Flat(box), "The items in this list can not be marked.");
  EXPECT_EQ(selected.printer, Printer("Zeta"));
  EXPECT_EQ(test_support::ReadBytes(selected.fileName), printers_fixture::FileOf({Printer("Zeta")}));

  // Cancelled: nothing changes.
  When({kbEsc});
  SelectPrinter(database, selected);
  EXPECT_EQ(selected.printer, Printer("Zeta"));
}

TEST_F(PrinterListsScreen, ASelectionOverOneAnotherCopyOfTheProgramMadeAsksFirst) {
  Open({Printer("Zeta"), Printer("Mid")});
  ASSERT_EQ(SaveSelected(selected.fileName, TPrinterInfo{}), ioOk);
  ASSERT_EQ(selected.Load(), ioOk);
  // Another copy of the program selects its printer.
  ASSERT_EQ(SaveSelected(selected.fileName, Printer("Zeta")), ioOk);
  const auto theirs = test_support::ReadBytes(selected.fileName);

  std::string box;
  When({kbEnter});         // Mid, the first of the list
  NoteBox(box, {kbAltC});  // ~C~ancel
  SelectPrinter(database, selected);
  ExpectAllStepsTaken();
  EXPECT_NE(Flat(box).find("Another program changed the file since it was read or saved here..."), std::string::npos)
      << box;
  EXPECT_EQ(test_support::ReadBytes(selected.fileName), theirs);

  When({kbEnter});
  When({kbAltO});  // ~O~verwrite
  SelectPrinter(database, selected);
  ExpectAllStepsTaken();
  EXPECT_EQ(selected.printer, Printer("Mid"));
  EXPECT_EQ(test_support::ReadBytes(selected.fileName), printers_fixture::FileOf({Printer("Mid")}));
}

TEST_F(PrinterListsScreen, TwoMarkedAndOkOnAThirdDeletesAllThreeCancelDeletesNone) {
  Open({Printer("P1"), Printer("P2"), Printer("P3"), Printer("P4")});
  When({kbTab, kbDown, kbTab, kbEsc});
  DeletePrinters(database);
  EXPECT_EQ(database.Close(), ioOk);
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(Record(n).Flags, kActive) << n;

  When({kbTab, kbDown, kbDown, kbTab, kbUp, kbEnter});  // P1 and P3 marked, OK on P2
  DeletePrinters(database);
  // The last one waits in the buffer until the next read or the end.
  EXPECT_EQ(Record(1).Flags, kDeleted);
  EXPECT_EQ(Record(2).Flags, kDeleted);
  EXPECT_EQ(Record(3).Flags, kActive);
  EXPECT_TRUE(database.Modified());
  EXPECT_EQ(database.Close(), ioOk);
  EXPECT_EQ(Record(3).Flags, kDeleted);
  EXPECT_EQ(Record(4).Flags, kActive);

  When({kbDown, kbEnter});  // the list holds P1 to P3: P2 is restored
  UndeletePrinters(database);
  EXPECT_EQ(database.Close(), ioOk);
  EXPECT_EQ(Record(2).Flags, kActive);
  EXPECT_EQ(Record(1).Flags, kDeleted);
  ExpectAllStepsTaken();
}

TEST_F(PrinterListsScreen, AFileErrorIsShownAndEndsTheOperation) {
  Open({Printer("P1"), Printer("P2")});
  // The file shrinks behind the database's back: the list cannot be read.
  test_support::WriteBytes(Path(), printers_fixture::FileOf({Printer("P1")}));
  std::string box;
  NoteBox(box);
  DeletePrinters(database);
  ExpectAllStepsTaken();
  EXPECT_NE(Flat(box).find("PRINTERS.PRF"), std::string::npos) << box;
  EXPECT_NE(Flat(box).find(ErrorWords(ioDiskReadError)), std::string::npos) << box;

  // PRINTER.NFO cannot be written: the selection stays as it was.
  Open({Printer("P1")});
  std::filesystem::create_directory(selected.fileName);
  When({kbEnter});
  NoteBox(box);
  SelectPrinter(database, selected);
  ExpectAllStepsTaken();
  EXPECT_NE(Flat(box).find("PRINTER.NFO"), std::string::npos) << box;
  EXPECT_FALSE(selected.printer.IsPrinter());
}

}  // namespace
