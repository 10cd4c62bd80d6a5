#include "util/new_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "util/system_names.h"

namespace {

// Attempts at a free name for the new file before giving up.
constexpr int kTempNameTries = 20;

// The name of the new file at its given attempt, in the system's spelling: NAME.new, then
// NAME.new2, NAME.new3... A last component too long for the ending is cut (at a whole character)
// so that the new file fits where its name does.
std::string NewFileName(const std::string& systemName, int attempt) {
  const std::string ending = ".new" + (attempt > 1 ? std::to_string(attempt) : "");
  const std::size_t slash = systemName.rfind('/');
  const std::size_t baseStart = slash == std::string::npos ? 0 : slash + 1;
  std::size_t baseSize = systemName.size() - baseStart;
  if (baseSize + ending.size() > NAME_MAX) {
    baseSize = NAME_MAX - ending.size();
    // A UTF-8 continuation byte is no place to cut.
    while (baseSize > 0 && (static_cast<unsigned char>(systemName[baseStart + baseSize]) & 0xC0) == 0x80) --baseSize;
  }
  return systemName.substr(0, baseStart + baseSize) + ending;
}

bool SameEntry(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// True while `name` still leads to the open file `fd`.
bool StillNamed(int fd, const std::string& name) {
  struct stat open {};
  struct stat named {};
  return ::fstat(fd, &open) == 0 && ::lstat(name.c_str(), &named) == 0 && SameEntry(open, named);
}

// Waits for the lock that marks the new file as one being written. A file system without locks
// gives none; the file is then written unmarked.
void LockNewFile(int fd) {
  while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
  }
}

}  // namespace

int CreateNewSystemFileBeside(const std::string& systemName, std::string& systemNewName) {
  int lastErrno = 0;
  for (int attempt = 1; attempt <= kTempNameTries; ++attempt) {
    systemNewName = NewFileName(systemName, attempt);
    const int fd = ::open(systemNewName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
      lastErrno = errno;
      if (lastErrno != EEXIST) break;
      continue;
    }
    LockNewFile(fd);
    // Between the creation and the lock, a clean-up may have taken the file for a stale one and
    // removed it: then the name is free again, and this attempt is made once more.
    if (StillNamed(fd, systemNewName)) return fd;
    ::close(fd);
    --attempt;
  }
  systemNewName.clear();
  errno = lastErrno;
  return -1;
}

int CreateNewFileBeside(const std::string& name, std::string& newName) {
  std::string systemNewName;
  const int fd = CreateNewSystemFileBeside(NameToSystem(name), systemNewName);
  newName = fd >= 0 ? NameFromSystem(systemNewName) : "";
  return fd;
}

void RemoveStaleSystemNewFiles(const std::string& systemName) {
  for (int attempt = 1; attempt <= kTempNameTries; ++attempt) {
    const std::string stale = NewFileName(systemName, attempt);
    const int fd = ::open(stale.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat info {};
    // Only a file that no save holds locked is stale; and it is removed only while the name
    // still leads to the file that was found unlocked.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        StillNamed(fd, stale)) {
      ::unlink(stale.c_str());
    }
    ::close(fd);
  }
}

void RemoveStaleNewFiles(const std::string& name) { RemoveStaleSystemNewFiles(NameToSystem(name)); }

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
