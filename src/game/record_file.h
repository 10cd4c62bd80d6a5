// Document files on disk: reading a regular file, and writing one so that a failure never costs
// the previous version.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "game/record_io.h"
#include "util/file_identity.h"
#include "util/io_error.h"
#include "util/replacing_file.h"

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
  // The identity of the file opened (util/file_identity.h); unknown when none was.
  const TFileIdentity& Identity() const { return identity_; }

 private:
  int fd_ = -1;
  TFileIdentity identity_;
  std::uint64_t position_ = 0;
  std::uint64_t size_ = 0;
  std::int16_t error_ = 0;
};

// Writes a document file through TReplacingFile (util/replacing_file.h), keeping the old file as
// NAME.BAK unless told not to: the bytes go to a new file beside it, and Commit puts that in
// place in one step. Until then the file and its backup stay as they were.
class TSafeFileWriter final : public TRecordSink {
 public:
  explicit TSafeFileWriter(std::string name, TBackup backup = TBackup::Keep, TSaveStepObserver observer = {})
      : file_(std::move(name), backup, std::move(observer)) {}

  // Replace the file only while it is still the one of `identity` (TReplacingFile::ExpectFile).
  void ExpectFile(const TFileIdentity& identity) { file_.ExpectFile(identity); }
  bool IsOpen() const { return file_.IsOpen(); }
  bool Write(const std::uint8_t* from, std::size_t size) override { return file_.Write(from, size); }
  std::int16_t Error() const override { return file_.Error(); }
  // Finishes the file and puts it in place; 0, or the number of the error that stopped it.
  std::int16_t Commit() { return file_.Commit(); }
  std::int16_t FolderSyncError() const { return file_.FolderSyncError(); }
  const TFileIdentity& Written() const { return file_.Written(); }

 private:
  TReplacingFile file_;
};
