/*
 * Reads a directory into a sorted list of files and directories, and looks up the details of a
 * single path. ListDirectory converts names between the system's form and the program's, lets
 * KindOf sort out what each entry is, and orders the result with ListsBefore. Both readers return
 * an empty optional when the system call fails.
 */
#include "framework/file_directory.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <utility>

#include "util/files.h"
#include "util/system_names.h"
#include "util/text.h"

namespace {

constexpr std::string_view kParent = "..";

enum class TEntryKind { File, Directory, Other };

// The kind of entry `name` of the open directory `dir`, asking the file system only when the
// directory entry does not say (symbolic links, file systems without entry types).
TEntryKind KindOf(DIR* dir, const dirent& entry) {
  switch (entry.d_type) {
    case DT_REG: return TEntryKind::File;
    case DT_DIR: return TEntryKind::Directory;
    case DT_LNK:
    case DT_UNKNOWN: break;
    default: return TEntryKind::Other;
  }
  struct stat info {};
  // Flags of 0 follow a symbolic link, so a link to a directory counts as one, and a link to
  // nothing fails here and is left out.
  if (::fstatat(::dirfd(dir), entry.d_name, &info, 0) != 0) return TEntryKind::Other;
  if (S_ISREG(info.st_mode)) return TEntryKind::File;
  if (S_ISDIR(info.st_mode)) return TEntryKind::Directory;
  return TEntryKind::Other;
}

}  // namespace

bool ListsBefore(const TFileEntry& a, const TFileEntry& b) {
  // Files come before directories, and ".." leads the directories.
  if (a.directory != b.directory) return !a.directory;
  if (a.directory && (a.name == kParent) != (b.name == kParent)) return a.name == kParent;
  if (const int folded = CompareFolded(a.name, b.name); folded != 0) return folded < 0;
  // Names that fold alike are ordered by their bytes, so the result does not depend on the order
  // readdir gives.
  return a.name < b.name;
}

std::optional<std::vector<TFileEntry>> ListDirectory(const std::string& directory, std::string_view wildcard) {
  DIR* dir = ::opendir(NameToSystem(directory).c_str());
  if (dir == nullptr) return std::nullopt;
  // A wildcard such as ".*" also brings out hidden directories, not just files.
  const bool showHidden = !wildcard.empty() && wildcard.front() == '.';
  std::vector<TFileEntry> entries;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view systemName = entry->d_name;
    if (systemName == "." || systemName == kParent) continue;
    if (systemName.front() == '.' && !showHidden) continue;
    std::string name = NameFromSystem(systemName);
    switch (KindOf(dir, *entry)) {
      case TEntryKind::File:
        if (MatchesWildcard(name, wildcard)) entries.push_back({std::move(name), false});
        break;
      // Directories skip the wildcard, so the user can still move through them.
      case TEntryKind::Directory: entries.push_back({std::move(name), true}); break;
      case TEntryKind::Other: break;
    }
  }
  ::closedir(dir);
  // The loop drops the system's own ".." and it is added once here, except at the root, which has
  // no parent.
  if (directory != "/") entries.push_back({std::string(kParent), true});
  std::sort(entries.begin(), entries.end(), ListsBefore);
  return entries;
}

std::optional<TFileDetails> ReadFileDetails(const std::string& path) {
  struct stat info {};
  if (::stat(NameToSystem(path).c_str(), &info) != 0) return std::nullopt;
  return TFileDetails{static_cast<std::uint64_t>(info.st_size), info.st_mtime};
}
