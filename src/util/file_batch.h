// Many new files of one folder written for a few syncs instead of one sync each (an import of
// thousands of games). Each file goes whole into a work folder of the batch inside the folder
// (util/work_folder.h), unsynced; a commit then syncs them all at once, renames each onto its
// name and syncs the folder. Until a commit has synced, no name of it exists; after that each
// rename puts a complete file in place, so a crash at any point leaves every name absent or
// holding its whole file. What a crash leaves in the work folders is removed by the next batch
// made in the folder. A commit can run on a thread of its own while the next files are written
// into the other work folder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

#include "util/io_error.h"
#include "util/work_folder.h"

class TFileBatch {
 public:
  // A batch of files to be named in `folder`.
  explicit TFileBatch(const std::string& folder);
  ~TFileBatch();  // waits for a commit under way; removes the files not committed
  TFileBatch(const TFileBatch&) = delete;
  TFileBatch& operator=(const TFileBatch&) = delete;

  // Writes the bytes as the file that a commit will give the name, a name in the batch's folder;
  // 0, or the error number (util/io_error.h). A name already in the batch is refused.
  std::int16_t Add(const std::string& name, std::span<const std::uint8_t> bytes);
  // True when a file of the batch, committed or not, is still to take the name.
  bool Holds(const std::string& name) const { return names_.contains(name) || committing_.contains(name); }
  // How many files were added since the last commit began.
  std::size_t Size() const { return entries_.size(); }
  // Begins to commit the files added so far on a thread of its own, once the commit before is
  // done; 0, or the number of the error that stopped that one.
  std::int16_t CommitInBackground();
  // Commits every file and waits for it: syncs the new files, renames each onto its name and
  // syncs the folder; 0, or the number of the error that stopped it (the files renamed by then
  // keep their names, the others are removed).
  std::int16_t Commit();

 private:
  struct TEntry {
    std::string systemName;      // the name as the system spells it
    std::string systemWorkName;  // the file's name in its work folder
  };
  // Waits for the commit under way; its error number.
  std::int16_t FinishCommit();
  // Commits files of the work folder.
  std::int16_t CommitEntries(const TWorkFolder& work, const std::vector<TEntry>& entries);
  static void RemoveFiles(const TWorkFolder& work, std::span<const TEntry> entries);
  const TWorkFolder& Filling() const { return work_[filling_]; }

  std::string folder_;
  TWorkFolder work_[2];
  int filling_ = 0;  // the work folder that takes the files added
  std::vector<TEntry> entries_;
  std::unordered_set<std::string> names_;
  std::unordered_set<std::string> committing_;  // the names of the commit under way
  std::int16_t commitError_ = ioOk;             // the commit's result, set by its thread
  std::jthread commit_;
};
