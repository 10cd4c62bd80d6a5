#include "util/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <vector>

#include "util/new_file.h"
#include "util/system_names.h"
#include "util/text.h"

namespace {

// Copies are done in blocks of this size.
constexpr std::size_t kCopyBlock = 5120;

// Opens for reading without blocking on a pipe; -1 on failure.
int OpenForReading(std::string_view name) {
  return ::open(NameToSystem(name).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

// Opens for writing, created when missing and emptied; -1 on failure. A pipe without a reader
// fails at once instead of waiting for one; once open, writes block as usual.
int OpenForWriting(std::string_view name) {
  const int fd = ::open(NameToSystem(name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd >= 0) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

bool IsRegularFile(int fd) {
  struct stat info {};
  return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

// Reads up to size bytes; -1 on an error.
ssize_t ReadSome(int fd, char* data, std::size_t size) {
  for (;;) {
    const ssize_t got = ::read(fd, data, size);
    if (got < 0 && errno == EINTR) continue;
    return got;
  }
}

// Copies what is left to read of `in` to `out`; 0, or the errno of the failure.
int CopyBytes(int in, int out) {
  std::array<char, kCopyBlock> block{};
  for (;;) {
    const ssize_t got = ReadSome(in, block.data(), block.size());
    if (got == 0) return 0;
    if (got < 0) return errno;
    if (const int failed = WriteAllBytes(out, reinterpret_cast<const std::uint8_t*>(block.data()),
                                         static_cast<std::size_t>(got));
        failed != 0) {
      return failed;
    }
  }
}

// Renames `from` onto `to`, which must not exist unless `replace`; 0, or the errno. A file system
// that cannot refuse an existing name in the rename itself has it looked for first.
int PutInPlace(const std::string& from, const std::string& to, bool replace) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), replace ? 0 : RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL || replace) return errno;
  struct stat existing {};
  if (::lstat(to.c_str(), &existing) == 0) return EEXIST;
  return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// A move to another file system, where no rename goes (the names in the system's spelling): the
// copy, with the file's permissions, goes beside the new name and takes it in one step; then the
// original goes. When the original could not go, neither does anything else: the copy is
// removed again. 0, or the errno of what failed.
int MoveAcross(const std::string& from, const std::string& fromFolder, const std::string& to, mode_t mode,
               bool replace) {
  if (::access(fromFolder.c_str(), W_OK) != 0) return errno;  // the original could not be removed
  const int in = ::open(from.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (in < 0) return errno;
  std::string copy;
  const int out = CreateNewSystemFileBeside(to, copy);
  if (out < 0) {
    const int error = errno;
    ::close(in);
    return error;
  }
  int error = CopyBytes(in, out);
  ::close(in);
  if (error == 0 && ::fchmod(out, mode & 07777) != 0) error = errno;
  if (error == 0 && ::fsync(out) != 0 && errno != EINVAL) error = errno;
  if (error == 0) error = PutInPlace(copy, to, replace);
  if (error != 0) ::unlink(copy.c_str());
  ::close(out);
  if (error != 0) return error;
  if (::unlink(from.c_str()) != 0) {
    error = errno;
    ::unlink(to.c_str());
  }
  return error;
}

// The full path of a name with "." and ".." resolved, without following symbolic links.
std::string FullPath(std::string_view name) {
  std::string joined = (!name.empty() && name[0] == '/') ? std::string(name) : WorkingDirectory() + std::string(name);
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= joined.size()) {
    std::size_t end = joined.find('/', start);
    if (end == std::string::npos) end = joined.size();
    const std::string part = joined.substr(start, end - start);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
  // A name ending in '/' (or "." or "..") names a directory: keep that it has no file part.
  const bool endsInDirectory = joined.back() == '/' || joined.ends_with("/.") || joined.ends_with("/..");
  std::string out;
  for (const auto& part : parts) out += "/" + part;
  if (out.empty() || endsInDirectory) out += "/";
  return out;
}

}  // namespace

std::string WorkingDirectory() {
  std::vector<char> buffer(4096);
  for (;;) {
    if (::getcwd(buffer.data(), buffer.size()) != nullptr) {
      const std::string path = NameFromSystem(buffer.data());
      return path.ends_with('/') ? path : path + "/";
    }
    if (errno != ERANGE) return "/";
    buffer.resize(buffer.size() * 2);
  }
}

bool SetWorkingDirectory(std::string_view name) { return !name.empty() && ::chdir(NameToSystem(name).c_str()) == 0; }

bool FileExists(std::string_view name) {
  if (name.empty()) return false;
  const int fd = OpenForReading(name);
  if (fd < 0) return false;
  const bool regular = IsRegularFile(fd);
  ::close(fd);
  return regular;
}

bool DirExists(std::string_view name) {
  if (name.empty()) return false;
  const std::string path = NameToSystem(name);
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

bool CanCreateFile(std::string_view name) {
  if (name.empty()) return false;
  const int fd = OpenForWriting(name);
  if (fd < 0) return false;
  const bool regular = IsRegularFile(fd);
  return ::close(fd) == 0 && regular;
}

int CopyWholeFile(std::string_view source, std::string_view destination) {
  if (source.empty() || destination.empty()) return ENOENT;
  const std::string to = NameToSystem(destination);
  const int in = OpenForReading(source);
  if (in < 0) return errno;
  struct stat sourceInfo {};
  struct stat targetInfo {};
  if (::fstat(in, &sourceInfo) != 0 || !S_ISREG(sourceInfo.st_mode)) {
    const int error = S_ISREG(sourceInfo.st_mode) ? errno : EINVAL;
    ::close(in);
    return error;
  }
  if (::stat(to.c_str(), &targetInfo) == 0 && targetInfo.st_dev == sourceInfo.st_dev &&
      targetInfo.st_ino == sourceInfo.st_ino) {
    ::close(in);  // creating the destination would empty the source
    return EEXIST;
  }
  const int out = OpenForWriting(destination);
  if (out < 0) {
    const int error = errno;
    ::close(in);
    return error;
  }
  // Only a file is removed after a failure, never a device named as the destination.
  const bool removable = IsRegularFile(out);
  int error = CopyBytes(in, out);
  ::close(in);
  if (::close(out) != 0 && error == 0) error = errno;
  if (error != 0 && removable) ::unlink(to.c_str());
  return error;
}

bool CopyFile(std::string_view source, std::string_view destination) {
  return FileExists(source) && CopyWholeFile(source, destination) == 0;
}

bool DeleteFile(std::string_view name) { return !name.empty() && ::unlink(NameToSystem(name).c_str()) == 0; }

int MoveFile(std::string_view oldName, std::string_view newName, bool replace) {
  if (oldName.empty() || newName.empty()) return ENOENT;
  const std::string from = NameToSystem(oldName);
  const std::string to = NameToSystem(newName);
  struct stat fromInfo {};
  struct stat toInfo {};
  if (::lstat(from.c_str(), &fromInfo) != 0) return errno;
  // Without `replace` another file of the new name stays; the same file under a name differing
  // only in case (on a case-insensitive disk) may still be renamed.
  if (!replace && ::lstat(to.c_str(), &toInfo) == 0 &&
      (toInfo.st_dev != fromInfo.st_dev || toInfo.st_ino != fromInfo.st_ino)) {
    return EEXIST;
  }
  if (std::rename(from.c_str(), to.c_str()) == 0) return 0;
  if (errno != EXDEV || !S_ISREG(fromInfo.st_mode)) return errno;
  return MoveAcross(from, NameToSystem(DirOfPath(oldName)), to, fromInfo.st_mode, replace);
}

bool RenameFile(std::string_view oldName, std::string_view newName) { return MoveFile(oldName, newName, false) == 0; }

bool ReplaceFile(std::string_view oldName, std::string_view newName) { return MoveFile(oldName, newName, true) == 0; }

std::string_view BaseName(std::string_view name) {
  const std::size_t slash = name.rfind('/');
  return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

std::string DirOfPath(std::string_view name) {
  const std::string full = FullPath(name);
  return full.substr(0, full.rfind('/') + 1);
}

std::string NameOfPath(std::string_view name) {
  const std::string_view base = BaseName(name);
  const std::size_t dot = base.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return std::string(base);
  return std::string(base.substr(0, dot));
}

std::string BackupName(std::string_view name) {
  std::string stem = NameOfPath(name);
  // A name as long as the system takes (255 bytes) gives up the end of its stem for the ".BAK".
  constexpr std::size_t kLongestStem = 255 - 4;
  while (NameToSystem(stem).size() > kLongestStem) stem.pop_back();
  return DirOfPath(name) + stem + ".BAK";
}

bool MatchesWildcard(std::string_view name, std::string_view wildcard) {
  if (wildcard == "*.*") return true;
  // Greedy matching with one remembered star: linear in practice, never exponential.
  std::size_t n = 0;
  std::size_t w = 0;
  std::size_t starAt = std::string_view::npos;
  std::size_t resumeAt = 0;
  while (n < name.size()) {
    if (w < wildcard.size() && (wildcard[w] == '?' || UpCaseChar(wildcard[w]) == UpCaseChar(name[n]))) {
      ++n;
      ++w;
    } else if (w < wildcard.size() && wildcard[w] == '*') {
      starAt = w++;
      resumeAt = n;
    } else if (starAt != std::string_view::npos) {
      w = starAt + 1;
      n = ++resumeAt;
    } else {
      return false;
    }
  }
  while (w < wildcard.size() && wildcard[w] == '*') ++w;
  return w == wildcard.size();
}

std::string ShortenedPath(const std::string& path, int maxSize) {
  if (path.empty() || static_cast<int>(path.size()) <= maxSize) return path;
  return (path.front() == '/' ? "/" : "") + std::string(".../") + std::string(BaseName(path));
}
