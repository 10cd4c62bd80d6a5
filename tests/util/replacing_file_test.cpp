/*
 * Saves files in a temporary directory and checks what is left on disk. A save opens a
 * TReplacingFile on a path, may name the file identity it expects, writes its bytes and then
 * commits; the new content gathers in a separate file beside the old one until the commit. The
 * tests follow the step callback, the backup, permissions, links, long names, two saves at once,
 * and a file changed since it was read. Directory listings are compared whole, so a leftover new
 * file or an unwanted backup fails a test too.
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

#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace {

using test_support::FileText;

namespace fs = std::filesystem;

// GoogleTest builds a new fixture for each test, so no test sees another's files. The expected
// listings are in byte order, with capitals before small letters: "PIPE.VM5" stands before
// "games".
class ReplacingFile : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return dir_ / name; }
  void Make(const std::string& name, const std::string& contents) const {
    std::ofstream(Path(name), std::ios::binary) << contents;
  }
  std::vector<std::string> Names() const { return dir_.Names(); }
  // Writes the text through a TReplacingFile; the steps it passed, as letters.
  std::string Replace(const std::string& name, TBackup backup, const std::string& text) const {
    std::string steps;
    // The callback holds a reference to steps, so steps must be declared before file in order to
    // outlive it.
    TReplacingFile file(Path(name), backup, [&steps](TSaveStep step) {
      steps += step == TSaveStep::NewFileComplete ? 'N' : step == TSaveStep::BackupMade ? 'B' : 'R';
    });
    // EXPECT and not ASSERT: the ASSERT macros return without a value, which does not compile in a
    // function returning a string.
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
  for (const TCase& c : {
           // A missing file has nothing to back up, so its steps are "NR" even with Keep. OLD.BAK
           // gets no B either, because its backup would have its own name.
           TCase{"NEW.VM5", false, TBackup::Keep, "NR", {"NEW.VM5"}},
           TCase{"OLD.VM5", true, TBackup::Keep, "NBR", {"OLD.BAK", "OLD.VM5"}},
           TCase{"OLD.BAK", true, TBackup::Keep, "NR", {"OLD.BAK"}},
           TCase{"PRINTER.NFO", true, TBackup::None, "NR", {"PRINTER.NFO"}},
       }) {
    SCOPED_TRACE(c.name);
    // Each case starts in an empty directory. Otherwise OLD.VM5 from the second case would still
    // be listed in the third.
    fs::remove_all(dir_.Path());
    fs::create_directory(dir_.Path());
    if (c.exists) Make(c.name, "old");
    EXPECT_EQ(Replace(c.name, c.backup, "new"), c.steps);
    EXPECT_EQ(FileText(Path(c.name)), "new");
    EXPECT_EQ(Names(), c.names);
    // Two names mean that a backup was made, and .BAK sorts before .VM5, so names[0] is the
    // backup.
    if (c.names.size() == 2) {
      EXPECT_EQ(FileText(Path(c.names[0])), "old");
    }
  }
}

TEST_F(ReplacingFile, TheBackupIsTheOldFileItselfAndThePermissionsStay) {
  Make("GAME.VM5", "old");
  ASSERT_EQ(::chmod(Path("GAME.VM5").c_str(), 0600), 0);
  struct stat before {};
  // The inode has to be noted before the save, since afterwards this path leads to the new file.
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
  EXPECT_EQ(FileText(Path("GAMES.PGN")), "new text");
  EXPECT_EQ(Names(), std::vector<std::string>{"GAMES.PGN"});  // no backup, no new file left

  EXPECT_EQ(WriteWholeFile(Path("none/GAMES.PGN"), "x"), ioPathNotFound);
  // Root may write a file whatever its permission bits say, so the refusal can be tested only as
  // another user.
  if (::geteuid() != 0) {
    ::chmod(Path("GAMES.PGN").c_str(), 0444);
    EXPECT_EQ(WriteWholeFile(Path("GAMES.PGN"), "lost"), ioAccessDenied);
    EXPECT_EQ(FileText(Path("GAMES.PGN")), "new text");
  }
}

}  // namespace

namespace {

TEST_F(ReplacingFile, OnlyARegularFileIsReplacedAndALinkWritesTheFileItPointsTo) {
  // A FIFO (as a device or a folder would be) is refused and stays what it was.
  ASSERT_EQ(::mkfifo(Path("PIPE.VM5").c_str(), 0600), 0);
  fs::create_directory(Path("FOLDER.VM5"));
  for (const char* name : {"PIPE.VM5", "FOLDER.VM5"}) {
    SCOPED_TRACE(name);
    // The refusal comes from the constructor, before any Write. Nothing reads the pipe, so simply
    // opening it for writing would block the test.
    TReplacingFile file(Path(name), TBackup::Keep);
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(file.Error(), ioAccessDenied);
  }
  EXPECT_TRUE(fs::is_fifo(Path("PIPE.VM5")));
  EXPECT_TRUE(fs::is_directory(Path("FOLDER.VM5")));

  fs::create_directory(Path("games"));
  Make("games/REAL.VM5", "old");
  // A relative link target is resolved from the link's own directory, here the temporary one. The
  // backup must land in games, which is why the listing below has no LINK.BAK.
  fs::create_symlink("games/REAL.VM5", Path("LINK.VM5"));
  Replace("LINK.VM5", TBackup::Keep, "new");
  EXPECT_TRUE(fs::is_symlink(Path("LINK.VM5")));
  EXPECT_EQ(FileText(Path("LINK.VM5")), "new");
  EXPECT_EQ(FileText(Path("games/REAL.BAK")), "old") << "the backup stands beside the file written";
  EXPECT_EQ(dir_.Names(), (std::vector<std::string>{"FOLDER.VM5", "LINK.VM5", "PIPE.VM5", "games"}));
}

TEST_F(ReplacingFile, ANameOf255BytesIsSavedWithItsBackup) {
  // Both names are 255 bytes long, the usual limit for one name: 251 + 4 for ".VM5", and 255
  // without an extension. Adding ".new" would make 259, so the new file needs a shorter name. The
  // second name must lose its last four bytes to make room for ".BAK".
  for (const std::string& name : {std::string(251, 'g') + ".VM5", std::string(255, 'g')}) {
    SCOPED_TRACE(name.size());
    fs::remove_all(dir_.Path());
    fs::create_directory(dir_.Path());
    Make(name, "old");
    EXPECT_EQ(Replace(name, TBackup::Keep, "new"), "NBR");
    EXPECT_EQ(FileText(Path(name)), "new");
    EXPECT_EQ(FileText(Path(std::string(251, 'g') + ".BAK")), "old");
  }
}

TEST_F(ReplacingFile, ACleanUpLeavesTheNewFileOfASaveStillWritingAndRemovesAStaleOne) {
  Make("GAME.VM5", "old");
  Make("GAME.VM5.new", "stale, from a killed save");
  TReplacingFile first(Path("GAME.VM5"), TBackup::Keep);
  ASSERT_TRUE(first.IsOpen());
  // The listing looks the same as before the save, but GAME.VM5.new is now the file that first is
  // writing.
  EXPECT_EQ(dir_.Names(), (std::vector<std::string>{"GAME.VM5", "GAME.VM5.new"})) << "the stale file gave way";
  {
    // A second save starting meanwhile (another copy of the program) cleans up as well.
    TReplacingFile second(Path("GAME.VM5"), TBackup::Keep);
    ASSERT_TRUE(second.IsOpen());
    // The name ending in .new is taken by a live save, so second moves on to .new2. It goes out of
    // scope uncommitted.
    EXPECT_EQ(dir_.Names(), (std::vector<std::string>{"GAME.VM5", "GAME.VM5.new", "GAME.VM5.new2"}));
  }
  const std::string text = "first";
  ASSERT_TRUE(first.Write(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  // This commit succeeds only if the new file of first outlived both the start and the end of
  // second.
  EXPECT_EQ(first.Commit(), ioOk);
  EXPECT_EQ(FileText(Path("GAME.VM5")), "first");
}

TEST_F(ReplacingFile, ASaveOverAFileAnotherProgramChangedStopsAndOneOverItsOwnFileGoesOn) {
  Make("GAME.VM5", "read");
  const TFileIdentity read = TFileIdentity::Capture(Path("GAME.VM5"));
  auto save = [this](const TFileIdentity& expected, const std::string& text) {
    TReplacingFile file(Path("GAME.VM5"), TBackup::Keep);
    file.ExpectFile(expected);
    // Writing succeeds even when the target has changed; the identity is compared in Commit, so
    // that is where the error appears.
    EXPECT_TRUE(file.Write(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    const std::int16_t error = file.Commit();
    return std::make_pair(error, file.Written());
  };
  const auto [error, written] = save(read, "mine");
  ASSERT_EQ(error, ioOk);
  // What Written returns matches the file now at the path, so a caller can pass it as the
  // expectation of its next save.
  EXPECT_TRUE(written.Same(TFileIdentity::Capture(Path("GAME.VM5"))));
  // Another program writes the file in place, with the same size.
  std::ofstream(Path("GAME.VM5"), std::ios::binary | std::ios::trunc) << "them";
  EXPECT_EQ(save(written, "lost").first, ioChangedElsewhere);
  EXPECT_EQ(FileText(Path("GAME.VM5")), "them");
  // The refused save stopped before its backup step; otherwise GAME.BAK would now hold "them".
  EXPECT_EQ(FileText(Path("GAME.BAK")), "read");
  EXPECT_EQ(Names(), (std::vector<std::string>{"GAME.BAK", "GAME.VM5"}));
  // Removed by another program counts as changed too; an identity of another name checks nothing.
  fs::remove(Path("GAME.VM5"));
  EXPECT_EQ(save(written, "lost").first, ioChangedElsewhere);
  EXPECT_EQ(save(TFileIdentity::Capture(Path("OTHER.VM5")), "new").first, ioOk);
}

TEST_F(ReplacingFile, AWholeFileWrittenOverAFileChangedSinceItWasReadIsLeftAlone) {
  Make("GAMES.PGN", "read");
  const TFileIdentity read = TFileIdentity::Capture(Path("GAMES.PGN"));
  std::ofstream(Path("GAMES.PGN"), std::ios::binary | std::ios::trunc) << "them";
  EXPECT_EQ(WriteWholeFile(Path("GAMES.PGN"), "mine", read), ioChangedElsewhere);
  EXPECT_EQ(FileText(Path("GAMES.PGN")), "them");
  // An identity taken after the other program's write matches the file again, so the same text is
  // now accepted.
  EXPECT_EQ(WriteWholeFile(Path("GAMES.PGN"), "mine", TFileIdentity::Capture(Path("GAMES.PGN"))), ioOk);
  EXPECT_EQ(FileText(Path("GAMES.PGN")), "mine");
}

}  // namespace
