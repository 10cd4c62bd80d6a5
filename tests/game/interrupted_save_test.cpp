// A save killed at any point leaves the game file whole under its name, old or new, and the next
// save leaves no new file of the killed one behind.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "game/game_file.h"
#include "game/record_file.h"
#include "test_support.h"
#include "util/files.h"

namespace {

using test_support::PlayAll;
using test_support::ReadBytes;
using test_support::TTempDir;
using test_support::WriteBytes;
using Bytes = std::vector<std::uint8_t>;

// The points are listed in the order a save passes them. Three of them are reached through the
// step callback of the writer, WhileWriting through the progress sink, and the others by plain
// calls in SaveAndKill.
enum class TKillAt { BeforeWriting, NewFileOpened, WhileWriting, NewFileComplete, BackupMade, Replaced, AfterSaving };

// Ends the process at once, as a kill from outside would.
[[noreturn]] void Kill() {
  // SIGKILL cannot be caught or ignored, so no destructor runs and a half-written file stays on
  // the disk as it was. The _exit keeps the promise that this function does not return.
  std::raise(SIGKILL);
  ::_exit(1);
}

// Kills the process once the save has written half of the moves.
class TKillingProgress final : public TProgressSink {
 public:
  void SetLine(int, std::string_view) override {}
  void SetPercent(int percent) override {
    // The test is for 50 or more, so a progress report that jumps past 50 still ends the process.
    if (percent >= 50) Kill();
  }
  bool Cancelled() override { return false; }
};

// The steps of SaveGame, with the process killed at `at`.
void SaveAndKill(const TGameRecord& game, TKillAt at) {
  if (at == TKillAt::BeforeWriting) Kill();
  TSafeFileWriter file(game.FileName, TBackup::Keep, [at](TSaveStep step) {
    if ((step == TSaveStep::NewFileComplete && at == TKillAt::NewFileComplete) ||
        (step == TSaveStep::BackupMade && at == TKillAt::BackupMade) ||
        (step == TSaveStep::Replaced && at == TKillAt::Replaced)) {
      Kill();
    }
  });
  if (at == TKillAt::NewFileOpened) Kill();
  TKillingProgress killing;
  TNoProgress none;
  TProgressSink& progress = at == TKillAt::WhileWriting ? static_cast<TProgressSink&>(killing) : none;
  if (!WriteGame(game, file, progress).Ok() || file.Commit() != 0) ::_exit(1);
  Kill();
}

// Gives the bytes the game should have on disk, by writing it through the same WriteGame into
// memory.
Bytes Written(const TGameRecord& game) {
  TMemorySink sink;
  TNoProgress none;
  EXPECT_TRUE(WriteGame(game, sink, none).Ok());
  return sink.Bytes();
}

TEST(InterruptedSave, AKillAtAnyStepLeavesAWholeFileAndTheNextSaveTidiesUp) {
  struct TCase {
    TKillAt at;
    bool newVersion;  // the name holds the new file after the kill
  };
  for (const TCase c :
       {TCase{TKillAt::BeforeWriting, false}, TCase{TKillAt::NewFileOpened, false}, TCase{TKillAt::WhileWriting, false},
        TCase{TKillAt::NewFileComplete, false}, TCase{TKillAt::BackupMade, false}, TCase{TKillAt::Replaced, true},
        TCase{TKillAt::AfterSaving, true}}) {
    SCOPED_TRACE(static_cast<int>(c.at));
    TTempDir dir;
    TGameRecord game(dir / "KILLED.VM5", StartPosition());
    PlayAll(game, {"e2e4"});
    ASSERT_TRUE(SaveGame(game).Ok());
    const Bytes oldFile = ReadBytes(game.FileName);
    PlayAll(game, {"e7e5", "g1f3", "b8c6", "f1b5", "a7a6", "b5a4", "g8f6", "e1g1", "f8e7", "f1e1"});
    const Bytes newFile = Written(game);

    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) SaveAndKill(game, c.at);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the save failed before its kill";

    TGameRecord loaded(game.FileName, EmptyBoard());
    ASSERT_TRUE(LoadGame(loaded).Ok()) << "no whole game file under the name";
    EXPECT_EQ(loaded.Count(), c.newVersion ? 11 : 1);
    EXPECT_EQ(ReadBytes(game.FileName), c.newVersion ? newFile : oldFile);

    // The killed save was another program's as far as this game knows: saving over it asks for
    // leave, given here.
    TNoProgress none;
    ASSERT_TRUE(SaveGame(game, none, {.overwriteChange = true}).Ok());
    EXPECT_EQ(ReadBytes(game.FileName), newFile);
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"KILLED.BAK", "KILLED.VM5"}));
  }
}

TEST(InterruptedSave, ASaveRemovesOnlyTheNewFilesOfItsOwnName) {
  TTempDir dir;
  TGameRecord game(dir / "G.VM5", StartPosition());
  for (const char* name : {"G.VM5.new", "G.VM5.new2", "G.VM5.new20", "G.VM5.new21", "G.VM5.newer", "G.VM5.new.txt",
                           "G.VM5.new1", "g.vm5.new", "H.VM5.new", "G.new"}) {
    WriteBytes(dir / name, {1, 2, 3});
  }
  ASSERT_TRUE(SaveGame(game).Ok());
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"G.VM5", "G.VM5.new.txt", "G.VM5.new1", "G.VM5.new21", "G.VM5.newer",
                                                   "G.new", "H.VM5.new", "g.vm5.new"}));
}

}  // namespace
