/*
 * Checks that a file is replaced by writing a complete new one and then putting it in place.
 * Replace drives a TReplacingFile through Write and Commit and records the reported steps as
 * letters, so one string shows both their order and which were skipped. Other cases look at the
 * inode, the permissions and the names left in the folder.
 */
#include "util/replacing_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

class ReplacingFile : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return dir_ / name; }
  void Make(const std::string& name, const std::string& contents) const {
    std::ofstream(Path(name), std::ios::binary) << contents;
  }
  static std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::vector<std::string> Names() const { return dir_.Names(); }
  // Writes the text through a TReplacingFile; the steps it passed, as letters.
  std::string Replace(const std::string& name, TBackup backup, const std::string& text) const {
    std::string steps;
    TReplacingFile file(Path(name), backup, [&steps](TSaveStep step) {
      // N for the new file complete, B for the backup made, R for the remaining step.
      steps += step == TSaveStep::NewFileComplete ? 'N' : step == TSaveStep::BackupMade ? 'B' : 'R';
    });
    EXPECT_TRUE(file.Write(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    EXPECT_EQ(file.Commit(), ioOk);
    return steps;
  }

  test_support::TTempDir dir_;
};

TEST_F(ReplacingFile, PassesItsStepsInOrderAndKeepsABackupOnlyWhenAsked) {
  struct TCase {
    const char* name;
    bool exists;
    TBackup backup;
    const char* steps;
    std::vector<std::string> names;
  };
  // A backup needs an old file, so NEW.VM5 skips B. OLD.BAK skips it too, even with Keep, because
  // its backup would have its own name.
  for (const TCase& c : {
           TCase{"NEW.VM5", false, TBackup::Keep, "NR", {"NEW.VM5"}},
           TCase{"OLD.VM5", true, TBackup::Keep, "NBR", {"OLD.BAK", "OLD.VM5"}},
           TCase{"OLD.BAK", true, TBackup::Keep, "NR", {"OLD.BAK"}},
           TCase{"PRINTER.NFO", true, TBackup::None, "NR", {"PRINTER.NFO"}},
       }) {
    SCOPED_TRACE(c.name);
    // The cases share one fixture, so each starts from an emptied folder.
    fs::remove_all(dir_.Path());
    fs::create_directory(dir_.Path());
    if (c.exists) Make(c.name, "old");
    EXPECT_EQ(Replace(c.name, c.backup, "new"), c.steps);
    EXPECT_EQ(Contents(Path(c.name)), "new");
    EXPECT_EQ(Names(), c.names);
    // With two names the backup sorts first, .BAK before .VM5.
    if (c.names.size() == 2) {
      EXPECT_EQ(Contents(Path(c.names[0])), "old");
    }
  }
}

TEST_F(ReplacingFile, TheBackupIsTheOldFileItselfAndThePermissionsStay) {
  Make("GAME.VM5", "old");
  // Differs from the usual mode of a new file, so the check below shows that the mode was carried
  // over.
  ASSERT_EQ(::chmod(Path("GAME.VM5").c_str(), 0600), 0);
  struct stat before {};
  ASSERT_EQ(::stat(Path("GAME.VM5").c_str(), &before), 0);
  Replace("GAME.VM5", TBackup::Keep, "new");
  struct stat backup {};
  struct stat after {};
  ASSERT_EQ(::stat(Path("GAME.BAK").c_str(), &backup), 0);
  ASSERT_EQ(::stat(Path("GAME.VM5").c_str(), &after), 0);
  EXPECT_EQ(backup.st_ino, before.st_ino) << "the backup is a second name of the old file, not a copy";
  EXPECT_EQ(after.st_mode & 0777, 0600u);
  EXPECT_EQ(backup.st_mode & 0777, 0600u);
}

TEST_F(ReplacingFile, WriteWholeFileReplacesTheContentOrLeavesTheFileAsItWas) {
  Make("GAMES.PGN", "old");
  EXPECT_EQ(WriteWholeFile(Path("GAMES.PGN"), "new text"), ioOk);
  EXPECT_EQ(Contents(Path("GAMES.PGN")), "new text");
  EXPECT_EQ(Names(), std::vector<std::string>{"GAMES.PGN"});  // no backup, no new file left

  EXPECT_EQ(WriteWholeFile(Path("none/GAMES.PGN"), "x"), ioPathNotFound);
  // Root may write to a read-only file, so the refusal can only be seen as another user.
  if (::geteuid() != 0) {
    ::chmod(Path("GAMES.PGN").c_str(), 0444);
    // Renaming over a file asks for write permission on the folder only, so the file's own
    // permission has to be checked for this to be refused.
    EXPECT_EQ(WriteWholeFile(Path("GAMES.PGN"), "lost"), ioAccessDenied);
    EXPECT_EQ(Contents(Path("GAMES.PGN")), "new text");
  }
}

}  // namespace
