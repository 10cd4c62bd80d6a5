// Writing a file so that its name never goes missing and a failure never costs the previous
// version: the bytes go to a new file beside it, which is renamed over the name in one step.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "util/file_identity.h"
#include "util/io_error.h"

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

// Whether the old file is kept as NAME.BAK.
enum class TBackup : std::uint8_t { None, Keep };

// Writes a file in two steps. The bytes first go to a new file beside it (NAME.new, locked while
// it is written, util/new_file.h); Commit then (with TBackup::Keep) makes the old file the backup
// NAME.BAK as well, replacing the previous backup, and renames the new file over the name in one
// step. A failed or abandoned write only removes the new file; the old file keeps its name and
// content. New files that an interrupted save of the same name left behind are removed when the
// next save starts; those another save is still writing are left alone. A file the user may not
// write is refused, and so is a name that holds anything but a regular file (a device, a FIFO, a
// socket, a folder); a name that is a symbolic link writes the file it points to. A file that
// replaces another keeps its permissions.
class TReplacingFile {
 public:
  TReplacingFile(std::string name, TBackup backup, TSaveStepObserver observer = {});
  ~TReplacingFile();  // removes the new file unless committed
  TReplacingFile(const TReplacingFile&) = delete;
  TReplacingFile& operator=(const TReplacingFile&) = delete;

  // Commit replaces the file only while the name still holds the file of `identity` (the one
  // read or last written under it); when another program has changed or replaced it since,
  // Commit stops with ioChangedElsewhere and the files stay as they are. An unknown identity, or
  // one of another name, checks nothing.
  void ExpectFile(const TFileIdentity& identity) { expected_ = identity; }

  bool IsOpen() const { return fd_ >= 0; }
  // Appends the bytes; false when they could not all be written (Error tells why).
  bool Write(const std::uint8_t* from, std::size_t size);
  // 0, or the error number (util/io_error.h) of the step that failed.
  std::int16_t Error() const { return error_; }
  // Finishes the file and puts it in place; 0 once the new file has the name, or the number of
  // the error that stopped it before. A folder that could not be synced after the rename does
  // not undo the save: FolderSyncError tells of it.
  std::int16_t Commit();
  // After a Commit that put the file in place: 0, or the error of the folder sync that was to
  // make the rename last through a crash.
  std::int16_t FolderSyncError() const { return folderSyncError_; }
  // After a Commit that put the file in place: the identity of the file now under the name.
  const TFileIdentity& Written() const { return written_; }

 private:
  // Records the error of a failed step and gives its number.
  std::int16_t Fail(int errnoValue, TIoAction action);
  // Fail, then remove the new file.
  std::int16_t FailAndRemove(int errnoValue, TIoAction action);
  // Fail with a number of the table, then remove the new file.
  std::int16_t StopWith(std::int16_t error);
  void Abandon();
  void Passed(TSaveStep step) const;
  // The backup step of Commit: 0, or the number of the error that stopped it.
  std::int16_t MakeBackupOfOld();

  std::string givenName_;
  std::string name_;  // the file written: the name given, or where its symbolic link leads
  std::string tempName_;
  TBackup backup_;
  TSaveStepObserver observer_;
  TFileIdentity expected_;
  TFileIdentity written_;
  int fd_ = -1;
  std::int16_t error_ = 0;
  std::int16_t folderSyncError_ = 0;
  bool committed_ = false;
};

// Makes `bytes` the whole content of the file through a TReplacingFile without a backup; 0, or the
// error number of the step that failed, and the file is then as it was. With a known `expected`
// identity, a file that another program changed since is left alone (ioChangedElsewhere).
std::int16_t WriteWholeFile(const std::string& name, std::string_view bytes, const TFileIdentity& expected = {});
