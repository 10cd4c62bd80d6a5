#include "util/work_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <vector>

#include "util/system_names.h"

namespace {

constexpr std::string_view kPrefix = ".new.";
// Attempts at making the work folder while clean-ups of other processes take it for a stale one.
constexpr int kTries = 5;

// .new.PID.N
bool IsWorkFolderName(std::string_view name) {
  if (!name.starts_with(kPrefix)) return false;
  name.remove_prefix(kPrefix.size());
  const std::size_t dot = name.find('.');
  const auto isNumber = [](std::string_view part) {
    return !part.empty() && std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  return dot != std::string_view::npos && isNumber(name.substr(0, dot)) && isNumber(name.substr(dot + 1));
}

// True while `name` still leads to the open folder `fd`.
bool StillNamed(int fd, const std::string& name) {
  struct stat open {};
  struct stat named {};
  return ::fstat(fd, &open) == 0 && ::lstat(name.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
         open.st_ino == named.st_ino;
}

// Removes the regular files of the open folder.
void RemoveFiles(int fd) {
  const int listing = ::dup(fd);
  if (listing < 0) return;
  DIR* dir = ::fdopendir(listing);
  if (dir == nullptr) {
    ::close(listing);
    return;
  }
  while (const dirent* entry = ::readdir(dir)) {
    struct stat info {};
    if (::fstatat(fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode)) {
      ::unlinkat(fd, entry->d_name, 0);
    }
  }
  ::closedir(dir);
}

// Removes the work folder `path` with its files when no process holds it locked.
void RemoveIfStale(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return;
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && StillNamed(fd, path)) {
    RemoveFiles(fd);
    ::rmdir(path.c_str());
  }
  ::close(fd);
}

std::string SystemFolder(const std::string& folder) {
  std::string systemFolder = NameToSystem(folder);
  if (!systemFolder.ends_with('/')) systemFolder += '/';
  return systemFolder;
}

}  // namespace

void RemoveStaleWorkFolders(const std::string& folder) {
  const std::string systemFolder = SystemFolder(folder);
  DIR* dir = ::opendir(systemFolder.c_str());
  if (dir == nullptr) return;
  std::vector<std::string> found;
  while (const dirent* entry = ::readdir(dir)) {
    if (IsWorkFolderName(entry->d_name)) found.emplace_back(entry->d_name);
  }
  ::closedir(dir);
  for (const std::string& name : found) RemoveIfStale(systemFolder + name);
}

TWorkFolder::TWorkFolder(const std::string& folder, int number) {
  systemPath_ = SystemFolder(folder) + std::string(kPrefix) + std::to_string(::getpid()) + "." + std::to_string(number);
  for (int attempt = 0; attempt < kTries; ++attempt) {
    // A folder of this number that is still there was left by a killed process of the same number.
    if (::mkdir(systemPath_.c_str(), 0700) != 0 && errno != EEXIST) break;
    fd_ = ::open(systemPath_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd_ < 0) continue;  // taken away by another's clean-up: made again
    // Locked by another only while a clean-up removes it; and between the making and the lock a
    // clean-up may have removed it. Either way it is made again.
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0 && StillNamed(fd_, systemPath_)) {
      RemoveFiles(fd_);  // what a killed process of the same number left
      errno_ = 0;
      return;
    }
    errno = EEXIST;
    ::close(fd_);
    fd_ = -1;
  }
  errno_ = errno != 0 ? errno : EEXIST;
}

TWorkFolder::~TWorkFolder() {
  if (fd_ < 0) return;
  RemoveFiles(fd_);
  ::rmdir(systemPath_.c_str());
  ::close(fd_);
}
