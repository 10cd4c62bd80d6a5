// The printer database PRINTERS.PRF: a headerless file of TPrinterInfo records, record n (from 1)
// at byte (n - 1) * 394, read and written one record at a time through a one-record buffer.
//
// Every operation that touches the file opens and closes it around its one read or write, and
// reports a failure as an error number (util/io_error.h; ioOk on success) without ending the
// program; the caller shows it. A failed write keeps the change in the buffer, still marked as
// modified, so nothing is lost and a later write can try again.
#pragma once

#include <cstdint>
#include <string>

#include "printers/pick_collection.h"
#include "printers/printer_info.h"

// A record number for a new printer (0: there is no room), or the error that stopped the search.
struct TSlotResult {
  int number = 0;
  std::int16_t error = 0;
};

class TPrinterDatabase {
 public:
  // Record numbers go to 16-bit pick values: a larger file is used up to this record.
  static constexpr int kMaxRecords = 32767;

  TPrinterDatabase();
  // Writes a pending change, as Close does; a caller that wants to see the error calls Close.
  ~TPrinterDatabase();
  TPrinterDatabase(const TPrinterDatabase&) = delete;
  TPrinterDatabase& operator=(const TPrinterDatabase&) = delete;

  // Takes the file's full name, clears the buffer and the list, creates the file empty when there
  // is none, and counts its records (the size divided by 394, rounded down). After a failure the
  // database has no records. With a `shipped` database named and no file of fileName, the records
  // are read from the shipped one, which is copied to fileName before the first write.
  [[nodiscard]] std::int16_t Open(std::string fileName, std::string shipped = {});
  // Reads record n into the buffer after writing a pending change. A number outside 1 to
  // RecordCount(), or a failure, leaves the buffer and the current number as they were.
  [[nodiscard]] std::int16_t ReadRecord(int n);
  // Writes the buffer as the current record when its number is 1 to RecordCount() + 1 (one past the
  // end appends and counts the new record); otherwise does nothing.
  [[nodiscard]] std::int16_t WriteCurrent();
  // Fills PickList() with every record whose Flags, masked with ListMask, equal `value` and that
  // has pfListed: its Name as the text, PrinterKey(Name) as the key, its number as the value.
  // Every record is read through the buffer. After a failure the list is empty.
  [[nodiscard]] std::int16_t ListMatching(std::uint8_t value);
  // The number a new printer takes: the first record, in file order, that is deleted and reusable,
  // else RecordCount() + 1, or 0 when the file already holds kMaxRecords. The buffer's Flags stand
  // for the current record while it holds a change not yet written.
  [[nodiscard]] TSlotResult NewRecordSlot() const;
  // Starts a new printer: writes a pending change, takes NewRecordSlot and, when there is one,
  // makes the buffer a cleared record with kNewPrinterFlags at that number. The file and the count
  // change only when the new record is written (WriteCurrent).
  [[nodiscard]] TSlotResult StartNewRecord();
  // Writes a pending change (at exit).
  [[nodiscard]] std::int16_t Close();

  const std::string& FileName() const { return fileName_; }
  int RecordCount() const { return recordCount_; }
  // The number of the record in the buffer, 0 when none.
  int CurrentNumber() const { return currentNumber_; }
  TPrinterInfo& Current() { return current_; }
  const TPrinterInfo& Current() const { return current_; }
  // True when the buffer holds a change not yet written; set it after changing Current().
  bool Modified() const { return modified_; }
  void SetModified(bool modified) { modified_ = modified; }

  TPickCollection& PickList() { return pickList_; }
  // The bits of Flags that ListMatching compares.
  std::uint16_t ListMask = 0;

 private:
  std::uint64_t OffsetOf(int n) const;
  // Before the first write to a shipped database: its copy under fileName_, read from then on.
  std::int16_t CopyShipped();

  std::string fileName_;
  std::string readName_;  // fileName_, or the shipped database until it is copied
  TPickCollection pickList_;
  TPrinterInfo current_;
  int currentNumber_ = 0;
  int recordCount_ = 0;
  bool modified_ = false;
};
