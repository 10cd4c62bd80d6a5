// Writing a file so that its name never goes missing and a failure never costs the previous
// version: the bytes go to a new file beside it, which is renamed over the name in one step.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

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

// Writes a file in two steps. The bytes first go to a new file beside it (NAME.new); Commit then
// (with TBackup::Keep) makes the old file the backup NAME.BAK as well, replacing the previous
// backup, and renames the new file over the name in one step. A failed or abandoned write only
// removes the new file; the old file keeps its name and content. New files that an interrupted
// save of the same name left behind are removed when the next save starts. A file the user may
// not write is refused; a file that replaces another keeps its permissions.
class TReplacingFile {
 public:
  TReplacingFile(std::string name, TBackup backup, TSaveStepObserver observer = {});
  ~TReplacingFile();  // removes the new file unless committed
  TReplacingFile(const TReplacingFile&) = delete;
  TReplacingFile& operator=(const TReplacingFile&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  // Appends the bytes; false when they could not all be written (Error tells why).
  bool Write(const std::uint8_t* from, std::size_t size);
  // 0, or the error number (util/io_error.h) of the step that failed.
  std::int16_t Error() const { return error_; }
  // Finishes the file and puts it in place; 0, or the number of the error that stopped it. A
  // folder that could not be synced after the rename is reported as well, although the new file
  // has the name by then: the save counts as not done, and saving again is harmless.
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
  TBackup backup_;
  TSaveStepObserver observer_;
  int fd_ = -1;
  std::int16_t error_ = 0;
  bool committed_ = false;
};

// Makes `bytes` the whole content of the file through a TReplacingFile without a backup; 0, or the
// error number of the step that failed, and the file is then as it was.
std::int16_t WriteWholeFile(const std::string& name, std::string_view bytes);
