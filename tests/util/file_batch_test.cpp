#include "util/file_batch.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/scratch_dir.h"

namespace {

class FileBatch : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return dir_.Path(name); }
  static std::span<const std::uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
  }
  // The names in the folder, the batch's work folders and what is in them too.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir_.Path(""))) {
      names.push_back(std::filesystem::relative(entry.path(), dir_.Path("")).string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  static std::string Work(int number) { return ".new." + std::to_string(::getpid()) + "." + std::to_string(number); }

  TScratchDir dir_;
};

// Until the commit only the files in the work folder exist; the commit puts each in place whole.
TEST_F(FileBatch, NamesAppearOnlyAtTheCommitWithTheirWholeFiles) {
  {
    TFileBatch batch(Path(""));
    ASSERT_EQ(batch.Add(Path("A.VM5"), Bytes("first game")), ioOk);
    ASSERT_EQ(batch.Add(Path("B.VM5"), Bytes(std::string(100000, 'b'))), ioOk);
    EXPECT_TRUE(batch.Holds(Path("A.VM5")));
    EXPECT_FALSE(batch.Holds(Path("C.VM5")));
    EXPECT_NE(batch.Add(Path("A.VM5"), Bytes("again")), ioOk);
    EXPECT_EQ(batch.Size(), 2u);
    EXPECT_EQ(Names(), (std::vector<std::string>{Work(1), Work(1) + "/A.VM5", Work(1) + "/B.VM5", Work(2)}));
    ASSERT_EQ(batch.Commit(), ioOk);
    EXPECT_EQ(batch.Size(), 0u);
    EXPECT_FALSE(batch.Holds(Path("A.VM5")));
    EXPECT_EQ(TScratchDir::Read(Path("A.VM5")), "first game");
    EXPECT_EQ(TScratchDir::Read(Path("B.VM5")), std::string(100000, 'b'));
  }
  EXPECT_EQ(Names(), (std::vector<std::string>{"A.VM5", "B.VM5"}));
}

// While one commit runs on its own thread, the next files go into the other work folder; the
// names of both count as the batch's until they stand in the folder.
TEST_F(FileBatch, CommitsInTheBackgroundWhileTheNextFilesAreWritten) {
  TFileBatch batch(Path(""));
  for (int round = 0; round < 6; ++round) {
    const std::string name = Path("G" + std::to_string(round) + ".VM5");
    ASSERT_EQ(batch.Add(name, Bytes("game " + std::to_string(round))), ioOk);
    EXPECT_TRUE(batch.Holds(name));
    ASSERT_EQ(batch.CommitInBackground(), ioOk);
    EXPECT_TRUE(batch.Holds(name) || std::filesystem::exists(name));
    EXPECT_EQ(batch.Size(), 0u);
  }
  ASSERT_EQ(batch.Commit(), ioOk);
  for (int round = 0; round < 6; ++round) {
    EXPECT_EQ(TScratchDir::Read(Path("G" + std::to_string(round) + ".VM5")), "game " + std::to_string(round));
  }
}

TEST_F(FileBatch, AnAbandonedOrFailedBatchLeavesOnlyTheFilesItNamed) {
  {
    TFileBatch batch(Path(""));
    ASSERT_EQ(batch.Add(Path("A.VM5"), Bytes("game")), ioOk);
    EXPECT_EQ(batch.Add("", Bytes("game")), ioFileNotAssigned);
  }
  EXPECT_TRUE(Names().empty());
  {
    TFileBatch batch(Path(""));
    ASSERT_EQ(batch.Add(Path("A.VM5"), Bytes("game")), ioOk);
    ASSERT_EQ(batch.Add(Path("missing/B.VM5"), Bytes("game")), ioOk);
    ASSERT_EQ(batch.Add(Path("C.VM5"), Bytes("game")), ioOk);
    EXPECT_EQ(batch.Commit(), ioPathNotFound);  // A was renamed before B failed; C is dropped
  }
  EXPECT_EQ(Names(), (std::vector<std::string>{"A.VM5"}));
  TFileBatch nowhere(Path("missing"));
  EXPECT_EQ(nowhere.Add(Path("missing/A.VM5"), Bytes("game")), ioPathNotFound);
}

// Work folders that a killed import left are removed with their files; one that a running
// process holds is left alone.
TEST_F(FileBatch, RemovesTheWorkFoldersThatNoRunningProcessHolds) {
  std::filesystem::create_directory(Path(".new.4000000.1"));
  dir_.Write(".new.4000000.1/A.VM5", "half a ga");
  std::filesystem::create_directory(Path(".new.4000001.2"));
  dir_.Write(".new.4000001.2/B.VM5", "being written");
  std::filesystem::create_directory(Path(".new.other"));  // not a work folder's name
  const int held = ::open(Path(".new.4000001.2").c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  {
    TFileBatch batch(Path(""));
    ASSERT_EQ(batch.Add(Path("A.VM5"), Bytes("whole game")), ioOk);
    ASSERT_EQ(batch.Commit(), ioOk);
  }
  ::close(held);
  EXPECT_EQ(Names(), (std::vector<std::string>{".new.4000001.2", ".new.4000001.2/B.VM5", ".new.other", "A.VM5"}));
  EXPECT_EQ(TScratchDir::Read(Path("A.VM5")), "whole game");
}

}  // namespace
