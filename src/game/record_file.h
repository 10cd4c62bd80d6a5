// Document files on disk: reading a regular file, and writing one so that a failure never costs
// the previous version.
#pragma once

#include <cstdint>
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

// Writes a document file in two steps. The bytes first go to a new file beside it; Commit then
// makes the old file (if any) the backup NAME.BAK, replacing the previous backup, and gives the
// new file its name. Until Commit succeeds, the old file and its backup stay as they were: a
// failed or abandoned write only removes the new file. A file the user may not write is refused.
class TSafeFileWriter final : public TRecordSink {
 public:
  explicit TSafeFileWriter(std::string name);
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
  void Abandon();

  std::string name_;
  std::string tempName_;
  int fd_ = -1;
  std::int16_t error_ = 0;
  bool committed_ = false;
};
