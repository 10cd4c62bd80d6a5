/*
 * Writes new files into one of two work folders and later moves them onto their real names in
 * bulk. Add fills one folder while a thread may be committing the other. CommitInBackground joins
 * the earlier thread, gives the filled folder to a new one and swaps the two, so at most one
 * commit runs at a time. The error of a commit surfaces at the next FinishCommit.
 */
#include "util/file_batch.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>

#include "util/files.h"
#include "util/new_file.h"
#include "util/system_names.h"

namespace {

// The folder's stale work folders are gone before the batch makes its own.
const std::string& Cleaned(const std::string& folder) {
  RemoveStaleWorkFolders(folder);
  return folder;
}

}  // namespace

// folder_ is declared before work_, so its initialiser clears the stale folders before the two new
// ones are made.
TFileBatch::TFileBatch(const std::string& folder) : folder_(Cleaned(folder)), work_{{folder, 1}, {folder, 2}} {}

TFileBatch::~TFileBatch() {
  // The thread uses folder_ and work_, so it is joined before anything is taken down.
  static_cast<void>(FinishCommit());
  RemoveFiles(Filling(), entries_);
}

void TFileBatch::RemoveFiles(const TWorkFolder& work, std::span<const TEntry> entries) {
  for (const TEntry& entry : entries) ::unlinkat(work.Fd(), entry.systemWorkName.c_str(), 0);
}

std::int16_t TFileBatch::Add(const std::string& name, std::span<const std::uint8_t> bytes) {
  if (name.empty()) return ioFileNotAssigned;
  if (Holds(name)) return IoErrorCode(EEXIST, TIoAction::Create);
  const TWorkFolder& work = Filling();
  if (work.Errno() != 0) return work.Errno() == ENOENT ? ioPathNotFound : IoErrorCode(work.Errno(), TIoAction::Create);
  const std::string systemName = NameToSystem(name);
  TEntry entry{systemName, std::string(BaseName(systemName))};
  const int fd = ::openat(work.Fd(), entry.systemWorkName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return IoErrorCode(errno, TIoAction::Create);
  const int failed = WriteAllBytes(fd, bytes.data(), bytes.size());
  const int closed = ::close(fd) == 0 ? 0 : errno;
  if (failed != 0 || closed != 0) {
    ::unlinkat(work.Fd(), entry.systemWorkName.c_str(), 0);
    const std::int16_t error = IoErrorCode(failed != 0 ? failed : closed, TIoAction::Write);
    // A failed write must not come back as 0, which stands for success.
    return error != 0 ? error : ioDiskWriteError;
  }
  names_.insert(name);
  entries_.push_back(std::move(entry));
  return ioOk;
}

std::int16_t TFileBatch::FinishCommit() {
  if (!commit_.joinable()) return ioOk;
  // The join also makes commitError_ readable here without a lock.
  commit_.join();
  committing_.clear();
  return std::exchange(commitError_, ioOk);
}

std::int16_t TFileBatch::CommitInBackground() {
  const std::int16_t error = FinishCommit();
  // The files added since then stay in the batch, and a later call can commit them, as
  // FinishCommit has reset the error.
  if (error != ioOk) return error;
  committing_ = std::move(names_);
  names_.clear();
  // `work` is bound while the lambda is built, before filling_ changes, so the thread keeps the
  // folder just filled.
  commit_ = std::jthread(
      [this, &work = Filling(), entries = std::move(entries_)] { commitError_ = CommitEntries(work, entries); });
  entries_.clear();
  filling_ = 1 - filling_;
  return ioOk;
}

std::int16_t TFileBatch::Commit() {
  const std::int16_t error = CommitInBackground();
  const std::int16_t last = FinishCommit();
  return error != ioOk ? error : last;
}

std::int16_t TFileBatch::CommitEntries(const TWorkFolder& work, const std::vector<TEntry>& entries) {
  if (entries.empty()) return ioOk;
  // One sync of the file system writes every new file out, far faster than a sync per file.
  if (::syncfs(work.Fd()) != 0) {
    const int failed = errno;
    RemoveFiles(work, entries);
    return IoErrorCode(failed, TIoAction::Write);
  }
  std::int16_t error = ioOk;
  std::size_t renamed = 0;
  for (; renamed < entries.size(); ++renamed) {
    const TEntry& entry = entries[renamed];
    if (::renameat(work.Fd(), entry.systemWorkName.c_str(), AT_FDCWD, entry.systemName.c_str()) != 0) {
      error = errno == ENOENT ? ioPathNotFound : IoErrorCode(errno, TIoAction::Rename);
      break;
    }
  }
  // If the third of five renames fails, renamed is 2: the first two files keep their names and the
  // last three are removed.
  RemoveFiles(work, std::span(entries).subspan(renamed));
  // The new names must be on the disk too.
  if (const int failed = SyncDirectory(folder_); failed != 0 && error == ioOk)
    error = IoErrorCode(failed, TIoAction::Write);
  return error;
}
