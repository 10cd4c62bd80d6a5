#include "util/replacing_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>

#include "util/system_names.h"
#include "util/files.h"
#include "util/new_file.h"

namespace {

bool IsEntry(const std::string& name, struct stat& info) { return ::lstat(NameToSystem(name).c_str(), &info) == 0; }

// Gives the old file the backup name as well: as a second link to it, or as a copy with its
// permissions where the file system refuses links. 0, or the errno of the failure.
int MakeBackup(const std::string& name, const std::string& backup, mode_t mode) {
  if (::link(NameToSystem(name).c_str(), NameToSystem(backup).c_str()) == 0) return 0;
  const int refused = errno;
  if (refused != EPERM && refused != EXDEV && refused != EMLINK && refused != ENOTSUP) return refused;
  if (!CopyFile(name, backup)) return EIO;
  ::chmod(NameToSystem(backup).c_str(), mode & 07777);
  return 0;
}

}  // namespace

TReplacingFile::TReplacingFile(std::string name, TBackup backup, TSaveStepObserver observer)
    : name_(std::move(name)), backup_(backup), observer_(std::move(observer)) {
  if (name_.empty()) {
    error_ = ioFileNotAssigned;
    return;
  }
  // A file the user may not write (made read-only to keep it) is not replaced behind its back.
  struct stat existing {};
  if (IsEntry(name_, existing) && S_ISREG(existing.st_mode) && ::access(NameToSystem(name_).c_str(), W_OK) != 0 &&
      (errno == EACCES || errno == EROFS)) {
    Fail(errno, TIoAction::Create);
    return;
  }
  RemoveStaleNewFiles(name_);
  fd_ = CreateNewFileBeside(name_, tempName_);
  if (fd_ < 0) {
    const int lastErrno = errno;
    Fail(lastErrno, TIoAction::Create);
    if (lastErrno == ENOENT) error_ = ioPathNotFound;
    return;
  }
  // A file that replaces another keeps its permissions.
  struct stat old {};
  if (IsEntry(name_, old) && S_ISREG(old.st_mode)) ::fchmod(fd_, old.st_mode & 07777);
}

TReplacingFile::~TReplacingFile() {
  if (!committed_) Abandon();
}

void TReplacingFile::Abandon() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!tempName_.empty()) ::unlink(NameToSystem(tempName_).c_str());
  tempName_.clear();
}

std::int16_t TReplacingFile::Fail(int errnoValue, TIoAction action) {
  if (error_ == 0) error_ = IoErrorCode(errnoValue, action);
  if (error_ == 0) error_ = action == TIoAction::Write ? ioDiskWriteError : ioAccessDenied;
  return error_;
}

std::int16_t TReplacingFile::FailAndRemove(int errnoValue, TIoAction action) {
  Fail(errnoValue, action);
  Abandon();
  return error_;
}

void TReplacingFile::Passed(TSaveStep step) const {
  if (observer_) observer_(step);
}

bool TReplacingFile::Write(const std::uint8_t* from, std::size_t size) {
  if (fd_ < 0 || error_ != 0) return false;
  if (const int failed = WriteAllBytes(fd_, from, size); failed != 0) {
    Fail(failed, TIoAction::Write);
    return false;
  }
  return true;
}

std::int16_t TReplacingFile::Commit() {
  if (fd_ < 0 || error_ != 0) return error_ != 0 ? error_ : Fail(EBADF, TIoAction::Write);
  // The new file must be complete on the disk before it replaces anything.
  if (::fsync(fd_) != 0 && errno != EINVAL) return FailAndRemove(errno, TIoAction::Write);
  const int closed = ::close(fd_);
  fd_ = -1;
  if (closed != 0) return FailAndRemove(errno, TIoAction::Write);
  Passed(TSaveStep::NewFileComplete);

  struct stat old {};
  // A file named like its own backup (GAME.BAK) is simply replaced.
  if (backup_ == TBackup::Keep && IsEntry(name_, old) && !S_ISDIR(old.st_mode) &&
      NameOfPath(name_) + ".BAK" != BaseName(name_)) {
    const std::string backup = BackupName(name_);
    struct stat previous {};
    if (IsEntry(backup, previous) && ::unlink(NameToSystem(backup).c_str()) != 0) return FailAndRemove(errno, TIoAction::Delete);
    if (const int failed = MakeBackup(name_, backup, old.st_mode); failed != 0) {
      return FailAndRemove(failed, TIoAction::Create);
    }
    Passed(TSaveStep::BackupMade);
  }
  if (std::rename(NameToSystem(tempName_).c_str(), NameToSystem(name_).c_str()) != 0) return FailAndRemove(errno, TIoAction::Rename);
  tempName_.clear();
  committed_ = true;
  Passed(TSaveStep::Replaced);
  // The new name must be on the disk too, or a crash could bring the old file back.
  if (const int failed = SyncDirectory(DirOfPath(name_)); failed != 0) return Fail(failed, TIoAction::Write);
  return ioOk;
}

std::int16_t WriteWholeFile(const std::string& name, std::string_view bytes) {
  TReplacingFile file(name, TBackup::None);
  if (!file.Write(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())) {
    return file.Error() != 0 ? file.Error() : ioDiskWriteError;
  }
  return file.Commit();
}
