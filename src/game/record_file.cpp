#include "game/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/system_names.h"
#include "util/files.h"

using platform::NameToSystem;

namespace {

// Attempts at a free name for the new file before giving up.
constexpr int kTempNameTries = 20;

// The error of a failed open: a missing directory is "Path Not Found", a missing file in an
// existing directory "File Not Found".
std::int16_t OpenError(const std::string& name, int errnoValue) {
  if (errnoValue == ENOENT && !DirExists(DirOfPath(name))) return ioPathNotFound;
  return IoErrorCode(errnoValue, TIoAction::Open);
}

bool IsEntry(const std::string& name, struct stat& info) {
  return ::lstat(NameToSystem(name).c_str(), &info) == 0;
}

std::string BaseNameOf(const std::string& name) {
  const std::size_t slash = name.rfind('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

}  // namespace

TFileSource::TFileSource(const std::string& name) {
  if (name.empty()) {
    error_ = ioFileNotAssigned;
    return;
  }
  const int fd = ::open(NameToSystem(name).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error_ = OpenError(name, errno);
    return;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    error_ = ioAccessDenied;  // only regular files are documents
    return;
  }
  fd_ = fd;
  size_ = static_cast<std::uint64_t>(info.st_size);
}

TFileSource::~TFileSource() {
  if (fd_ >= 0) ::close(fd_);
}

std::size_t TFileSource::Read(std::uint8_t* to, std::size_t size) {
  std::size_t done = 0;
  while (fd_ >= 0 && error_ == 0 && done < size) {
    const ssize_t got = ::read(fd_, to + done, size - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) error_ = IoErrorCode(errno, TIoAction::Read);
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
  position_ += done;
  return done;
}

TSafeFileWriter::TSafeFileWriter(std::string name) : name_(std::move(name)) {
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
  int lastErrno = 0;
  for (int attempt = 1; attempt <= kTempNameTries && fd_ < 0; ++attempt) {
    tempName_ = name_ + ".new" + (attempt > 1 ? std::to_string(attempt) : "");
    fd_ = ::open(NameToSystem(tempName_).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    lastErrno = errno;
    if (fd_ < 0 && lastErrno != EEXIST) break;
  }
  if (fd_ < 0) {
    tempName_.clear();
    Fail(lastErrno, TIoAction::Create);
    if (lastErrno == ENOENT) error_ = ioPathNotFound;
    return;
  }
  // A file that replaces another keeps its permissions.
  struct stat old {};
  if (IsEntry(name_, old) && S_ISREG(old.st_mode)) ::fchmod(fd_, old.st_mode & 07777);
}

TSafeFileWriter::~TSafeFileWriter() {
  if (!committed_) Abandon();
}

void TSafeFileWriter::Abandon() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!tempName_.empty()) ::unlink(NameToSystem(tempName_).c_str());
  tempName_.clear();
}

std::int16_t TSafeFileWriter::Fail(int errnoValue, TIoAction action) {
  if (error_ == 0) error_ = IoErrorCode(errnoValue, action);
  if (error_ == 0) error_ = action == TIoAction::Write ? ioDiskWriteError : ioAccessDenied;
  return error_;
}

bool TSafeFileWriter::Write(const std::uint8_t* from, std::size_t size) {
  if (fd_ < 0 || error_ != 0) return false;
  while (size > 0) {
    const ssize_t written = ::write(fd_, from, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      Fail(written < 0 ? errno : ENOSPC, TIoAction::Write);
      return false;
    }
    from += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

std::int16_t TSafeFileWriter::Commit() {
  if (fd_ < 0 || error_ != 0) return error_ != 0 ? error_ : Fail(EBADF, TIoAction::Write);
  // The new file must be complete on the disk before it replaces anything.
  if (::fsync(fd_) != 0 && errno != EINVAL) {
    Fail(errno, TIoAction::Write);
    Abandon();
    return error_;
  }
  const int closed = ::close(fd_);
  fd_ = -1;
  if (closed != 0) {
    Fail(errno, TIoAction::Write);
    Abandon();
    return error_;
  }

  const std::string backup = BackupName(name_);
  struct stat old {};
  const bool hasOld = IsEntry(name_, old) && !S_ISDIR(old.st_mode);
  // A document named like its own backup (GAME.BAK) is simply replaced.
  const bool backupOld = hasOld && NameOfPath(name_) + ".BAK" != BaseNameOf(name_);
  if (backupOld) {
    struct stat previous {};
    if (IsEntry(backup, previous) && ::unlink(NameToSystem(backup).c_str()) != 0) {
      Fail(errno, TIoAction::Delete);
      Abandon();
      return error_;
    }
    if (std::rename(NameToSystem(name_).c_str(), NameToSystem(backup).c_str()) != 0) {
      Fail(errno, TIoAction::Rename);
      Abandon();
      return error_;
    }
  }
  if (std::rename(NameToSystem(tempName_).c_str(), NameToSystem(name_).c_str()) != 0) {
    Fail(errno, TIoAction::Rename);
    if (backupOld) std::rename(NameToSystem(backup).c_str(), NameToSystem(name_).c_str());  // the old file keeps its name
    Abandon();
    return error_;
  }
  tempName_.clear();
  committed_ = true;
  return ioOk;
}
