// Many new files written for one sync instead of one sync each (an import of thousands of
// games): each file goes whole to a new name beside its own, unsynced; Commit then syncs them
// all at once, renames each onto its name and syncs the folders. Until Commit has synced, no
// name exists; after that each rename puts a complete file in place, so a crash at any point
// leaves every name absent or holding its whole file. A crash leaves the new files of the names
// not yet renamed behind (NAME.new), which the next save of the name removes.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "util/io_error.h"

class TFileBatch {
 public:
  TFileBatch() = default;
  ~TFileBatch();  // removes the new files of a batch that was not committed
  TFileBatch(const TFileBatch&) = delete;
  TFileBatch& operator=(const TFileBatch&) = delete;

  // Writes the bytes as the file that Commit will give the name; 0, or the error number
  // (util/io_error.h). A name already in the batch is refused.
  std::int16_t Add(const std::string& name, std::span<const std::uint8_t> bytes);
  // True when a file of the batch is to take the name.
  bool Holds(const std::string& name) const { return names_.contains(name); }
  // Syncs the new files, renames each onto its name and syncs the folders; 0, or the number of
  // the error that stopped it (the files renamed by then keep their names, the others are removed).
  std::int16_t Commit();

 private:
  struct TEntry {
    std::string name;
    std::string systemName;     // the name as the system spells it
    std::string systemNewName;  // the new file beside it, as the system spells it
  };
  void RemoveNewFiles();

  std::vector<TEntry> entries_;
  std::unordered_set<std::string> names_;
};
