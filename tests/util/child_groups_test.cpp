/*
 * Starts real shell commands in process groups of their own and checks that ending the registered
 * groups leaves none of their processes running. StartGroup gives the leader's pid and the write
 * end of its input pipe, both go to RegisterChildGroup, and RunningIn counts the survivors through
 * /proc, which ties the tests to Linux. One test ends the groups by a direct call, the other by
 * letting a forked program exit.
 */
#include "util/child_groups.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Processes of the group that still run (a zombie waiting for its parent has ended).
int RunningIn(pid_t group) {
  int running = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::ifstream in(entry.path() / "stat");
    std::string line;
    // A process can end between the listing and the read, and /proc has entries that are no
    // processes, so a missing stat is skipped. The command name in parentheses may itself hold
    // blanks or a ')', so the fields are read from after the last one.
    if (!std::getline(in, line) || line.rfind(')') == std::string::npos) continue;
    std::istringstream rest(line.substr(line.rfind(')') + 2));
    char state = 0;
    pid_t parent = 0;
    pid_t processGroup = 0;
    rest >> state >> parent >> processGroup;
    if (processGroup == group && state != 'Z') ++running;
  }
  return running;
}

// A command in a group of its own, reading from a pipe, as the print port starts one.
pid_t StartGroup(const char* script, int& input) {
  int ends[2];
  EXPECT_EQ(::pipe(ends), 0);
  // Parent and child both call setpgid, so the group exists before either goes on, whichever runs
  // first.
  const pid_t child = ::fork();
  if (child == 0) {
    ::setpgid(0, 0);
    ::dup2(ends[0], STDIN_FILENO);
    ::close(ends[1]);
    ::execl("/bin/sh", "sh", "-c", script, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::setpgid(child, child);
  ::close(ends[0]);
  input = ends[1];
  return child;
}

TEST(ChildGroups, EndingThemEndsEveryProcessOfEachGroupAlsoOneThatIgnoresSigterm) {
  struct TCase {
    const char* script;
  };
  // An ignored signal stays ignored across exec, so the sleeps of the second script survive
  // SIGTERM too. In the third, cat waits until the pipe's write end is closed.
  for (const TCase c : {TCase{"sleep 61 & sleep 61"}, TCase{"trap '' TERM; sleep 61 & while :; do sleep 1; done"},
                        TCase{"cat >/dev/null; sleep 61"}}) {
    SCOPED_TRACE(c.script);
    int input = -1;
    const pid_t leader = StartGroup(c.script, input);
    ASSERT_GT(leader, 0);
    const int slot = RegisterChildGroup(leader, input);
    ASSERT_GE(slot, 0);
    // Gives the shell up to a second (100 times 10 ms) to start its command, so that the group is
    // more than its leader when it is ended.
    for (int i = 0; i < 100 && RunningIn(leader) < 2; ++i) ::usleep(10000);
    ASSERT_GE(RunningIn(leader), 1);

    EndChildGroups();
    for (int i = 0; i < 100 && RunningIn(leader) > 0; ++i) ::usleep(10000);  // orphans are reaped by init
    EXPECT_EQ(RunningIn(leader), 0);
    // F_GETFD fails on a descriptor that is not open.
    EXPECT_EQ(::fcntl(input, F_GETFD), -1) << "the input was closed";
    ForgetChildGroup(slot);  // already forgotten: harmless
  }
}

TEST(ChildGroups, TheProgramsExitEndsThem) {
  int report[2];
  ASSERT_EQ(::pipe(report), 0);
  const pid_t program = ::fork();
  ASSERT_GE(program, 0);
  if (program == 0) {
    int input = -1;
    const pid_t leader = StartGroup("sleep 61", input);
    RegisterChildGroup(leader, input);
    // The fork has its own memory, so the pipe is how the test learns which group to watch.
    [[maybe_unused]] const ssize_t written = ::write(report[1], &leader, sizeof leader);
    std::exit(0);  // a normal end, with no destructor of the command's owner run
  }
  ::close(report[1]);
  pid_t leader = 0;
  ASSERT_EQ(::read(report[0], &leader, sizeof leader), static_cast<ssize_t>(sizeof leader));
  ::close(report[0]);
  int status = 0;
  ASSERT_EQ(::waitpid(program, &status, 0), program);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  for (int i = 0; i < 100 && RunningIn(leader) > 0; ++i) ::usleep(10000);
  EXPECT_EQ(RunningIn(leader), 0);
}

}  // namespace
