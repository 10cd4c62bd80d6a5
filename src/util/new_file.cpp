#include "util/new_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "util/system_names.h"

namespace {

// Attempts at a free name for the new file before giving up.
constexpr int kTempNameTries = 20;

// The name of the new file at its given attempt: NAME.new, then NAME.new2, NAME.new3...
std::string NewFileName(const std::string& name, int attempt) {
  return name + ".new" + (attempt > 1 ? std::to_string(attempt) : "");
}

}  // namespace

int CreateNewSystemFileBeside(const std::string& systemName, std::string& systemNewName) {
  int lastErrno = 0;
  for (int attempt = 1; attempt <= kTempNameTries; ++attempt) {
    systemNewName = NewFileName(systemName, attempt);
    const int fd = ::open(systemNewName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return fd;
    lastErrno = errno;
    if (lastErrno != EEXIST) break;
  }
  systemNewName.clear();
  errno = lastErrno;
  return -1;
}

int CreateNewFileBeside(const std::string& name, std::string& newName) {
  const std::string systemName = NameToSystem(name);
  std::string systemNewName;
  const int fd = CreateNewSystemFileBeside(systemName, systemNewName);
  // The ASCII ending of the new name reads the same in both spellings.
  newName = fd >= 0 ? name + systemNewName.substr(systemName.size()) : "";
  return fd;
}

void RemoveStaleNewFiles(const std::string& name) {
  for (int attempt = 1; attempt <= kTempNameTries; ++attempt) {
    const std::string stale = NewFileName(name, attempt);
    struct stat info {};
    if (::lstat(NameToSystem(stale).c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
      ::unlink(NameToSystem(stale).c_str());
    }
  }
}

int WriteAllBytes(int fd, const std::uint8_t* from, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, from, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return written < 0 ? errno : ENOSPC;
    from += written;
    size -= static_cast<std::size_t>(written);
  }
  return 0;
}

int SyncDirectory(const std::string& directory) {
  const int fd = ::open(NameToSystem(directory).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return 0;  // a directory the user may not read cannot be synced; the rename stands
  const int failed = ::fsync(fd) != 0 && errno != EINVAL ? errno : 0;
  ::close(fd);
  return failed;
}
