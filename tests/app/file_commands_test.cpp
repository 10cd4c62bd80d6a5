/*
 * Runs the rename, copy and delete commands on real files in a scratch folder, with the two
 * dialogs they need replaced by callbacks. The name callback takes the next entry of answers_ and
 * logs the question in asked_; the warning callback logs the target in warned_ and returns
 * replace_. A test sets the script, runs a command and then compares its result, the files on disk
 * and the logs.
 */
#include "app/file_commands.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A scratch folder and scripted dialogs: the file names the user picks, in order, and the answer
// of the warning box. Every question asked is written down.
class FileCommandsTest : public testing::Test {
 protected:
  // The callbacks capture the fixture and read answers_ and replace_ when they are called, so a
  // test can change both right up to the command.
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "vm-filecmd-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    dialogs_.askFileName = [this](std::string_view wildcard, std::string_view title, std::uint16_t helpCtx) {
      asked_.push_back(std::string(title) + "|" + std::string(wildcard) + "|" + std::to_string(helpCtx));
      // An empty name stands for a cancelled dialog. A script that runs out therefore cancels the
      // next question, so one name alone means a cancel at the second dialog.
      if (answers_.empty()) return std::string();
      std::string answer = answers_.front();
      answers_.pop_front();
      return answer;
    };
    dialogs_.allowReplace = [this](const std::string& target) {
      warned_.push_back(target);
      return replace_;
    };
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Overwrites an existing file, which lets a loop restore the starting contents on each pass.
  std::string Make(const std::string& name, const std::string& contents) {
    std::ofstream(Path(name), std::ios::binary) << contents;
    return Path(name);
  }
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }
  static std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::string dir_;
  TFileCommandDialogs dialogs_;
  std::deque<std::string> answers_;
  std::vector<std::string> asked_;
  std::vector<std::string> warned_;
  bool replace_ = false;
};

TEST_F(FileCommandsTest, RenameAsksForSourceThenNewNameOpenedWithTheSource) {
  const std::string source = Make("A.VM5", "game");
  answers_ = {source, Path("B.VM5")};
  EXPECT_TRUE(RenameFileCommand(dialogs_));
  // The second dialog gets the source path in place of a wildcard, so the user starts from the old
  // name.
  EXPECT_EQ(asked_, (std::vector<std::string>{"Choose Source File - RENAME|*.*|20002",
                                              "Enter New File Name|" + source + "|20003"}));
  EXPECT_FALSE(fs::exists(source));
  EXPECT_EQ(Contents(Path("B.VM5")), "game");
  EXPECT_TRUE(warned_.empty());
}

TEST_F(FileCommandsTest, ExistingTargetIsReplacedOnlyAfterTheWarningSaysDelete) {
  for (const bool replace : {false, true}) {
    for (const bool copy : {false, true}) {
      SCOPED_TRACE(std::string(copy ? "copy" : "rename") + (replace ? ", delete" : ", cancel"));
      const std::string source = Make("A.TXT", "new");
      const std::string target = Make("B.TXT", "old");
      answers_ = {source, target};
      warned_.clear();
      replace_ = replace;
      // The command reports success exactly when the warning was answered with delete.
      EXPECT_EQ(copy ? CopyFileCommand(dialogs_) : RenameFileCommand(dialogs_), replace);
      EXPECT_EQ(warned_, std::vector<std::string>{target});
      EXPECT_EQ(Contents(target), replace ? "new" : "old");
      // The source disappears in one case out of four, a rename that was allowed to replace the
      // target.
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
  // Wraps the scripted callback. The log is empty at the first question and holds one entry at the
  // second, so the source vanishes after it was chosen but before the rename is tried.
  dialogs_.askFileName = [&](std::string_view wildcard, std::string_view title, std::uint16_t helpCtx) {
    if (!asked_.empty()) fs::remove(source);
    return ask(wildcard, title, helpCtx);
  };
  EXPECT_FALSE(RenameFileCommand(dialogs_));
  EXPECT_EQ(warned_, std::vector<std::string>{target});
  // The permission to replace was given, yet the old target must survive until the rename has
  // really worked; deleting it first would lose both files here.
  EXPECT_EQ(Contents(target), "old");
}

TEST_F(FileCommandsTest, CancelOrTheSameFileTwiceChangesNothing) {
  const std::string source = Make("A.TXT", "keep");
  // The same file by another name: through a linked folder, or a link to it as the source.
  fs::create_directory_symlink(dir_, Path("LINKDIR"));
  fs::create_symlink(source, Path("LINK.TXT"));
  // One run of the dialogs, with the result a rename should report for it.
  struct TScript {
    std::deque<std::string> answers;
    bool renamed;  // a rename of the file onto itself succeeds without changing anything
  };
  // In order: cancel at the source, cancel at the new name, the same path twice, the same file
  // through the linked folder, and a link as the source with its own file as the target.
  const TScript scripts[] = {{{}, false},
                             {{source}, false},
                             {{source, source}, false},
                             {{source, Path("LINKDIR/A.TXT")}, true},
                             {{Path("LINK.TXT"), source}, false}};
  for (const auto& [script, renamed] : scripts) {
    for (const bool copy : {false, true}) {
      answers_ = script;
      replace_ = true;
      // A copy onto the same file reports false in every script, even where the rename reports
      // true.
      EXPECT_EQ(copy ? CopyFileCommand(dialogs_) : RenameFileCommand(dialogs_), renamed && !copy);
      EXPECT_EQ(Contents(source), "keep");
      // symlink_status does not follow links, so this fails if the link had been moved over the
      // file it points to.
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(source)));
      EXPECT_TRUE(warned_.empty());
    }
  }
  // Only A.TXT, LINKDIR and LINK.TXT may remain, so a leftover temporary file would be noticed.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 3);
}

TEST_F(FileCommandsTest, CopyLeavesTheSourceAndAsksWithItsOwnTitles) {
  // 70,000 bytes is more than a 16-bit length can hold, so a copy cut at 65,535 would show.
  const std::string source = Make("A.CAM", std::string(70000, 'x'));
  answers_ = {source, Path("C.CAM")};
  EXPECT_TRUE(CopyFileCommand(dialogs_));
  EXPECT_EQ(asked_, (std::vector<std::string>{"Choose Source File - COPY|*.*|20005",
                                              "Enter Destination File Name|" + source + "|20006"}));
  EXPECT_EQ(Contents(Path("C.CAM")), Contents(source));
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
