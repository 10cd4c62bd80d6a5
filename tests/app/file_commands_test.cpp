/*
 * Runs the rename, copy and delete commands on real files in a scratch folder, with the fixture's
 * callbacks standing in for the dialogs. A test queues the picked names in answers_, sets replace_
 * for the warning box and calls the command, then compares its result, the recorded questions and
 * errors, and the files on disk. Rename and copy ask for the source first and the target second,
 * so the order of answers_ matters. The records keep growing until a test clears them.
 */
#include "app/file_commands.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace {

using test_support::FileText;

namespace fs = std::filesystem;

// A scratch folder and scripted dialogs: the file names the user picks, in order, and the answer
// of the warning box. Every question asked is written down.
class FileCommandsTest : public testing::Test {
 protected:
  void SetUp() override {
    dialogs_.askFileName = [this](std::string_view wildcard, std::string_view title, std::uint16_t helpCtx) {
      asked_.push_back(std::string(title) + "|" + std::string(wildcard) + "|" + std::to_string(helpCtx));
      // Running out of answers acts as a cancelled dialog: the command gets an empty name, changes
      // nothing and returns false.
      if (answers_.empty()) return std::string();
      std::string answer = answers_.front();
      answers_.pop_front();
      return answer;
    };
    dialogs_.allowReplace = [this](const std::string& target) {
      warned_.push_back(target);
      return replace_;
    };
    dialogs_.showError = [this](const std::string& text) { errors_.push_back(text); };
  }

  std::string Make(const std::string& name, const std::string& contents) {
    std::ofstream(Path(name), std::ios::binary) << contents;
    return Path(name);
  }
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }

  // temp_ must stay above dir_: members are initialised in the order of their declaration, and
  // dir_ takes its path from temp_.
  test_support::TTempDir temp_;
  const std::string dir_ = temp_.Path();
  TFileCommandDialogs dialogs_;
  std::deque<std::string> answers_;
  std::vector<std::string> asked_;
  std::vector<std::string> warned_;
  std::vector<std::string> errors_;
  bool replace_ = false;
};

TEST_F(FileCommandsTest, RenameAsksForSourceThenNewNameOpenedWithTheSource) {
  const std::string source = Make("A.VM5", "game");
  answers_ = {source, Path("B.VM5")};
  EXPECT_TRUE(RenameFileCommand(dialogs_));
  // Each entry reads title|wildcard|help context. The second question gets the full source path in
  // place of a wildcard, so its dialog starts from the old name.
  EXPECT_EQ(asked_, (std::vector<std::string>{"Choose Source File - RENAME|*.*|20002",
                                              "Enter New File Name|" + source + "|20003"}));
  EXPECT_FALSE(fs::exists(source));
  EXPECT_EQ(FileText(Path("B.VM5")), "game");
  EXPECT_TRUE(warned_.empty());
}

TEST_F(FileCommandsTest, ExistingTargetIsReplacedOnlyAfterTheWarningSaysDelete) {
  for (const bool replace : {false, true}) {
    for (const bool copy : {false, true}) {
      SCOPED_TRACE(std::string(copy ? "copy" : "rename") + (replace ? ", delete" : ", cancel"));
      // Both files are written anew on each of the four passes, because an allowed replacement
      // leaves "new" in B.TXT and an allowed rename takes A.TXT away.
      const std::string source = Make("A.TXT", "new");
      const std::string target = Make("B.TXT", "old");
      answers_ = {source, target};
      warned_.clear();
      replace_ = replace;
      EXPECT_EQ(copy ? CopyFileCommand(dialogs_) : RenameFileCommand(dialogs_), replace);
      EXPECT_EQ(warned_, std::vector<std::string>{target});
      EXPECT_EQ(FileText(target), replace ? "new" : "old");
      EXPECT_EQ(fs::exists(source), copy || !replace);
    }
  }
}

TEST_F(FileCommandsTest, ARenameThatFailsKeepsTheTargetTheWarningLetGo) {
  const std::string source = Make("A.TXT", "new");
  const std::string target = Make("B.TXT", "old");
  answers_ = {source, target};
  replace_ = true;
  // The source goes away while the user chooses the new name.
  const auto ask = dialogs_.askFileName;
  // Works through the copy in ask, since calling dialogs_.askFileName from here would call this
  // lambda again without end. asked_ is empty at the first question and holds one entry at the
  // second, so A.TXT vanishes after it was picked but before the rename.
  dialogs_.askFileName = [&](std::string_view wildcard, std::string_view title, std::uint16_t helpCtx) {
    if (!asked_.empty()) fs::remove(source);
    return ask(wildcard, title, helpCtx);
  };
  EXPECT_FALSE(RenameFileCommand(dialogs_));
  EXPECT_EQ(warned_, std::vector<std::string>{target});
  // A yes in the warning box must not delete B.TXT by itself; the old contents have to last until
  // the rename has worked.
  EXPECT_EQ(FileText(target), "old");
}

TEST_F(FileCommandsTest, OnlyARegularFileIsReplacedAndAFailureSaysWhy) {
  const std::string source = Make("A.TXT", "keep");
  // Opening a FIFO with no process at its other end blocks, so a command that opened PIPE before
  // looking at its type would hang here.
  ASSERT_EQ(::mkfifo(Path("PIPE").c_str(), 0600), 0);
  fs::create_directory(Path("FOLDER"));
  struct TCase {
    std::string target;
    std::string error;
  };
  for (const TCase& c : {TCase{Path("PIPE"), Path("PIPE") + " is a FIFO, not a regular file"},
                         TCase{Path("FOLDER"), Path("FOLDER") + " is a folder, not a regular file"}}) {
    for (const bool copy : {false, true}) {
      SCOPED_TRACE(c.target + (copy ? " copy" : " rename"));
      answers_ = {source, c.target};
      errors_.clear();
      // The answer is set to replace, so the empty warned_ below shows that the refusal comes
      // before the question, not from it.
      replace_ = true;
      EXPECT_FALSE(copy ? CopyFileCommand(dialogs_) : RenameFileCommand(dialogs_));
      EXPECT_EQ(errors_, std::vector<std::string>{c.error});
      EXPECT_TRUE(warned_.empty());
    }
  }
  EXPECT_TRUE(fs::is_fifo(Path("PIPE")));
  EXPECT_TRUE(fs::is_empty(Path("FOLDER")));
  EXPECT_EQ(FileText(source), "keep");

  // A FIFO is no file to copy either; a source gone by the time of the rename says so.
  answers_ = {Path("PIPE"), Path("B.TXT")};
  errors_.clear();
  EXPECT_FALSE(CopyFileCommand(dialogs_));
  EXPECT_EQ(errors_, std::vector<std::string>{Path("PIPE") + " is a FIFO, not a regular file"});
  answers_ = {Path("GONE.TXT"), Path("B.TXT")};
  errors_.clear();
  EXPECT_FALSE(RenameFileCommand(dialogs_));
  EXPECT_EQ(errors_, std::vector<std::string>{Path("GONE.TXT") + " could not be renamed to " + Path("B.TXT") +
                                              ":\rNo such file or directory"});
}

TEST_F(FileCommandsTest, ARenameToAnotherFileSystemCopiesAndDeletes) {
  struct stat here {};
  struct stat there {};
  // rename(2) cannot move a file between file systems. With the same device number on both sides a
  // plain rename would do, and the copying would go untested.
  if (::stat(dir_.c_str(), &here) != 0 || ::stat("/dev/shm", &there) != 0 || here.st_dev == there.st_dev) {
    GTEST_SKIP() << "no second file system at /dev/shm";
  }
  std::string other = "/dev/shm/vm-filecmd-XXXXXX";
  ASSERT_NE(::mkdtemp(other.data()), nullptr);
  const std::string source = Path("A.VM5");
  for (const bool existing : {false, true}) {
    SCOPED_TRACE(existing);
    if (existing) std::ofstream(other + "/B.VM5") << "old";
    Make("A.VM5", "game");
    // The rename removed A.VM5 on the pass before, so Make creates it with default permissions and
    // the mode is set again; 0640 must arrive with the copy.
    ASSERT_EQ(::chmod(source.c_str(), 0640), 0);
    answers_ = {source, other + "/B.VM5"};
    replace_ = true;
    errors_.clear();
    EXPECT_TRUE(RenameFileCommand(dialogs_));
    EXPECT_TRUE(errors_.empty());
    EXPECT_FALSE(fs::exists(source));
    EXPECT_EQ(FileText(other + "/B.VM5"), "game");
    EXPECT_EQ(std::distance(fs::directory_iterator(other), fs::directory_iterator()), 1) << "no copy left beside it";
    EXPECT_EQ(fs::status(other + "/B.VM5").permissions() & fs::perms::all, fs::perms(0640));
  }
  fs::remove_all(other);
}

TEST_F(FileCommandsTest, CancelOrTheSameFileTwiceChangesNothing) {
  const std::string source = Make("A.TXT", "keep");
  // The same file by another name: through a linked folder, or a link to it as the source.
  fs::create_directory_symlink(dir_, Path("LINKDIR"));
  fs::create_symlink(source, Path("LINK.TXT"));
  struct TScript {
    std::deque<std::string> answers;
    bool renamed;  // a rename of the file onto itself succeeds without changing anything
  };
  // In order: cancel at the source, cancel at the target, the same path twice, the same file
  // through LINKDIR, and a link to the file as the source.
  const TScript scripts[] = {{{}, false},
                             {{source}, false},
                             {{source, source}, false},
                             {{source, Path("LINKDIR/A.TXT")}, true},
                             {{Path("LINK.TXT"), source}, false}};
  for (const auto& [script, renamed] : scripts) {
    for (const bool copy : {false, true}) {
      answers_ = script;
      replace_ = true;
      EXPECT_EQ(copy ? CopyFileCommand(dialogs_) : RenameFileCommand(dialogs_), renamed && !copy);
      EXPECT_EQ(FileText(source), "keep");
      // symlink_status does not follow links. Had LINK.TXT been renamed over A.TXT, that name
      // would now be a link to itself and the contents would be lost.
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(source)));
      EXPECT_TRUE(warned_.empty());
    }
  }
  // The three are A.TXT, LINKDIR and LINK.TXT: nothing was added and neither link was used up.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 3);
}

TEST_F(FileCommandsTest, CopyLeavesTheSourceAndAsksWithItsOwnTitles) {
  // 70000 bytes are more than a 16-bit count can hold (65535), so a copy cut short at that size
  // would differ.
  const std::string source = Make("A.CAM", std::string(70000, 'x'));
  answers_ = {source, Path("C.CAM")};
  EXPECT_TRUE(CopyFileCommand(dialogs_));
  EXPECT_EQ(asked_, (std::vector<std::string>{"Choose Source File - COPY|*.*|20005",
                                              "Enter Destination File Name|" + source + "|20006"}));
  EXPECT_EQ(FileText(Path("C.CAM")), FileText(source));
}

TEST_F(FileCommandsTest, DeleteRemovesTheFileWithoutAQuestion) {
  const std::string name = Make("OLD.BAK", "x");
  answers_ = {name};
  EXPECT_TRUE(DeleteFileCommand(dialogs_));
  EXPECT_EQ(asked_, std::vector<std::string>{"Choose File to Delete|*.*|20004"});
  EXPECT_FALSE(fs::exists(name));
  EXPECT_TRUE(warned_.empty());
  answers_ = {};
  EXPECT_FALSE(DeleteFileCommand(dialogs_));
}

}  // namespace
