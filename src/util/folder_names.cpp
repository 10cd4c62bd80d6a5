/*
 * Takes a snapshot of a folder in the constructor and answers lookups from it, or asks the file
 * system each time when the listing was incomplete.
 */
#include "util/folder_names.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <utility>

#include "util/system_names.h"

TFolderNames::TFolderNames(std::string folder) : folder_(std::move(folder)) {
  if (!folder_.ends_with('/')) folder_ += '/';
  DIR* dir = ::opendir(NameToSystem(folder_).c_str());
  if (dir == nullptr) return;
  // readdir returns null both at the end and on failure, and only a failure changes errno.
  errno = 0;
  while (const dirent* entry = ::readdir(dir)) names_.insert(entry->d_name);
  const bool complete = errno == 0;  // readdir ends with errno set when the listing failed
  listed_ = ::closedir(dir) == 0 && complete;
}

bool TFolderNames::Holds(std::string_view fileName) const {
  if (listed_) return names_.contains(NameToSystem(fileName));
  struct stat info {};
  return ::lstat(NameToSystem(folder_ + std::string(fileName)).c_str(), &info) == 0;
}
