/*
 * Runs the printer commands through the application's event handling and reads the boxes they open
 * from the headless screen. SetUp puts a database with one printer into a scratch directory,
 * starts the printer objects on it and publishes them through the global ProgramPrinters, where
 * the commands find them. Command then queues a step that records the waiting box, sends the
 * event, and leaves bounds and rows for the test to check.
 */
#include "app/printer_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../game/test_support.h"
#include "app/app_commands.h"
#include "app/chess_app.h"
#include "framework/desktop.h"
#include "platform/headless_terminal.h"
#include "printer_dialogs/program_printers.h"
#include "printers/printer_commands.h"
#include "test_chess_app.h"

namespace {

// The program's printer objects are started in a scratch directory for each test.
class PrinterCommandsScreen : public testing::Test {
 protected:
  void SetUp() override {
    TPrinterInfo printer;
    printer.Flags = kNewPrinterFlags;
    printer.Name = "HP LaserJet (PCL)  75 dpi";
    const TPrinterInfo::TBytes bytes = printer.Bytes();
    // The database must be on disk before StartPrinters runs on the directory.
    test_support::WriteBytes(dir / "PRINTERS.PRF", {bytes.begin(), bytes.end()});
    ASSERT_FALSE(StartPrinters(printers, dir.Path()).Failed());
    ProgramPrinters = &printers;
  }
  // The printer objects are a member of the fixture and go with it, so the global pointer must not
  // outlive the test.
  void TearDown() override { ProgramPrinters = nullptr; }

  // Sends the command to the application; when its box waits, its bounds on the desktop and its
  // rows are noted and `key` pressed; Enter answers each of the `boxesAfter` boxes that follow.
  void Command(std::uint16_t command, std::uint16_t key, int boxesAfter = 0) {
    // Queued before the event is sent, because HandleEvent does not return until the box is
    // closed, and only a step can act while it waits.
    app.steps.push_back([this, key] {
      TView* box = app.ModalView();
      ASSERT_NE(box, nullptr);
      bounds = box->GetBounds();
      rows.clear();
      // Draws the box first; the rows are then cut from the screen text at the box's global
      // position and width.
      app.Present();
      for (int y = 0; y < box->size.y; ++y) {
        const TPoint at = box->MakeGlobal({0, y});
        const std::string row = terminal.RowText(at.y);
        rows.push_back(row.substr(static_cast<std::size_t>(at.x), static_cast<std::size_t>(box->size.x)));
      }
      terminal.InjectKey(key);
    });
    for (int i = 0; i < boxesAfter; ++i) app.steps.push_back([this] { terminal.InjectKey(kbEnter); });
    TEvent event = TEvent::Command(command);
    app.HandleEvent(event);
    // A handled event is cleared to evNothing, which tells a command that was taken from one that
    // nobody knew.
    EXPECT_EQ(event.what, evNothing) << "the command was not handled";
    EXPECT_TRUE(app.steps.empty());
  }

  test_support::TTempDir dir;
  TProgramPrinters printers;
  platform::THeadlessTerminal terminal{80, 25};
  // Declared after the terminal it is built on, so it is also destroyed before it.
  TTestChessApp app{terminal};
  TRect bounds;
  std::vector<std::string> rows;
};

TEST_F(PrinterCommandsScreen, ShowPrinterInfoNamesTheSelectedPrinterAfterSelectAPrinterChoseIt) {
  Command(cmShowPrinterInfo, kbEnter);
  EXPECT_EQ(bounds, kPrinterInfoBounds);
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(rows[2].substr(3, 22), "Active Print Device : ");
  EXPECT_EQ(rows[3].substr(3, 10), "          ") << "no printer is selected yet";

  Command(cmSelectPrinter, kbEnter);
  EXPECT_NE(rows[0].find(" Select a Printer "), std::string::npos) << rows[0];
  Command(cmShowPrinterInfo, kbEnter);
  EXPECT_EQ(rows[3].substr(3, 26), "HP LaserJet (PCL)  75 dpi ");
  // The database holds a single printer, so the file for the selected one must match it byte for
  // byte.
  EXPECT_EQ(test_support::ReadBytes(dir / "PRINTER.NFO"), test_support::ReadBytes(dir / "PRINTERS.PRF"));
}

TEST_F(PrinterCommandsScreen, TheDatabaseCommandsOpenTheirLists) {
  const struct {
    std::uint16_t command;
    const char* title;
  } lists[] = {
      {cmEditPrinters, " Select Printers To Edit "},
      {cmDeletePrinters, " Select Printers To Delete "},
  };
  for (const auto& list : lists) {
    // Esc leaves the list without a choice, so the database is the same for the next command.
    Command(list.command, kbEsc);
    EXPECT_NE(rows[0].find(list.title), std::string::npos) << rows[0];
  }
  Command(cmUndeletePrinters, kbEnter);
  EXPECT_EQ(rows[2].substr(3, 35), "There are no Printers to Un-Delete.");
  Command(cmAddPrinter, kbEsc, 1);  // then "No changes mage to :"
  EXPECT_NE(rows[0].find(" Edit Printer Information "), std::string::npos) << rows[0];
}

TEST_F(PrinterCommandsScreen, OtherCommandsAndAProgramWithoutPrinterObjectsAreLeftAlone) {
  EXPECT_FALSE(HandlePrinterCommand(cmAbout));
  // Without printer objects the same command that worked above must report itself as not handled.
  ProgramPrinters = nullptr;
  EXPECT_FALSE(HandlePrinterCommand(cmShowPrinterInfo));
  EXPECT_EQ(PrinterInfoText(printers.selected.printer), "Active Print Device :\r");
}

}  // namespace
