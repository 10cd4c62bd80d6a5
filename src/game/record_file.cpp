#include "game/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "util/files.h"
#include "util/system_names.h"

namespace {

// The error of a failed open: a missing directory is "Path Not Found", a missing file in an
// existing directory "File Not Found".
std::int16_t OpenError(const std::string& name, int errnoValue) {
  if (errnoValue == ENOENT && !DirExists(DirOfPath(name))) return ioPathNotFound;
  return IoErrorCode(errnoValue, TIoAction::Open);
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
  identity_ = TFileIdentity::OfDescriptor(fd, name);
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
