/*
 * Exercises the printer database, a file of fixed-size records numbered from 1, of which one at a
 * time is held in a buffer. A test reads a record, changes Current() and then either calls
 * WriteCurrent or sets Modified, which leaves the write to a later ReadRecord, StartNewRecord,
 * Close or the destructor. Results are checked both through the database and in the bytes of the
 * file. The failure tests provoke real file errors and check that a change that could not be
 * written stays in the buffer.
 */
#include "printers/printer_database.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "printers_fixture.h"
#include "util/io_error.h"

namespace {

using printers_fixture::Bytes;
using printers_fixture::FileOf;
using printers_fixture::FileWithFlags;
using printers_fixture::FlagsOf;
using printers_fixture::Printer;
using printers_fixture::RecordOf;
using test_support::ReadBytes;
using test_support::TTempDir;
using test_support::WriteBytes;

constexpr std::uint8_t kDeletedReusable = kNewPrinterFlags | pfDeleted;              // 0x7F
constexpr std::uint8_t kDeletedKept = (kNewPrinterFlags | pfDeleted) & ~pfReusable;  // 0x7B

// A scratch directory with a database file of the given bytes, opened.
struct TOpenDatabase {
  explicit TOpenDatabase(const Bytes& bytes) : name(dir / "PRINTERS.PRF") {
    WriteBytes(name, bytes);
    EXPECT_EQ(database.Open(name), ioOk);
  }
  Bytes File() const { return ReadBytes(name); }

  // The order of these members matters. The name is built from dir, so dir must come first, and
  // the database is destroyed before dir, so a change still pending is written while the directory
  // exists.
  TTempDir dir;
  std::string name;
  TPrinterDatabase database;
};

TEST(PrinterDatabase, OpenCreatesAMissingFileEmpty) {
  TTempDir dir;
  TPrinterDatabase database;
  EXPECT_EQ(database.Open(dir / "PRINTERS.PRF"), ioOk);
  EXPECT_EQ(database.RecordCount(), 0);
  EXPECT_EQ(database.CurrentNumber(), 0);
  EXPECT_TRUE(ReadBytes(dir / "PRINTERS.PRF").empty());
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"PRINTERS.PRF"}));
}

TEST(PrinterDatabase, TheRecordCountIgnoresACutRecordAtTheEnd) {
  Bytes bytes = FileOf({Printer("One"), Printer("Two"), Printer("Three")});
  // With records of 394 bytes, 1000 bytes hold two whole ones (788) and 212 bytes of the third,
  // which is not counted.
  bytes.resize(1000);
  TOpenDatabase db(bytes);
  EXPECT_EQ(db.database.RecordCount(), 2);
  EXPECT_EQ(db.database.ReadRecord(2), ioOk);
  EXPECT_EQ(db.database.Current().Name.Str(), "Two");
  // Out of range: nothing changes.
  for (const int n : {0, 3, -1}) {
    EXPECT_EQ(db.database.ReadRecord(n), ioOk);
    EXPECT_EQ(db.database.CurrentNumber(), 2);
    EXPECT_EQ(db.database.Current().Name.Str(), "Two");
  }
}

TEST(PrinterDatabase, APendingChangeIsWrittenBeforeTheNextRead) {
  TOpenDatabase db(FileWithFlags({0x7E, 0x7E, 0x7E, 0x7E, 0x7E}));
  ASSERT_EQ(db.database.ReadRecord(3), ioOk);
  // Changing the buffer alone writes nothing later; SetModified is what makes the next read save
  // it. The flags byte goes from 0x7E to 0x7F.
  db.database.Current().Flags |= pfDeleted;
  db.database.SetModified(true);
  EXPECT_EQ(FlagsOf(db.File(), 3), 0x7E) << "the change waits in the buffer";
  ASSERT_EQ(db.database.ReadRecord(5), ioOk);
  EXPECT_EQ(FlagsOf(db.File(), 3), 0x7F);
  EXPECT_EQ(db.database.CurrentNumber(), 5);
  EXPECT_FALSE(db.database.Modified());
}

TEST(PrinterDatabase, CloseAndTheDestructorWriteAPendingChange) {
  TTempDir dir;
  const std::string name = dir / "PRINTERS.PRF";
  for (const bool viaClose : {true, false}) {
    // The file is written afresh in each round, so the name "Changed" cannot be left over from the
    // round before.
    WriteBytes(name, FileWithFlags({0x7E, 0x7E}));
    {
      // The inner block ends the database's life before the file is read below. In the second
      // round its destructor is what writes the change.
      TPrinterDatabase database;
      ASSERT_EQ(database.Open(name), ioOk);
      ASSERT_EQ(database.ReadRecord(2), ioOk);
      database.Current().Name = "Changed";
      database.SetModified(true);
      if (viaClose) {
        EXPECT_EQ(database.Close(), ioOk);
      }
    }
    EXPECT_EQ(RecordOf(ReadBytes(name), 2).Name.Str(), "Changed") << (viaClose ? "Close" : "destructor");
  }
}

TEST(PrinterDatabase, AShippedDatabaseIsReadUntilItsCopyTakesTheFirstWrite) {
  TTempDir dir;
  const std::string shipped = dir / "PRINTERS.PRF";
  const std::string own = dir / "own.PRF";
  const Bytes shippedBytes = FileOf({Printer("One"), Printer("Two")});
  WriteBytes(shipped, shippedBytes);
  TPrinterDatabase database;
  // own.PRF does not exist yet, so the records come from the shipped file, and opening does not
  // create the copy.
  ASSERT_EQ(database.Open(own, shipped), ioOk);
  EXPECT_EQ(database.RecordCount(), 2);
  ASSERT_EQ(database.ReadRecord(2), ioOk);
  EXPECT_EQ(database.Current().Name.Str(), "Two");
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"PRINTERS.PRF"})) << "nothing is written by reading";

  database.Current().Name = "Changed";
  // Only record 2 is written, yet the copy must also hold record 1. The first write therefore has
  // to bring over the whole shipped file before it puts the changed record in place.
  ASSERT_EQ(database.WriteCurrent(), ioOk);
  EXPECT_EQ(ReadBytes(shipped), shippedBytes);
  EXPECT_EQ(RecordOf(ReadBytes(own), 1).Name.Str(), "One");
  EXPECT_EQ(RecordOf(ReadBytes(own), 2).Name.Str(), "Changed");

  // Once there is a copy, it is the one opened, and the shipped database is left alone.
  ASSERT_EQ(database.Open(own, shipped), ioOk);
  ASSERT_EQ(database.ReadRecord(2), ioOk);
  EXPECT_EQ(database.Current().Name.Str(), "Changed");
  // A copy that another program made meanwhile is written to, not replaced by the shipped one.
  const std::string other = dir / "other.PRF";
  // Again the copy is missing at opening and record 1 comes from the shipped file. The copy
  // appears only afterwards, while the record is in the buffer, and the pending write is set off
  // by the read of record 2.
  ASSERT_EQ(database.Open(other, shipped), ioOk);
  ASSERT_EQ(database.ReadRecord(1), ioOk);
  WriteBytes(other, FileOf({Printer("Theirs"), Printer("Two")}));
  database.Current().Name = "Ours";
  database.SetModified(true);
  ASSERT_EQ(database.ReadRecord(2), ioOk);
  EXPECT_EQ(RecordOf(ReadBytes(other), 1).Name.Str(), "Ours");
  EXPECT_EQ(RecordOf(ReadBytes(shipped), 1).Name.Str(), "One");
  std::filesystem::remove(other);
  // A shipped database that is missing: the copy starts empty, as without one.
  ASSERT_EQ(database.Open(dir / "other.PRF", dir / "missing.PRF"), ioOk);
  EXPECT_EQ(database.RecordCount(), 0);
  EXPECT_TRUE(ReadBytes(dir / "other.PRF").empty());
}

TEST(PrinterDatabase, WriteCurrentWritesInPlaceOrAppendsOnePastTheEnd) {
  TOpenDatabase db(FileWithFlags({0x7E, 0x7E}));
  ASSERT_EQ(db.database.ReadRecord(1), ioOk);
  db.database.Current().Name = "First";
  ASSERT_EQ(db.database.WriteCurrent(), ioOk);
  EXPECT_EQ(db.File().size(), 2 * TPrinterInfo::kSize);

  // The new record has number 3 at once, but the file and the record count grow only when
  // WriteCurrent appends it.
  const TSlotResult slot = db.database.StartNewRecord();
  ASSERT_EQ(slot.number, 3);
  db.database.Current().Name = "Third";
  ASSERT_EQ(db.database.WriteCurrent(), ioOk);
  EXPECT_EQ(db.database.RecordCount(), 3);
  const Bytes file = db.File();
  ASSERT_EQ(file.size(), 3 * TPrinterInfo::kSize);
  EXPECT_EQ(RecordOf(file, 1).Name.Str(), "First");
  EXPECT_EQ(RecordOf(file, 3), Printer("Third"));
}

TEST(PrinterDatabase, ANewPrinterTakesTheFirstDeletedReusableRecord) {
  struct TCase {
    std::vector<std::uint8_t> flags;
    int slot;
  };
  // A record is taken over only if it is both deleted (0x01) and reusable (0x04); otherwise the
  // slot is one past the end. In the last case 0x00 and 0x04 are not deleted and 0x7B is not
  // reusable, so 0x7F in record 4 is the first to qualify.
  const TCase cases[] = {
      {{}, 1},
      {{0x7E, 0x7E}, 3},
      {{0x7E, kDeletedReusable, kDeletedReusable}, 2},
      {{kDeletedKept, 0x7E}, 3},  // a deleted record without pfReusable can always be restored
      {{kDeletedKept, pfDeleted | pfReusable}, 2},
      {{0x00, pfReusable, kDeletedKept, kDeletedReusable}, 4},
  };
  for (const TCase& c : cases) {
    TOpenDatabase db(FileWithFlags(c.flags));
    const Bytes before = db.File();
    const TSlotResult slot = db.database.StartNewRecord();
    EXPECT_EQ(slot.error, ioOk);
    EXPECT_EQ(slot.number, c.slot) << "records: " << c.flags.size();
    EXPECT_EQ(db.database.CurrentNumber(), c.slot);
    // The buffer starts as a blank new printer even when the slot is that of a deleted record, so
    // nothing of the old description shows through.
    EXPECT_EQ(db.database.Current(), Printer(""));
    EXPECT_FALSE(db.database.Modified());
    // Abandoned: reading another record writes nothing.
    ASSERT_EQ(db.database.ReadRecord(1), ioOk);
    EXPECT_EQ(db.File(), before);
    EXPECT_EQ(db.database.RecordCount(), static_cast<int>(c.flags.size()));
  }
}

TEST(PrinterDatabase, TheSlotSearchSeesAPendingRestore) {
  TOpenDatabase db(FileWithFlags({0x7E, kDeletedReusable}));
  ASSERT_EQ(db.database.ReadRecord(2), ioOk);
  db.database.Current().Flags &= ~pfDeleted;  // restored in the buffer, not yet in the file
  db.database.SetModified(true);
  // In the file record 2 is still deleted and reusable, so a search of the file alone would answer
  // 2 and the new printer would overwrite the one just restored.
  EXPECT_EQ(db.database.NewRecordSlot().number, 3);
  EXPECT_EQ(db.database.StartNewRecord().number, 3);
  EXPECT_EQ(FlagsOf(db.File(), 2), 0x7E) << "the restore was written first";
}

TEST(PrinterDatabase, AFileOfMoreRecordsThanNumbersIsUsedUpToTheLast) {
  TTempDir dir;
  const std::string name = dir / "PRINTERS.PRF";
  WriteBytes(name, {});
  // Growing a file with truncate fills it with zero bytes, so each of the 40000 records has flags
  // 0. None is deleted, and with the count already at its maximum there is neither a record to
  // reuse nor a number to append. Slot number 0 says so, and the current record stays as it was.
  ASSERT_EQ(::truncate(name.c_str(), static_cast<off_t>(40000 * TPrinterInfo::kSize)), 0);
  TPrinterDatabase database;
  ASSERT_EQ(database.Open(name), ioOk);
  EXPECT_EQ(database.RecordCount(), TPrinterDatabase::kMaxRecords);
  EXPECT_EQ(database.NewRecordSlot().number, 0) << "no room for a new printer";
  EXPECT_EQ(database.StartNewRecord().number, 0);
  EXPECT_EQ(database.CurrentNumber(), 0);
}

// Flags of four kinds of record against the four lists of the printer dialogs.
TEST(PrinterDatabase, ListMatchingSelectsByMaskValueAndListed) {
  // Against 0x7E, the flags 0x76 lack 0x08, 0x7F adds the deleted bit 0x01, and 0x5E lacks the
  // listed bit 0x20.
  const std::vector<TPrinterInfo> printers = {
      Printer("Active", 0x7E), Printer("Not editable", 0x76), Printer("deleted", 0x7F),       Printer("Unlisted", 0x5E),
      Printer("Alpha", 0x7E),  Printer("alpha", 0x7E),        Printer("Unlisted gone", 0x5F),
  };
  struct TCase {
    std::uint16_t mask;
    std::uint8_t value;
    std::vector<std::string> names;
  };
  // A record is listed if its flags under the mask equal the value and the listed bit is set as
  // well. For edit, 0x76 & 0x09 is 0, not 0x08, so "Not editable" drops out. "Unlisted" does give
  // 0x5E & 0x09 = 0x08 and is missing only because of the listed bit, as "Unlisted gone" is from
  // undelete.
  const TCase cases[] = {
      // The later of two equal keys stands first: "alpha" (record 6) before "Alpha" (record 5).
      {0x21, 0x20, {"Active", "alpha", "Alpha", "Not editable"}},  // select
      {0x09, 0x08, {"Active", "alpha", "Alpha"}},                  // edit
      {0x01, 0x00, {"Active", "alpha", "Alpha", "Not editable"}},  // delete
      {0x01, 0x01, {"deleted"}},                                   // undelete
  };
  TOpenDatabase db(FileOf(printers));
  for (const TCase& c : cases) {
    db.database.ListMask = c.mask;
    ASSERT_EQ(db.database.ListMatching(c.value), ioOk);
    const TPickCollection& list = db.database.PickList();
    std::vector<std::string> names;
    for (int i = 0; i < list.Count(); ++i) {
      names.push_back(list.At(i).text);
      EXPECT_EQ(list.At(i).key, PrinterKey(list.At(i).text));
      // An entry's value is its record number, counted from 1, which leads from the sorted list
      // back to the record in the file.
      EXPECT_EQ(printers.at(static_cast<std::size_t>(list.At(i).value - 1)).Name.Str(), list.At(i).text);
    }
    EXPECT_EQ(names, c.names) << "mask " << c.mask;
  }
}

// A file error ends the operation with its number; the pending change stays in the buffer.
TEST(PrinterDatabaseFailure, AFullDiskReportsAWriteErrorAndKeepsTheChange) {
  TOpenDatabase db(FileWithFlags({0x7E, 0x7E}));
  ASSERT_EQ(db.database.ReadRecord(1), ioOk);
  const std::string name = db.name;
  // The size limit holds for a whole process and cannot be raised again once the hard limit is
  // lowered, so a child process takes it and the test program goes on without it.
  const pid_t child = ::fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    // No file may grow past 900 bytes: the third record does not fit.
    std::signal(SIGXFSZ, SIG_IGN);
    // Two records end at byte 788, a third would end at 1182. With SIGXFSZ ignored, a write past
    // the limit fails with an error instead of killing the child.
    const rlimit limit{900, 900};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    TPrinterDatabase& database = db.database;
    database.Current().Name = "Pending";
    database.SetModified(true);
    const TSlotResult slot = database.StartNewRecord();  // writes record 1 in place: that fits
    // The child leaves through _exit, which runs no destructors, so it does not clean up the
    // directory that the parent still needs. Its exit code is the only report it can give.
    if (slot.error != ioOk || slot.number != 3) ::_exit(10);
    database.Current().Name = "New";
    if (database.WriteCurrent() != ioDiskWriteError || database.RecordCount() != 2) ::_exit(11);
    database.SetModified(true);
    // The read must first write the pending record 3. As that fails, record 2 is not read and the
    // buffer keeps number 3, its contents and the Modified mark.
    if (database.ReadRecord(2) != ioDiskWriteError || database.CurrentNumber() != 3) ::_exit(12);
    if (!database.Modified() || database.Current().Name.Str() != "New") ::_exit(13);
    database.SetModified(false);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the step that failed is exit code 10 + n";
  const Bytes file = db.File();
  EXPECT_EQ(file.size(), 2 * TPrinterInfo::kSize) << "the partial record was cut off again";
  EXPECT_EQ(RecordOf(file, 1).Name.Str(), "Pending");
}

TEST(PrinterDatabaseFailure, WhatStandsInTheWayOfTheFileIsReported) {
  TTempDir dir;
  std::filesystem::create_directory(dir / "PRINTERS.PRF");
  ASSERT_EQ(::mkfifo((dir / "FIFO.PRF").c_str(), 0600), 0);
  struct TCase {
    std::string name;
    std::int16_t error;
  };
  const TCase cases[] = {
      {dir / "PRINTERS.PRF", ioAccessDenied},  // a directory
      {dir / "FIFO.PRF", ioAccessDenied},      // a pipe is never waited on
      {dir / "GONE/PRINTERS.PRF", ioPathNotFound},
      {"", ioFileNotAssigned},
  };
  for (const TCase& c : cases) {
    TPrinterDatabase database;
    EXPECT_EQ(database.Open(c.name), c.error) << c.name;
    EXPECT_EQ(database.RecordCount(), 0);
  }
}

TEST(PrinterDatabaseFailure, AFileThatShrankUnderTheDatabaseIsAReadError) {
  TOpenDatabase db(FileWithFlags({0x7E, 0x7E, 0x7E}));
  ASSERT_EQ(db.database.ReadRecord(1), ioOk);
  // The database counted three records at opening, so number 3 still passes as in range, but 500
  // bytes hold only the first record and part of the second.
  ASSERT_EQ(::truncate(db.name.c_str(), 500), 0);
  EXPECT_EQ(db.database.ReadRecord(3), ioDiskReadError);
  EXPECT_EQ(db.database.CurrentNumber(), 1);
  db.database.ListMask = 0x21;
  EXPECT_EQ(db.database.ListMatching(0x20), ioDiskReadError);
  // Record 1 is still whole and would match (0x7E & 0x21 is 0x20), but after an error the list is
  // left empty rather than half filled.
  EXPECT_TRUE(db.database.PickList().Empty());
}

TEST(PrinterDatabaseFailure, AReadOnlyFileOrDirectoryDeniesAccess) {
  if (!test_support::PermissionsApply()) GTEST_SKIP() << "permissions do not apply to root";
  TOpenDatabase db(FileWithFlags({0x7E}));
  ASSERT_EQ(::chmod(db.name.c_str(), 0444), 0);
  ASSERT_EQ(db.database.ReadRecord(1), ioOk);
  db.database.Current().Name = "Kept";
  db.database.SetModified(true);
  // The file could be written when it was opened, so the denial shows that the permission is asked
  // again at the time of the write.
  EXPECT_EQ(db.database.Close(), ioAccessDenied);
  EXPECT_TRUE(db.database.Modified());
  // Drops the change, so that the destructor does not try the denied write again.
  db.database.SetModified(false);

  TTempDir locked;
  ASSERT_EQ(::chmod(locked.Path().c_str(), 0500), 0);
  TPrinterDatabase database;
  EXPECT_EQ(database.Open(locked / "PRINTERS.PRF"), ioAccessDenied);
  ::chmod(locked.Path().c_str(), 0700);
}

}  // namespace
