// The names a folder holds, read in one listing, so that finding free names for many new files
// asks the file system once instead of once a candidate name. Names are compared as the system
// spells them (util/system_names.h).
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

class TFolderNames {
 public:
  // Lists the folder; a folder that cannot be listed is asked name by name instead.
  explicit TFolderNames(std::string folder);

  // True when the folder held an entry of the file name (no directory part) when it was listed;
  // for a folder that could not be listed, when it holds one now.
  bool Holds(std::string_view fileName) const;

 private:
  std::string folder_;
  bool listed_ = false;
  std::unordered_set<std::string> names_;  // the system names of the entries
};
