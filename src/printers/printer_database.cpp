/*
 * Holds one record of the file in a buffer and moves it between memory and disk by its number,
 * with `modified_` telling whether the buffer still has to be written. ReadRecord, StartNewRecord
 * and Close write a pending change before they go on. WriteCurrent is the path by which a record
 * reaches the file; it first has a shipped database copied, after which `readName_` and
 * `fileName_` are the same.
 */
#include "printers/printer_database.h"

#include <algorithm>

#include "printers/record_access.h"
#include "util/files.h"
#include "util/io_error.h"
#include "util/replacing_file.h"

namespace {

// Room for this many entries before the pick list first grows.
constexpr int kPickListRoom = 20;

}  // namespace

TPrinterDatabase::TPrinterDatabase() : pickList_(kPickListRoom) {}

TPrinterDatabase::~TPrinterDatabase() { static_cast<void>(Close()); }

std::uint64_t TPrinterDatabase::OffsetOf(int n) const {
  return static_cast<std::uint64_t>(n - 1) * TPrinterInfo::kSize;
}

std::int16_t TPrinterDatabase::Open(std::string fileName, std::string shipped) {
  fileName_ = std::move(fileName);
  readName_ = !shipped.empty() && !FileExists(fileName_) && FileExists(shipped) ? std::move(shipped) : fileName_;
  pickList_.Clear();
  current_ = TPrinterInfo{};
  currentNumber_ = 0;
  recordCount_ = 0;
  modified_ = false;
  if (!FileExists(readName_)) {
    if (const std::int16_t error = CreateEmptyFile(readName_); error != ioOk) return error;
  }
  const TFileSizeResult file = RegularFileSize(readName_);
  if (file.error != ioOk) return file.error;
  // A tail shorter than a record is not counted: 1000 bytes give 2 records, and an appended record
  // 3 starts at byte 788, over the 212 bytes left.
  recordCount_ = static_cast<int>(std::min<std::uint64_t>(file.size / TPrinterInfo::kSize, kMaxRecords));
  return ioOk;
}

std::int16_t TPrinterDatabase::ReadRecord(int n) {
  if (n < 1 || n > recordCount_) return ioOk;
  if (modified_) {
    if (const std::int16_t error = WriteCurrent(); error != ioOk) return error;
  }
  // Read into a local array, so that after a failed read the buffer and its number still belong
  // together.
  TPrinterInfo::TBytes bytes{};
  if (const std::int16_t error = ReadAt(readName_, OffsetOf(n), bytes); error != ioOk) return error;
  current_ = TPrinterInfo::FromBytes(bytes);
  currentNumber_ = n;
  modified_ = false;
  return ioOk;
}

std::int16_t TPrinterDatabase::WriteCurrent() {
  if (currentNumber_ < 1 || currentNumber_ > recordCount_ + 1 || currentNumber_ > kMaxRecords) return ioOk;
  // The copy must come first: written straight to a file that does not exist yet, the record would
  // stand there without the shipped ones.
  if (const std::int16_t error = CopyShipped(); error != ioOk) return error;
  const TPrinterInfo::TBytes bytes = current_.Bytes();
  if (const std::int16_t error = WriteAt(fileName_, OffsetOf(currentNumber_), bytes); error != ioOk) return error;
  recordCount_ = std::max(recordCount_, currentNumber_);
  modified_ = false;
  return ioOk;
}

std::int16_t TPrinterDatabase::CopyShipped() {
  if (readName_ == fileName_) return ioOk;
  // Another copy of the program that changed the database first has made the copy: it is kept.
  if (FileExists(fileName_)) {
    readName_ = fileName_;
    return ioOk;
  }
  std::string content;
  if (const std::int16_t error = ReadWholeFile(readName_, content); error != ioOk) return error;
  // Written in one step, so that a failed copy leaves no half database to be read next time.
  if (const std::int16_t error = WriteWholeFile(fileName_, content); error != ioOk) return error;
  readName_ = fileName_;
  return ioOk;
}

std::int16_t TPrinterDatabase::ListMatching(std::uint8_t value) {
  pickList_.Clear();
  for (int n = 1; n <= recordCount_; ++n) {
    // Going through ReadRecord writes a pending change first and leaves the last record read as
    // the current one.
    if (const std::int16_t error = ReadRecord(n); error != ioOk) {
      pickList_.Clear();
      return error;
    }
    const std::uint8_t flags = current_.Flags;
    // With ListMask 0x09 and value 0x08, a new printer's flags 0x7E give 0x08 and are listed; once
    // deleted, 0x7F gives 0x09 and is not.
    if ((flags & ListMask) == value && (flags & pfListed) != 0) {
      pickList_.Insert(current_.Name.Str(), PrinterKey(current_.Name.View()), static_cast<std::int16_t>(n));
    }
  }
  return ioOk;
}

TSlotResult TPrinterDatabase::NewRecordSlot() const {
  constexpr std::uint8_t kReusable = pfDeleted | pfReusable;
  for (int n = 1; n <= recordCount_; ++n) {
    // The buffer stands for its record only while it holds a change not yet written; an
    // abandoned new printer in it is not what the file holds.
    std::uint8_t flags = current_.Flags;
    if (n != currentNumber_ || !modified_) {
      // Flags is the first byte of a record, so one byte at its offset is enough and the buffer
      // stays as it is.
      if (const std::int16_t error = ReadAt(readName_, OffsetOf(n), {&flags, 1}); error != ioOk) return {0, error};
    }
    if ((flags & kReusable) == kReusable) return {n, ioOk};
  }
  return {recordCount_ < kMaxRecords ? recordCount_ + 1 : 0, ioOk};
}

TSlotResult TPrinterDatabase::StartNewRecord() {
  if (modified_) {
    // Written before the search, so that an appended record is counted: with 3 records and number
    // 4 pending, the search would otherwise offer 4 again.
    if (const std::int16_t error = WriteCurrent(); error != ioOk) return {0, error};
  }
  const TSlotResult slot = NewRecordSlot();
  if (slot.error != ioOk || slot.number == 0) return slot;
  current_ = TPrinterInfo{};
  current_.Flags = kNewPrinterFlags;
  // `modified_` is not set here: until the caller sets it, ReadRecord and Close drop the new
  // record without writing it.
  currentNumber_ = slot.number;
  return slot;
}

std::int16_t TPrinterDatabase::Close() { return modified_ ? WriteCurrent() : ioOk; }
