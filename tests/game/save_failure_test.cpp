// A disk or file error while saving stops the save, reports the error, keeps Changed, and never
// costs the previous version of the file.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "game/game_file.h"
#include "test_support.h"
#include "util/files.h"
#include "util/io_error.h"

namespace {

using test_support::PlayAll;
using test_support::ReadBytes;
using test_support::TTempDir;
using Bytes = std::vector<std::uint8_t>;

// A game saved twice, so that both the file and its backup hold a version.
struct TSavedGame {
  // The first save writes a game without moves, and the second makes that the backup and writes
  // the one-move version. EXPECT is used because the ASSERT macros return from the function, which
  // a constructor does not allow.
  explicit TSavedGame(const std::string& name) : game(name, StartPosition()) {
    EXPECT_TRUE(SaveGame(game).Ok());
    PlayAll(game, {"e2e4"});
    EXPECT_TRUE(SaveGame(game).Ok());
    file = ReadBytes(name);
    backup = ReadBytes(BackupName(name));
    // These ten plies are not saved. They set Changed and make the game in memory differ from both
    // versions on disk.
    PlayAll(game, {"b8c6", "g1f3", "c6b8", "f3g1", "b8c6", "g1f3", "c6b8", "f3g1", "b8c6", "g1f3"});
  }
  TGameRecord game;
  Bytes file;
  Bytes backup;
};

// Compares the file and the backup byte for byte with the copies taken by TSavedGame, and requires
// that the unsaved moves still count as unsaved. The names have to be given in the order in which
// dir.Names() returns them.
void ExpectUntouched(const TSavedGame& saved, const TTempDir& dir, const std::vector<std::string>& names) {
  EXPECT_TRUE(saved.game.Changed);
  EXPECT_EQ(ReadBytes(saved.game.FileName), saved.file);
  EXPECT_EQ(ReadBytes(BackupName(saved.game.FileName)), saved.backup);
  EXPECT_EQ(dir.Names(), names) << "no partial file is left behind";
}

TEST(SaveFailure, AFullDiskReportsAWriteErrorAndKeepsBothVersions) {
  TTempDir dir;
  TSavedGame saved(dir / "FULL.VM5");
  // The child may write no more than 300 bytes to any file: the save runs out of room.
  const pid_t child = ::fork();
  ASSERT_NE(child, -1);
  // The size limit holds for a whole process, so a child takes it on and the test program keeps
  // writing freely.
  if (child == 0) {
    // By default this signal would end the child at the limit. Ignored, it makes the write fail
    // with an error that SaveGame can report.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{300, 300};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const TFileResult result = SaveGame(saved.game);
    // A failed expectation in the child would not reach the parent, so the outcome, the error and
    // Changed are folded into the exit status.
    const bool reported = result.outcome == TFileOutcome::Failed && result.error == ioDiskWriteError;
    ::_exit(reported && saved.game.Changed ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the save did not report Disk Write Error with Changed kept";
  ExpectUntouched(saved, dir, {"FULL.BAK", "FULL.VM5"});
}

TEST(SaveFailure, ADirectoryInTheWayOfTheFileIsReported) {
  TTempDir dir;
  TGameRecord game(dir / "TAKEN.VM5", StartPosition());
  std::filesystem::create_directory(game.FileName);
  // The inner directory keeps the outer one from being empty, so neither a removal nor a rename
  // can put a file in its place.
  std::filesystem::create_directory(game.FileName + "/inside");
  PlayAll(game, {"e2e4"});
  const TFileResult result = SaveGame(game);
  EXPECT_EQ(result.outcome, TFileOutcome::Failed);
  EXPECT_EQ(result.error, ioAccessDenied);
  EXPECT_TRUE(game.Changed);
  EXPECT_TRUE(std::filesystem::is_directory(game.FileName + "/inside"));
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"TAKEN.VM5"}));
}

TEST(SaveFailure, ADirectoryInTheWayOfTheBackupKeepsTheFile) {
  TTempDir dir;
  TSavedGame saved(dir / "STUCK.VM5");
  // A directory with content now holds the backup's name, so the backup step fails. The save must
  // give up there, before it replaces the file.
  std::filesystem::remove(BackupName(saved.game.FileName));
  std::filesystem::create_directories(BackupName(saved.game.FileName) + "/inside");
  const TFileResult result = SaveGame(saved.game);
  EXPECT_EQ(result.outcome, TFileOutcome::Failed);
  EXPECT_EQ(result.error, ioAccessDenied);
  EXPECT_TRUE(saved.game.Changed);
  EXPECT_EQ(ReadBytes(saved.game.FileName), saved.file);
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"STUCK.BAK", "STUCK.VM5"}));
}

TEST(SaveFailure, AMissingDirectoryIsAPathNotFound) {
  TTempDir dir;
  // The directory GONE is not created, so this save has no place to put its file. The game without
  // a name further down gets an error of its own.
  TGameRecord game(dir / "GONE/G.VM5", StartPosition());
  const TFileResult result = SaveGame(game);
  EXPECT_EQ(result.error, ioPathNotFound);
  TGameRecord unnamed;
  EXPECT_EQ(SaveGame(unnamed).error, ioFileNotAssigned);
}

TEST(SaveFailure, AReadOnlyDirectoryDeniesAccess) {
  if (!test_support::PermissionsApply()) GTEST_SKIP() << "permissions do not apply to root";
  TTempDir dir;
  TSavedGame saved(dir / "LOCKED.VM5");
  ASSERT_EQ(::chmod(dir.Path().c_str(), 0500), 0);
  // Mode 0500 lets entries be read but not created, renamed or removed. The write bit comes back
  // right after this call, before a check can end the test, because the directory could not be
  // emptied without it.
  const TFileResult result = SaveGame(saved.game);
  ::chmod(dir.Path().c_str(), 0700);
  EXPECT_EQ(result.outcome, TFileOutcome::Failed);
  EXPECT_EQ(result.error, ioAccessDenied);
  ExpectUntouched(saved, dir, {"LOCKED.BAK", "LOCKED.VM5"});
}

TEST(SaveFailure, AReadOnlyFileIsNotReplaced) {
  if (!test_support::PermissionsApply()) GTEST_SKIP() << "permissions do not apply to root";
  TTempDir dir;
  TSavedGame saved(dir / "KEPT.VM5");
  // A rename over a file needs write permission on the directory, not on the file. Mode 0444 would
  // therefore not stop a replacement by itself, and the refusal has to come from the save.
  ASSERT_EQ(::chmod(saved.game.FileName.c_str(), 0444), 0);
  const TFileResult result = SaveGame(saved.game);
  EXPECT_EQ(result.outcome, TFileOutcome::Failed);
  EXPECT_EQ(result.error, ioAccessDenied);
  ExpectUntouched(saved, dir, {"KEPT.BAK", "KEPT.VM5"});
}

TEST(SaveFailure, AnUnreadableFileDeniesAccessOnLoading) {
  if (!test_support::PermissionsApply()) GTEST_SKIP() << "permissions do not apply to root";
  TTempDir dir;
  TSavedGame saved(dir / "SECRET.VM5");
  ASSERT_EQ(::chmod(saved.game.FileName.c_str(), 0), 0);
  TGameRecord loaded(saved.game.FileName, StartPosition());
  EXPECT_EQ(LoadGame(loaded).error, ioAccessDenied);
}

TEST(SaveFailure, AReplacedFileKeepsItsPermissions) {
  TTempDir dir;
  TSavedGame saved(dir / "PRIVATE.VM5");
  ASSERT_EQ(::chmod(saved.game.FileName.c_str(), 0600), 0);
  ASSERT_TRUE(SaveGame(saved.game).Ok());
  // The keyword struct is needed because the function stat hides the type of the same name.
  struct stat info {};
  ASSERT_EQ(::stat(saved.game.FileName.c_str(), &info), 0);
  // The mask drops the file type bits. A save that puts a fresh file under the name has to carry
  // the mode 0600 over from the old one.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

}  // namespace
