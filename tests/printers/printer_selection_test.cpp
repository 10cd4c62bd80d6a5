/*
 * Checks the two files that printing starts from: the database and the file of the selected
 * printer, which is a single record. OpenPrinterFiles prepares both, EnsureSelectedFile brings the
 * second to its right size, and LoadSelected and SaveSelected read and replace it. A record of
 * zero bytes means that no printer is selected. The failure tests check the error numbers, and
 * that a failed load does not leave an earlier printer in the caller's record.
 */
#include "printers/printer_selection.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>

#include "printers_fixture.h"
#include "util/io_error.h"

namespace {

using printers_fixture::Bytes;
using printers_fixture::Printer;
using test_support::ReadBytes;
using test_support::TTempDir;
using test_support::WriteBytes;

const Bytes kCleared(TPrinterInfo::kSize, 0);

TEST(PrinterFiles, StartUpCreatesAnEmptyDatabaseAndNoSelection) {
  TTempDir dir;
  WriteBytes(dir / "PRINTER.NFO", Bytes(100, 0x41));
  TPrinterDatabase database;
  const TPrinterFileError opened = OpenPrinterFiles(database, dir.Path());
  EXPECT_EQ(opened.error, ioOk);
  EXPECT_EQ(opened.fileName, "");
  EXPECT_EQ(database.FileName(), dir / "PRINTERS.PRF");
  EXPECT_EQ(database.RecordCount(), 0);
  EXPECT_TRUE(ReadBytes(dir / "PRINTERS.PRF").empty());
  EXPECT_EQ(ReadBytes(dir / "PRINTER.NFO"), kCleared);

  // A directory in place of the database makes its opening fail, and the missing selection must be
  // created nevertheless. The result names the file that failed, since the error number alone does
  // not tell which of the two it was.
  std::filesystem::remove(dir / "PRINTERS.PRF");
  std::filesystem::create_directory(dir / "PRINTERS.PRF");
  std::filesystem::remove(dir / "PRINTER.NFO");
  const TPrinterFileError failed = OpenPrinterFiles(database, dir.Path());
  EXPECT_EQ(failed.error, ioAccessDenied);
  EXPECT_EQ(failed.fileName, dir / "PRINTERS.PRF");
  EXPECT_EQ(ReadBytes(dir / "PRINTER.NFO"), kCleared) << "the selection is repaired all the same";
}

TEST(SelectedPrinter, AFileOfAnyOtherSizeBecomesOneClearedRecord) {
  // 393 and 395 lie one byte on either side of a record's 394, and 788 is two whole records, so
  // being a multiple of the size is not enough.
  for (const std::size_t size : {0, 100, 393, 395, 788, 1000}) {
    TTempDir dir;
    const std::string name = dir / "PRINTER.NFO";
    WriteBytes(name, Bytes(size, 0x5A));
    EXPECT_EQ(EnsureSelectedFile(name), ioOk);
    EXPECT_EQ(ReadBytes(name), kCleared) << "size " << size;
    // Starts with a printer in it, so the check below proves that loading overwrote it.
    TPrinterInfo loaded = Printer("Stale");
    EXPECT_EQ(LoadSelected(name, loaded), ioOk);
    EXPECT_FALSE(loaded.IsPrinter()) << "no printer is selected";
  }
}

TEST(SelectedPrinter, AMissingFileIsCreatedAndARightOneKept) {
  TTempDir dir;
  const std::string name = dir / "PRINTER.NFO";
  EXPECT_EQ(EnsureSelectedFile(name), ioOk);
  EXPECT_EQ(ReadBytes(name), kCleared);

  const TPrinterInfo chosen = Printer("HP LaserJet (PCL) 300 dpi");
  EXPECT_EQ(SaveSelected(name, chosen), ioOk);
  EXPECT_EQ(EnsureSelectedFile(name), ioOk);
  TPrinterInfo loaded;
  EXPECT_EQ(LoadSelected(name, loaded), ioOk);
  EXPECT_EQ(loaded, chosen);
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"PRINTER.NFO"}));
}

TEST(SelectedPrinter, SavingReplacesTheWholeFile) {
  TTempDir dir;
  const std::string name = dir / "PRINTER.NFO";
  // The old file is longer than a record and filled with 0xFF, so any tail that saving left behind
  // would show.
  WriteBytes(name, Bytes(1000, 0xFF));
  EXPECT_EQ(SaveSelected(name, TPrinterInfo{}), ioOk);
  EXPECT_EQ(ReadBytes(name), kCleared);
}

TEST(SelectedPrinter, FailuresAreReportedAndLeaveNoPrinter) {
  TTempDir dir;
  // The directory is given contents of its own, so the check below shows that the repair did not
  // clear it away to make room for the file.
  std::filesystem::create_directories(dir / "PRINTER.NFO/inside");
  EXPECT_EQ(EnsureSelectedFile(dir / "PRINTER.NFO"), ioAccessDenied);
  EXPECT_TRUE(std::filesystem::is_directory(dir / "PRINTER.NFO/inside"));
  TPrinterInfo loaded = Printer("Stale");
  EXPECT_EQ(LoadSelected(dir / "PRINTER.NFO", loaded), ioAccessDenied);
  EXPECT_FALSE(loaded.IsPrinter());
  // A missing file in an existing directory and a missing directory have different error numbers.
  EXPECT_EQ(LoadSelected(dir / "NONE.NFO", loaded), ioFileNotFound);
  EXPECT_EQ(SaveSelected(dir / "GONE/PRINTER.NFO", Printer("X")), ioPathNotFound);
}

TEST(SelectedPrinter, AFullDiskReportsAWriteError) {
  TTempDir dir;
  const std::string name = dir / "PRINTER.NFO";
  const pid_t child = ::fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    // 200 bytes are less than one record, so neither call can finish its write. The limit is set
    // in a child process because it would otherwise hold for the remaining tests too.
    const rlimit limit{200, 200};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::_exit(EnsureSelectedFile(name) == ioDiskWriteError && SaveSelected(name, Printer("X")) == ioDiskWriteError ? 0
                                                                                                                 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // What the failed write left is repaired at the next start.
  EXPECT_EQ(EnsureSelectedFile(name), ioOk);
  EXPECT_EQ(ReadBytes(name), kCleared);
}

TEST(SelectedPrinter, AReadOnlyDirectoryDeniesAccess) {
  if (!test_support::PermissionsApply()) GTEST_SKIP() << "permissions do not apply to root";
  TTempDir dir;
  ASSERT_EQ(::chmod(dir.Path().c_str(), 0500), 0);
  EXPECT_EQ(EnsureSelectedFile(dir / "PRINTER.NFO"), ioAccessDenied);
  ::chmod(dir.Path().c_str(), 0700);
}

TEST(PrinterFilePath, JoinsTheDirectoryAndTheName) {
  // A slash is put in only where the directory does not end in one, which keeps "/" from giving
  // "//PRINTER.NFO".
  EXPECT_EQ(PrinterFilePath(kPrinterDatabaseFile, "/opt/vm"), "/opt/vm/PRINTERS.PRF");
  EXPECT_EQ(PrinterFilePath(kSelectedPrinterFile, "/"), "/PRINTER.NFO");
  EXPECT_EQ(PrinterFilePath(kSelectedPrinterFile, "dir/"), "dir/PRINTER.NFO");
}

}  // namespace
