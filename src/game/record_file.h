// Document files on disk: reading a regular file, and writing one so that a failure never costs
// the previous version.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/record_io.h"
#include "util/io_error.h"

// Reads a regular file from its start. A missing name, a directory, a device or a pipe does not
// open; Error then tells why.
class TFileSource final : public TRecordSource {
 public:
  explicit TFileSource(const std::string& name);
  ~TFileSource() override;
  TFileSource(const TFileSource&) = delete;
  TFileSource& operator=(const TFileSource&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  std::size_t Read(std::uint8_t* to, std::size_t size) override;
  std::uint64_t Position() const override { return position_; }
  std::uint64_t Size() const override { return size_; }
  std::int16_t Error() const override { return error_; }

 private:
  int fd_ = -1;
  std::uint64_t position_ = 0;
  std::uint64_t size_ = 0;
  std::int16_t error_ = 0;
};

// The points a save passes once its new file is complete, in order. A save stopped between any
// two of them (the program killed, the power gone) leaves the named file whole: old before
// Replaced, new from then on.
enum class TSaveStep : std::uint8_t {
  NewFileComplete,  // the new file is on the disk under its temporary name
  BackupMade,       // NAME.BAK is the old file, which still has its own name as well
  Replaced,         // the name is the new file's
};
// Told of each step as the save passes it.
using TSaveStepObserver = std::function<void(TSaveStep)>;

// Writes a document file in two steps. The bytes first go to a new file beside it (NAME.new);
// Commit then makes the old file (if any) the backup NAME.BAK as well, replacing the previous
// backup, and renames the new file over the name in one step, so that the name never goes
// missing. A failed or abandoned write only removes the new file; the old file keeps its name and
// content. New files that an interrupted save of the same name left behind are removed when the
// next save starts. A file the user may not write is refused.
class TSafeFileWriter final : public TRecordSink {
 public:
  explicit TSafeFileWriter(std::string name, TSaveStepObserver observer = {});
  ~TSafeFileWriter() override;  // removes the new file unless committed
  TSafeFileWriter(const TSafeFileWriter&) = delete;
  TSafeFileWriter& operator=(const TSafeFileWriter&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  bool Write(const std::uint8_t* from, std::size_t size) override;
  std::int16_t Error() const override { return error_; }
  // Finishes the file and puts it in place; 0, or the number of the error that stopped it.
  std::int16_t Commit();

 private:
  // Records the error of a failed step and gives its number.
  std::int16_t Fail(int errnoValue, TIoAction action);
  // Fail, then remove the new file.
  std::int16_t FailAndRemove(int errnoValue, TIoAction action);
  void Abandon();
  void Passed(TSaveStep step) const;

  std::string name_;
  std::string tempName_;
  TSaveStepObserver observer_;
  int fd_ = -1;
  std::int16_t error_ = 0;
  bool committed_ = false;
};
