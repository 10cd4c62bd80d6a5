#include "printers/record_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "util/files.h"
#include "util/io_error.h"
#include "util/system_names.h"

namespace {

// An open regular file that closes itself; `error` tells why it is not open.
class TOpenFile {
 public:
  TOpenFile(const std::string& name, int mode) {
    if (name.empty()) {
      error_ = ioFileNotAssigned;
      return;
    }
    fd_ = ::open(NameToSystem(name).c_str(), mode | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd_ < 0) {
      // A missing directory is "Path Not Found", a missing file in an existing one "File Not
      // Found"; a pipe or device that cannot be opened at once is no file either.
      const int cause = errno;
      if (cause == ENOENT && !DirExists(DirOfPath(name))) {
        error_ = ioPathNotFound;
      } else if (cause == ENXIO) {
        error_ = ioAccessDenied;
      } else {
        error_ = IoErrorCode(cause, (mode & O_CREAT) ? TIoAction::Create : TIoAction::Open);
      }
      return;
    }
    struct stat info {};
    if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
      ::close(fd_);
      fd_ = -1;
      error_ = ioAccessDenied;
      return;
    }
    size_ = static_cast<std::uint64_t>(info.st_size);
  }
  ~TOpenFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  TOpenFile(const TOpenFile&) = delete;
  TOpenFile& operator=(const TOpenFile&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  int Fd() const { return fd_; }
  std::uint64_t Size() const { return size_; }
  std::int16_t Error() const { return error_; }

  // Closes the file; a failed close means the last writes may not have reached the disk.
  std::int16_t Close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result == 0 ? ioOk : IoErrorCode(errno, TIoAction::Write);
  }

 private:
  int fd_ = -1;
  std::uint64_t size_ = 0;
  std::int16_t error_ = ioOk;
};

std::int16_t WriteAll(int fd, std::uint64_t offset, std::span<const std::uint8_t> from) {
  while (!from.empty()) {
    const ssize_t written = ::pwrite(fd, from.data(), from.size(), static_cast<off_t>(offset));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return IoErrorCode(written < 0 ? errno : ENOSPC, TIoAction::Write);
    from = from.subspan(static_cast<std::size_t>(written));
    offset += static_cast<std::uint64_t>(written);
  }
  return ioOk;
}

}  // namespace

TFileSizeResult RegularFileSize(const std::string& name) {
  const TOpenFile file(name, O_RDONLY);
  return {file.Size(), file.Error()};
}

std::int16_t CreateEmptyFile(const std::string& name) {
  TOpenFile file(name, O_WRONLY | O_CREAT);
  return file.IsOpen() ? file.Close() : file.Error();
}

std::int16_t ReadAt(const std::string& name, std::uint64_t offset, std::span<std::uint8_t> to) {
  const TOpenFile file(name, O_RDONLY);
  if (!file.IsOpen()) return file.Error();
  while (!to.empty()) {
    const ssize_t got = ::pread(file.Fd(), to.data(), to.size(), static_cast<off_t>(offset));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return IoErrorCode(errno, TIoAction::Read);
    if (got == 0) return ioDiskReadError;  // the file ends before the record does
    to = to.subspan(static_cast<std::size_t>(got));
    offset += static_cast<std::uint64_t>(got);
  }
  return ioOk;
}

std::int16_t ReadWholeFile(const std::string& name, std::string& content) {
  content.clear();
  const TFileSizeResult file = RegularFileSize(name);
  if (file.error != ioOk) return file.error;
  std::string bytes(file.size, '\0');
  const std::int16_t error = ReadAt(name, 0, std::span(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()));
  if (error == ioOk) content = std::move(bytes);
  return error;
}

std::int16_t WriteAt(const std::string& name, std::uint64_t offset, std::span<const std::uint8_t> from) {
  TOpenFile file(name, O_WRONLY);
  if (!file.IsOpen()) return file.Error();
  const std::uint64_t oldSize = file.Size();
  const std::int16_t error = WriteAll(file.Fd(), offset, from);
  if (error != ioOk) {
    // Cut off what a failed append left. Should even that fail, the partial record at the end is
    // one that the record count (the size divided by the record size) leaves out.
    if (offset + from.size() > oldSize) {
      const int cut = ::ftruncate(file.Fd(), static_cast<off_t>(oldSize));
      static_cast<void>(cut);
    }
    return error;
  }
  return file.Close();
}
