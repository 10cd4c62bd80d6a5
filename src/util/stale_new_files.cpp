/*
 * Lists a folder once, reduces new-file names to the names they stand beside, and passes each
 * distinct one with the wanted ending to RemoveStaleNewFiles. Matching is done on the system's
 * bytes; a name returns to the program's form only for that call.
 */
#include "util/stale_new_files.h"

#include <dirent.h>

#include <algorithm>
#include <set>

#include "util/new_file.h"
#include "util/system_names.h"

namespace {

// The name that a new file of util/new_file.h stands beside: NAME for NAME.new and NAME.newN.
std::string_view NameOfNewFile(std::string_view fileName) {
  constexpr std::string_view kNew = ".new";
  // The last ".new" counts: "A.VM5.new2" gives "A.VM5", while "A.VM5.newer" gives an empty name.
  const std::size_t at = fileName.rfind(kNew);
  if (at == std::string_view::npos || at == 0) return {};
  const std::string_view number = fileName.substr(at + kNew.size());
  if (!std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; })) return {};
  return fileName.substr(0, at);
}

}  // namespace

void RemoveStaleNewFilesIn(const std::string& folder, std::string_view ending) {
  const std::string prefix = folder.ends_with('/') ? folder : folder + "/";
  std::set<std::string> names;
  DIR* dir = ::opendir(NameToSystem(prefix).c_str());
  if (dir == nullptr) return;
  const std::string systemEnding = NameToSystem(ending);
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = NameOfNewFile(entry->d_name);
    if (name.ends_with(systemEnding)) names.emplace(name);
  }
  ::closedir(dir);
  // NAME.new and NAME.new2 share one entry in the set, so NAME is cleaned once.
  for (const std::string& name : names) RemoveStaleNewFiles(prefix + NameFromSystem(name));
}
