#include "printer_dialogs/edit_printer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dialogs_screen.h"
#include "printer_dialogs/printer_dialogs.h"
#include "util/error_text.h"

namespace {

using dialogs_test::Flat;
using dialogs_test::K;
using dialogs_test::Keys;
using dialogs_test::PrinterDialogScreen;
using printers_fixture::Printer;

// A printer of the fixture with a letter page at 60 x 72 dpi, which the form lets through.
TPrinterInfo PagePrinter(std::string_view name) {
  TPrinterInfo p = Printer(name);
  p.AreaWidth = DoubleToReal48(8.0);
  p.AreaLength = DoubleToReal48(11.0);
  p.DpiH = DoubleToReal48(60);
  p.DpiV = DoubleToReal48(72);
  return p;
}

// A column printer as the shipped ones are, with codes that need the notation: control bytes, a
// zero byte, blanks at the ends of a code.
TPrinterInfo EpsonPrinter() {
  TPrinterInfo p = Printer("Epson FX/LX (9-pin)  60 x 72 dpi");
  p.Pitch10 = "\x12\x1BP";
  p.Reset = "\x1B@";
  p.SetUp = " A ";
  p.FormFeed = "\x0C";
  p.Graphics1 = std::string_view("\x1BK\x00", 3);
  p.PixDown = "\x1BJ\x18";
  p.AreaWidth = DoubleToReal48(8.0);
  p.AreaLength = DoubleToReal48(10.5);
  p.DpiH = DoubleToReal48(60);
  p.DpiV = DoubleToReal48(72);
  return p;
}

// `n` presses of Down: from the name to the n-th field after it.
Keys Downs(int n) { return Keys(static_cast<std::size_t>(n), K(kbDown)); }
Keys Then(Keys keys, const Keys& more) {
  keys.insert(keys.end(), more.begin(), more.end());
  return keys;
}

class EditPrinterScreen : public PrinterDialogScreen {
 protected:
  // Edits record n with `keys` typed into the form; the text of the box that follows, if any.
  std::string Edit(int n, const Keys& keys, bool expectBox) {
    EXPECT_EQ(database.ReadRecord(n), ioOk);
    std::string box;
    When([this](TView& form) { rows = Rows(form); }, keys);
    if (expectBox) NoteBox(box);
    EditPrinter(database);
    ExpectAllStepsTaken();
    return box;
  }

  std::vector<std::string> rows;  // of the form, as it was shown
};

TEST_F(EditPrinterScreen, TheFormShowsEveryFieldAndAnUnchangedOkWritesNothing) {
  TPrinterInfo raster = EpsonPrinter();
  raster.Name = "Raster";
  raster.RasterStyle = 1;
  Open({EpsonPrinter(), raster});
  const printers_fixture::Bytes before = File();

  EXPECT_EQ(Edit(1, {kbAltO}, true), "No changes mage to :\nEpson FX/LX (9-pin)  60 x 72 dpi");
  ASSERT_EQ(rows.size(), 23u);
  EXPECT_NE(rows[0].find(" Edit Printer Information "), std::string::npos) << rows[0];
  // Labels show from the column after their place, fields from the column after their view's.
  const struct {
    int row, column;
    std::string text;
  } shown[] = {
      {1, 4, "Printer Name   :  Epson FX/LX (9-pin)  60 x 72 dpi"},
      {3, 4, "Print 10 cpi   :  #018#027P"},
      {9, 4, "Printer Set-Up :  #032A#032"},
      {10, 4, "Printer Reset  :  #027@"},
      {11, 4, "Graphics - pt1 :  #027K#000"},
      {16, 4, "Grx Pix - Down :  #027J#024"},
      {19, 4, "Form Feed      :  #012"},
      {20, 4, "Area Wid (in.) :      8.0000"},
      {21, 4, "Area Len (in.) :     10.5000"},
      {3, 54, "Is Raster Style :  N"},
      {5, 54, "dpi (H)   :     60"},
      {6, 54, "dpi (V)   :     72"},
  };
  for (const auto& s : shown) {
    const std::string& row = rows[static_cast<std::size_t>(s.row)];
    EXPECT_EQ(row.substr(static_cast<std::size_t>(s.column), s.text.size()), s.text);
  }
  EXPECT_NE(rows[20].find("Cancel"), std::string::npos) << rows[20];
  EXPECT_NE(rows[20].find("Okay"), std::string::npos) << rows[20];

  EXPECT_EQ(Edit(2, {kbEsc}, true), "No changes mage to :\nRaster");
  EXPECT_EQ(rows[3].substr(54, 20), "Is Raster Style :  Y");
  EXPECT_EQ(Edit(2, {kbAltO}, true), "No changes mage to :\nRaster");
  EXPECT_FALSE(database.Modified());
  EXPECT_EQ(File(), before);
}

TEST_F(EditPrinterScreen, CodesAreTypedInTheNotationAndCutToTheirField) {
  Open({EpsonPrinter()});
  // Pitch10, Graphics2 (10 bytes at most), PixLeft, Form Feed (5 at most), counted from the name.
  Edit(1, Then(Downs(1), {"#27E", kbAltO}), false);
  EXPECT_EQ(Record(1).Pitch10.Str(),
            "\x1B"
            "E");
  Edit(1, Then(Downs(10), {"#001#002#003#004#005#006#007#008#009#010#011", kbAltO}), false);
  EXPECT_EQ(Record(1).Graphics2.Str(), "\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A");
  Edit(1, Then(Downs(15), {"#x#", kbAltO}), false);
  EXPECT_EQ(Record(1).PixLeft.Str(), "#x#");
  Edit(1, Then(Downs(17), {"ABCDEFG", kbAltO}), false);
  EXPECT_EQ(Record(1).FormFeed.Str(), "ABCDE");

  // The rest of the record is as it was, and reopening shows the codes in the notation.
  TPrinterInfo expected = EpsonPrinter();
  expected.Pitch10 =
      "\x1B"
      "E";
  expected.Graphics2 = "\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A";
  expected.PixLeft = "#x#";
  expected.FormFeed = "ABCDE";
  EXPECT_EQ(Record(1), expected);
  EXPECT_EQ(Edit(1, {kbEsc}, true), "No changes mage to :\nEpson FX/LX (9-pin)  60 x 72 dpi");
  EXPECT_EQ(rows[3].substr(22, 5), "#027E");
}

TEST_F(EditPrinterScreen, NumbersTheRasterFlagAndAFullLengthNameAreStored) {
  const std::string name(50, 'N');
  Open({PagePrinter(name)});
  const printers_fixture::Bytes before = File();
  // The box widens for the long name, which shows whole.
  EXPECT_EQ(Flat(Edit(1, {kbAltO}, true)), "No changes mage to : " + name);
  EXPECT_EQ(File(), before);
  Edit(1, Then(Downs(18), {"8.5", kbDown, "11", kbDown, "y", kbDown, "300", kbDown, "150", kbAltO}), false);
  const TPrinterInfo stored = Record(1);
  EXPECT_EQ(stored.Name.Str(), name);
  EXPECT_EQ(Real48ToDouble(stored.AreaWidth), 8.5);
  EXPECT_EQ(Real48ToDouble(stored.AreaLength), 11.0);
  EXPECT_EQ(stored.RasterStyle, 1);
  EXPECT_EQ(Real48ToDouble(stored.DpiH), 300.0);
  EXPECT_EQ(Real48ToDouble(stored.DpiV), 150.0);
  EXPECT_EQ(stored.Flags, kNewPrinterFlags);
}

// The row of the form's focused control.
int FocusedRow(TView& form) { return static_cast<TFormWindow&>(form).Current()->origin.y; }

// Leaving an area or a resolution outside its range names the range in an error box, and the
// field keeps the focus until it holds a number inside; then OK writes it.
TEST_F(EditPrinterScreen, AreasAndResolutionsAreKeptInTheirRangesOnLeavingTheirField) {
  struct TCase {
    int downs;  // from the name to the field
    const char* bad;
    const char* message;
    const char* good;
    TReal48 TPrinterInfo::*stored;
    double value;
  };
  const TCase cases[] = {
      {21, "0", "dpi (H): '0' is not a number from 1 to 1200.", "300", &TPrinterInfo::DpiH, 300},
      {22, "-5", "dpi (V): '-5' is not a number from 1 to 1200.", "1200", &TPrinterInfo::DpiV, 1200},
      {21, "1201", "dpi (H): '1201' is not a number from 1 to 1200.", "1", &TPrinterInfo::DpiH, 1},
      {18, "0", "Area Wid (in.): '0.0000' is not a number from 1 to 50.", "13.6", &TPrinterInfo::AreaWidth, 13.6},
      {19, "99999", "Area Len (in.): '99999.0000' is not a number from 1 to 50.", "50", &TPrinterInfo::AreaLength, 50},
      {18, ".5", "Area Wid (in.): '0.5000' is not a number from 1 to 50.", "1", &TPrinterInfo::AreaWidth, 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.bad);
    Open({EpsonPrinter()});
    ASSERT_EQ(database.ReadRecord(1), ioOk);
    const int row = c.downs >= 21 ? c.downs - 16 : c.downs + 2;  // the codes fill rows 3 to 19
    std::string box;
    When(Then(Downs(c.downs), {c.bad, kbDown}));
    NoteBox(box);
    When([&](TView& form) { EXPECT_EQ(FocusedRow(form), row); }, {c.good, kbAltO});
    EditPrinter(database);
    ExpectAllStepsTaken();
    EXPECT_EQ(Flat(box), c.message);
    EXPECT_EQ(Record(1).*c.stored, DoubleToReal48(c.value));
  }
}

// OK asks every range: the form stays open on the first field that fails (the focused one first,
// then from the last added back), and Esc still cancels.
TEST_F(EditPrinterScreen, OkWithANumberOutsideItsRangeKeepsTheFormOpen) {
  Open({EpsonPrinter()});
  ASSERT_EQ(database.ReadRecord(1), ioOk);
  const printers_fixture::Bytes before = File();
  std::string typed;
  std::string unchanged;
  When(Then(Downs(21), {"0", kbAltO}));
  NoteBox(typed);
  When([&](TView& form) { EXPECT_EQ(FocusedRow(form), 5); }, {kbEsc});
  NoteBox(unchanged);
  EditPrinter(database);
  EXPECT_EQ(Flat(typed), "dpi (H): '0' is not a number from 1 to 1200.");
  EXPECT_EQ(unchanged, "No changes mage to :\nEpson FX/LX (9-pin)  60 x 72 dpi");
  EXPECT_EQ(File(), before);

  // A new printer's record is all zeros: OK names the last resolution first, then the others.
  std::vector<std::string> boxes(4);
  When({"New One", kbAltO});
  NoteBox(boxes[0]);
  When([&](TView& form) { EXPECT_EQ(FocusedRow(form), 6); }, {"72", kbAltO});
  NoteBox(boxes[1]);
  When({"60", kbAltO});
  NoteBox(boxes[2]);
  When({"11", kbAltO});
  NoteBox(boxes[3]);
  When({"8", kbAltO});
  AddPrinter(database);
  ExpectAllStepsTaken();
  for (std::string& box : boxes) box = Flat(box);
  EXPECT_EQ(boxes, (std::vector<std::string>{"dpi (V): '0' is not a number from 1 to 1200.",
                                             "dpi (H): '0' is not a number from 1 to 1200.",
                                             "Area Len (in.): '0.0000' is not a number from 1 to 50.",
                                             "Area Wid (in.): '0.0000' is not a number from 1 to 50."}));
  EXPECT_EQ(Record(2), PagePrinter("New One"));
}

TEST_F(EditPrinterScreen, ANewPrinterIsWrittenOnlyWhenChangedIntoAReusableSlotOrAtTheEnd) {
  constexpr std::uint8_t kDeletedKept = (kNewPrinterFlags | pfDeleted) & ~pfReusable;
  constexpr std::uint8_t kDeletedReusable = kNewPrinterFlags | pfDeleted;
  struct TCase {
    std::vector<std::uint8_t> flags;
    int slot;
  };
  const TCase cases[] = {
      {{kNewPrinterFlags, kDeletedKept}, 3},
      {{kDeletedKept, kDeletedReusable, kDeletedReusable}, 2},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.slot);
    test_support::WriteBytes(Path(), printers_fixture::FileWithFlags(c.flags));
    Open({});
    test_support::WriteBytes(Path(), printers_fixture::FileWithFlags(c.flags));
    ASSERT_EQ(database.Open(Path()), ioOk);
    const printers_fixture::Bytes before = File();

    std::string box;
    When({"Cancelled", kbEsc});
    NoteBox(box);
    AddPrinter(database);
    EXPECT_EQ(box, "No changes mage to :");
    EXPECT_EQ(File(), before);
    EXPECT_EQ(database.RecordCount(), static_cast<int>(c.flags.size()));

    When(Then(Keys{"New One"}, Then(Downs(18), {"8", kbDown, "11", kbDown, kbDown, "60", kbDown, "72", kbAltO})));
    AddPrinter(database);
    ExpectAllStepsTaken();
    EXPECT_EQ(Record(c.slot), PagePrinter("New One"));
    EXPECT_EQ(File().size(), std::max(before.size(), static_cast<std::size_t>(c.slot) * TPrinterInfo::kSize));
  }
}

TEST_F(EditPrinterScreen, EnterThroughEveryFieldEndsOnOkayAndKeepsTheEdits) {
  Open({EpsonPrinter()});
  // 23 fields: Enter on the last one moves to the first button, where Enter presses it.
  Edit(1, Then({"Renamed"}, Keys(24, K(kbEnter))), false);
  EXPECT_EQ(Record(1).Name.Str(), "Renamed");
}

TEST_F(EditPrinterScreen, EditingSeveralGoesThroughTheMarkedInListOrder) {
  Open({PagePrinter("Zeta"), PagePrinter("Alpha"), PagePrinter("Mid")});
  std::vector<std::string> names;
  const auto noteName = [&](TView& form) { names.push_back(Text(form, 1).substr(22, 5)); };
  std::string box;
  When({kbEnd, kbTab, kbHome, kbEnter});  // Zeta marked, OK on Alpha
  When(noteName, {kbEsc});
  NoteBox(box);
  When(noteName, {kbDown, "#27", kbAltO});
  EditPrinters(database);
  ExpectAllStepsTaken();
  EXPECT_EQ(names, (std::vector<std::string>{"Alpha", "Zeta "}));
  EXPECT_EQ(Record(1).Pitch10.Str(), "\x1B");
  EXPECT_TRUE(Record(2).Pitch10.Empty());
}

TEST_F(EditPrinterScreen, AWriteThatFailsIsShownAndTheChangeStaysPending) {
  Open({PagePrinter("P1")});
  ASSERT_EQ(database.ReadRecord(1), ioOk);
  std::filesystem::remove(Path());
  std::filesystem::create_directory(Path());
  std::string box;
  When({kbDown, "#27", kbAltO});
  NoteBox(box);
  EditPrinter(database);
  ExpectAllStepsTaken();
  EXPECT_NE(Flat(box).find("PRINTERS.PRF"), std::string::npos) << box;
  EXPECT_TRUE(database.Modified());
  EXPECT_EQ(database.Current().Pitch10.Str(), "\x1B");
}

}  // namespace
