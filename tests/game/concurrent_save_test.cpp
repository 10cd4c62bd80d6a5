// Two copies of the program saving one game file at the same time, each killed now and then: the
// name always holds one whole game, the one or the other, and no save takes the other's new file.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

#include "game/game_file.h"
#include "support/test_games.h"
#include "test_support.h"

namespace {

using test_support::ReadBytes;
using test_support::TTempDir;
using Bytes = std::vector<std::uint8_t>;

Bytes Written(const TGameRecord& game) {
  TMemorySink sink;
  TNoProgress none;
  EXPECT_TRUE(WriteGame(game, sink, none).Ok());
  return sink.Bytes();
}

// A copy of the program that saves its game over and over, overwriting the other's saves as a
// user who answered Overwrite would; it starts when a byte arrives on `start`.
pid_t StartSaver(const TGameRecord& game, int start, int saves) {
  const pid_t child = ::fork();
  if (child != 0) return child;
  char go = 0;
  if (::read(start, &go, 1) != 1) ::_exit(2);
  TGameRecord mine = game;
  TNoProgress none;
  for (int i = 0; i < saves; ++i) {
    if (const TFileResult saved = SaveGame(mine, none, {.overwriteChange = true}); !saved.Ok())
      ::_exit(saved.error % 256);
  }
  ::_exit(0);
}

TEST(ConcurrentSave, TwoCopiesSavingOneGameLeaveOneWholeGameUnderTheName) {
  TTempDir dir;
  const std::string name = dir / "SHARED.VM5";
  TGameRecord longGame = test_support::GameOf(2000);
  longGame.FileName = name;
  TGameRecord shortGame = test_support::GameOf(6);
  shortGame.FileName = name;
  const Bytes longFile = Written(longGame);
  const Bytes shortFile = Written(shortGame);

  std::mt19937 random(20270103);
  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE(round);
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    const pid_t savers[2] = {StartSaver(longGame, start[0], 6), StartSaver(shortGame, start[0], 30)};
    ASSERT_GT(savers[0], 0);
    ASSERT_GT(savers[1], 0);
    ::close(start[0]);
    ASSERT_EQ(::write(start[1], "GG", 2), 2);
    ::close(start[1]);
    // Every other round one copy is killed somewhere in its saves.
    if (round % 2 == 1) {
      ::usleep(std::uniform_int_distribution<useconds_t>(0, 20000)(random));
      ::kill(savers[random() % 2], SIGKILL);
    }
    for (const pid_t saver : savers) {
      int status = 0;
      ASSERT_EQ(::waitpid(saver, &status, 0), saver);
      EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
          << "a save failed with error " << WEXITSTATUS(status);
    }
    const Bytes now = ReadBytes(name);
    ASSERT_TRUE(now == longFile || now == shortFile) << "the name holds " << now.size() << " bytes";
    TGameRecord loaded(name, EmptyBoard());
    ASSERT_TRUE(LoadGame(loaded).Ok());
  }
}

}  // namespace
