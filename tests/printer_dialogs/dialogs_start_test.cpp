#include "printer_dialogs/program_printers.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "../printers/printers_fixture.h"

namespace {

using printers_fixture::Bytes;
using printers_fixture::FileOf;
using printers_fixture::Printer;
using test_support::ReadBytes;
using test_support::TTempDir;
using test_support::WriteBytes;

TEST(StartPrinters, AFreshDirectoryGetsBothFilesAndNoPrinter) {
  TTempDir dir;
  TProgramPrinters printers;
  EXPECT_FALSE(StartPrinters(printers, dir.Path()).Failed());
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"PRINTER.NFO", "PRINTERS.PRF"}));
  EXPECT_EQ(ReadBytes(dir / "PRINTER.NFO"), Bytes(TPrinterInfo::kSize, 0));
  EXPECT_EQ(printers.selected.fileName, dir / "PRINTER.NFO");
  EXPECT_FALSE(printers.selected.printer.IsPrinter());
  EXPECT_EQ(printers.database.RecordCount(), 0);
}

TEST(StartPrinters, ASelectionOfTheWrongSizeIsClearedAndARightOneLoaded) {
  TTempDir dir;
  WriteBytes(dir / "PRINTER.NFO", Bytes(100, 0x41));
  TProgramPrinters cleared;
  EXPECT_FALSE(StartPrinters(cleared, dir.Path()).Failed());
  EXPECT_EQ(ReadBytes(dir / "PRINTER.NFO"), Bytes(TPrinterInfo::kSize, 0));

  WriteBytes(dir / "PRINTER.NFO", FileOf({Printer("Chosen")}));
  TProgramPrinters loaded;
  EXPECT_FALSE(StartPrinters(loaded, dir.Path()).Failed());
  EXPECT_EQ(loaded.selected.printer, Printer("Chosen"));
}

TEST(StartPrinters, FailuresNameTheFileAndTheExitStepWritesAPendingChange) {
  // A directory in the way of either file: the error names that file alone.
  {
    TTempDir dir;
    std::filesystem::create_directory(dir / "PRINTERS.PRF");
    TProgramPrinters printers;
    const TPrinterFileError failure = StartPrinters(printers, dir.Path());
    EXPECT_EQ(failure.error, ioAccessDenied);
    EXPECT_EQ(failure.fileName, dir / "PRINTERS.PRF");
  }
  TTempDir dir;
  std::filesystem::create_directory(dir / "PRINTER.NFO");
  WriteBytes(dir / "PRINTERS.PRF", FileOf({Printer("One")}));
  TProgramPrinters printers;
  const TPrinterFileError failure = StartPrinters(printers, dir.Path());
  EXPECT_TRUE(failure.Failed());
  EXPECT_EQ(failure.fileName, dir / "PRINTER.NFO");
  // The database opened all the same.
  ASSERT_EQ(printers.database.RecordCount(), 1);

  ASSERT_EQ(printers.database.ReadRecord(1), ioOk);
  printers.database.Current().Flags |= pfDeleted;
  printers.database.SetModified(true);
  EXPECT_FALSE(StopPrinters(printers).Failed());
  EXPECT_EQ(printers_fixture::FlagsOf(ReadBytes(dir / "PRINTERS.PRF"), 1), kNewPrinterFlags | pfDeleted);
}

TEST(PrinterFileErrors, TheTextNamesTheFileAndTheError) {
  EXPECT_EQ(PrinterFileErrorText({"/p/PRINTERS.PRF", ioDiskWriteError}),
            "Printer File : /p/PRINTERS.PRF\rDisk Write Error");
  EXPECT_EQ(PrinterFileErrorText({"/p/PRINTER.NFO", 9999}), "Printer File : /p/PRINTER.NFO\rError 9999");
}

}  // namespace
