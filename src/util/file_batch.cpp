#include "util/file_batch.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <set>
#include <string_view>
#include <utility>

#include "util/system_names.h"
#include "util/files.h"
#include "util/new_file.h"

namespace {

// Writes everything of the file system that holds the folder to the disk; 0, or the errno.
int SyncFileSystemOf(const std::string& folder) {
  const int fd = ::open(NameToSystem(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int failed = ::syncfs(fd) == 0 ? 0 : errno;
  ::close(fd);
  return failed;
}

}  // namespace

TFileBatch::~TFileBatch() { RemoveNewFiles(); }

void TFileBatch::RemoveNewFiles() {
  for (const TEntry& entry : entries_) ::unlink(entry.systemNewName.c_str());
  entries_.clear();
  names_.clear();
}

std::int16_t TFileBatch::Add(const std::string& name, std::span<const std::uint8_t> bytes) {
  if (name.empty()) return ioFileNotAssigned;
  if (Holds(name)) return IoErrorCode(EEXIST, TIoAction::Create);
  TEntry entry{name, NameToSystem(name), {}};
  const int fd = CreateNewSystemFileBeside(entry.systemName, entry.systemNewName);
  if (fd < 0) return errno == ENOENT ? ioPathNotFound : IoErrorCode(errno, TIoAction::Create);
  const int failed = WriteAllBytes(fd, bytes.data(), bytes.size());
  const int closed = ::close(fd) == 0 ? 0 : errno;
  if (failed != 0 || closed != 0) {
    ::unlink(entry.systemNewName.c_str());
    const std::int16_t error = IoErrorCode(failed != 0 ? failed : closed, TIoAction::Write);
    return error != 0 ? error : ioDiskWriteError;
  }
  names_.insert(name);
  entries_.push_back(std::move(entry));
  return ioOk;
}

std::int16_t TFileBatch::Commit() {
  std::set<std::string> folders;
  std::string_view lastPrefix;  // the directory part of the last name, as written
  for (const TEntry& entry : entries_) {
    const std::string_view name = entry.name;
    const std::string_view prefix = name.substr(0, name.rfind('/') + 1);
    if (!folders.empty() && prefix == lastPrefix) continue;  // names in one folder follow each other
    folders.insert(DirOfPath(entry.name));
    lastPrefix = prefix;
  }
  // One sync of each file system writes every new file out, far faster than a sync per file.
  for (const std::string& folder : folders) {
    if (const int failed = SyncFileSystemOf(folder); failed != 0) {
      RemoveNewFiles();
      return IoErrorCode(failed, TIoAction::Write);
    }
  }
  std::int16_t error = ioOk;
  std::size_t renamed = 0;
  for (; renamed < entries_.size(); ++renamed) {
    const TEntry& entry = entries_[renamed];
    if (std::rename(entry.systemNewName.c_str(), entry.systemName.c_str()) != 0) {
      error = IoErrorCode(errno, TIoAction::Rename);
      break;
    }
  }
  entries_.erase(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(renamed));
  RemoveNewFiles();
  // The new names must be on the disk too.
  for (const std::string& folder : folders) {
    if (const int failed = SyncDirectory(folder); failed != 0 && error == ioOk) error = IoErrorCode(failed, TIoAction::Write);
  }
  return error;
}
