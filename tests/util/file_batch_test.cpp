/*
 * Checks a batch that writes several files and lets their names appear together. Add writes each
 * file under its name plus .new, and Commit gives them their real names. A batch destroyed without
 * a commit removes what it had added.
 */
#include "util/file_batch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "print/scratch_dir.h"

namespace {

class FileBatch : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return dir_.Path(name); }
  // Only a view of the text: the temporary string in a call lives until Add returns, so Add has to
  // be done with the bytes by then.
  static std::span<const std::uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.Path(""))) {
      names.push_back(entry.path().filename().string());
    }
    // A directory is listed in no fixed order, so the names are sorted before comparing.
    std::sort(names.begin(), names.end());
    return names;
  }

  TScratchDir dir_;
};

// Until the commit only new files exist, under names beside the real ones; the commit puts each
// in place whole.
TEST_F(FileBatch, NamesAppearOnlyAtTheCommitWithTheirWholeFiles) {
  TFileBatch batch;
  ASSERT_EQ(batch.Add(Path("A.VM5"), Bytes("first game")), ioOk);
  ASSERT_EQ(batch.Add(Path("B.VM5"), Bytes(std::string(100000, 'b'))), ioOk);
  EXPECT_TRUE(batch.Holds(Path("A.VM5")));
  EXPECT_FALSE(batch.Holds(Path("C.VM5")));
  EXPECT_NE(batch.Add(Path("A.VM5"), Bytes("again")), ioOk);
  EXPECT_EQ(Names(), (std::vector<std::string>{"A.VM5.new", "B.VM5.new"}));
  ASSERT_EQ(batch.Commit(), ioOk);
  EXPECT_EQ(Names(), (std::vector<std::string>{"A.VM5", "B.VM5"}));
  EXPECT_EQ(TScratchDir::Read(Path("A.VM5")), "first game");
  EXPECT_EQ(TScratchDir::Read(Path("B.VM5")), std::string(100000, 'b'));
}

TEST_F(FileBatch, AnAbandonedBatchLeavesNothingAndAFailedAddNothingOfItsFile) {
  {
    TFileBatch batch;
    ASSERT_EQ(batch.Add(Path("A.VM5"), Bytes("game")), ioOk);
    EXPECT_EQ(batch.Add(Path("missing/B.VM5"), Bytes("game")), ioPathNotFound);
    EXPECT_EQ(batch.Add("", Bytes("game")), ioFileNotAssigned);
  }
  EXPECT_TRUE(Names().empty());
}

}  // namespace
