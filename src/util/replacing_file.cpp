#include "util/replacing_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <utility>
#include <vector>

#include "util/files.h"
#include "util/new_file.h"
#include "util/system_names.h"

namespace {

// Symbolic links followed before a name counts as a loop, as the system counts them.
constexpr int kMostLinks = 40;
// Attempts at the backup while another save of the name keeps making its own.
constexpr int kBackupTries = 100;

bool IsEntry(const std::string& name, struct stat& info) { return ::lstat(NameToSystem(name).c_str(), &info) == 0; }

// Where a chain of symbolic links of this name ends (the name itself when it is no link); a
// relative link is taken from the folder of the link. The end need not exist yet.
std::string FollowLinks(const std::string& name) {
  std::string path = NameToSystem(name);
  std::vector<char> buffer(PATH_MAX);
  for (int hop = 0; hop < kMostLinks; ++hop) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) break;
    const ssize_t length = ::readlink(path.c_str(), buffer.data(), buffer.size());
    if (length <= 0) break;
    std::string target(buffer.data(), static_cast<std::size_t>(length));
    if (target.front() != '/') target = path.substr(0, path.rfind('/') + 1) + target;
    path = std::move(target);
  }
  return NameFromSystem(path);
}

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
    : givenName_(std::move(name)), name_(givenName_), backup_(backup), observer_(std::move(observer)) {
  if (name_.empty()) {
    error_ = ioFileNotAssigned;
    return;
  }
  name_ = FollowLinks(name_);
  struct stat existing {};
  const bool exists = IsEntry(name_, existing);
  // Only a regular file is replaced: a device, a FIFO or a folder would be lost under a file.
  if (exists && !S_ISREG(existing.st_mode)) {
    error_ = ioAccessDenied;
    return;
  }
  // A file the user may not write (made read-only to keep it) is not replaced behind its back.
  if (exists && ::access(NameToSystem(name_).c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS)) {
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
  if (exists) ::fchmod(fd_, existing.st_mode & 07777);
}

TReplacingFile::~TReplacingFile() {
  if (!committed_) Abandon();
}

void TReplacingFile::Abandon() {
  if (!tempName_.empty()) ::unlink(NameToSystem(tempName_).c_str());
  tempName_.clear();
  // Closed after the removal: until then the lock keeps other saves' clean-up off the file.
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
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

std::int16_t TReplacingFile::StopWith(std::int16_t error) {
  if (error_ == 0) error_ = error;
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

std::int16_t TReplacingFile::MakeBackupOfOld() {
  struct stat old {};
  // A file named like its own backup (GAME.BAK) is simply replaced.
  if (backup_ != TBackup::Keep || !IsEntry(name_, old) || !S_ISREG(old.st_mode) ||
      NameOfPath(name_) + ".BAK" == BaseName(name_)) {
    return ioOk;
  }
  const std::string backup = BackupName(name_);
  // Another copy of the program saving the same name may make its backup at the same moment
  // (the backup name is taken again: EEXIST) or replace the old file under this one's hands (the
  // file linked has just lost its name: ENOENT). Whichever backup comes last stays, and each is
  // a whole old file.
  int failed = 0;
  for (int attempt = 0; attempt < kBackupTries; ++attempt) {
    if (::unlink(NameToSystem(backup).c_str()) != 0 && errno != ENOENT) return FailAndRemove(errno, TIoAction::Delete);
    failed = MakeBackup(name_, backup, old.st_mode);
    if (failed != EEXIST && failed != ENOENT) break;
  }
  if (failed != 0) return FailAndRemove(failed, TIoAction::Create);
  Passed(TSaveStep::BackupMade);
  return ioOk;
}

std::int16_t TReplacingFile::Commit() {
  if (fd_ < 0 || error_ != 0) return error_ != 0 ? error_ : Fail(EBADF, TIoAction::Write);
  // The new file must be complete on the disk before it replaces anything.
  if (::fsync(fd_) != 0 && errno != EINVAL) return FailAndRemove(errno, TIoAction::Write);
  written_ = TFileIdentity::OfDescriptor(fd_, givenName_);
  Passed(TSaveStep::NewFileComplete);

  if (expected_.ChangedUnder(givenName_)) return StopWith(ioChangedElsewhere);
  if (const std::int16_t failed = MakeBackupOfOld(); failed != ioOk) return failed;
  if (std::rename(NameToSystem(tempName_).c_str(), NameToSystem(name_).c_str()) != 0)
    return FailAndRemove(errno, TIoAction::Rename);
  tempName_.clear();
  committed_ = true;
  // The new file kept its lock until it had the name; its content is on the disk already, so a
  // failed close loses nothing.
  ::close(fd_);
  fd_ = -1;
  Passed(TSaveStep::Replaced);
  // The new name must be on the disk too, or a crash could bring the old file back.
  folderSyncError_ = IoErrorCode(SyncDirectory(DirOfPath(name_)), TIoAction::Write);
  return ioOk;
}

std::int16_t WriteWholeFile(const std::string& name, std::string_view bytes, const TFileIdentity& expected) {
  TReplacingFile file(name, TBackup::None);
  file.ExpectFile(expected);
  if (!file.Write(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())) {
    return file.Error() != 0 ? file.Error() : ioDiskWriteError;
  }
  return file.Commit();
}
