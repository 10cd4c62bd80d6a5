#include "print/print_command.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "print/printer_stream.h"
#include "util/child_groups.h"
#include "util/io_error.h"
#include "util/system_names.h"

extern char** environ;

namespace {

// How often End looks whether the command has gone after SIGTERM.
constexpr std::chrono::milliseconds kEndStep{10};

}  // namespace

TPrintCommand::~TPrintCommand() {
  if (!Started()) return;
  if (!Ended()) End(std::chrono::milliseconds(0));
}

std::int16_t TPrintCommand::Start(const std::string& command, int& input) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return IoErrorCode(errno, TIoAction::Open);
  // Our end does not block, so that the port can wait for a command that stops reading.
  ::fcntl(ends[1], F_SETFL, O_NONBLOCK);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The command reads the job on its standard input; what it prints would spoil the screen.
  posix_spawn_file_actions_adddup2(&actions, ends[0], STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);
  std::string shell = "/bin/sh";
  std::string dashC = "-c";
  // The command line was written in the program's characters; the shell reads UTF-8.
  std::string text = NameToSystem(command);
  char* argv[] = {shell.data(), dashC.data(), text.data(), nullptr};
  const int spawned = ::posix_spawn(&pid_, "/bin/sh", &actions, &attributes, argv, environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  ::close(ends[0]);
  if (spawned != 0) {
    ::close(ends[1]);
    pid_ = -1;
    return ioDeviceWriteFault;
  }
  ended_ = false;
  input = ends[1];
  slot_ = RegisterChildGroup(pid_, input);
  return ioOk;
}

bool TPrintCommand::Reap(int flags) {
  pid_t waited;
  do {
    waited = ::waitpid(pid_, &status_, flags);
  } while (waited < 0 && errno == EINTR);
  // A command that cannot be waited for any more has ended as far as the job is concerned.
  if (waited == pid_ || waited < 0) {
    if (waited < 0) status_ = -1;
    ended_ = true;
    ForgetChildGroup(slot_);
    slot_ = -1;
  }
  return ended_;
}

void TPrintCommand::InputClosing() { ForgetChildInput(slot_); }

bool TPrintCommand::Ended() { return ended_ || Reap(WNOHANG); }

void TPrintCommand::End(std::chrono::milliseconds patience) {
  if (Ended()) return;
  // The command is not reaped yet, so its process group still exists and is still its own.
  ::kill(-pid_, SIGTERM);
  for (auto waited = std::chrono::milliseconds(0); waited < patience; waited += kEndStep) {
    ::poll(nullptr, 0, static_cast<int>(kEndStep.count()));
    if (Ended()) return;
  }
  if (Ended()) return;
  ::kill(-pid_, SIGKILL);
  Reap(0);
}

std::int16_t TPrintCommand::TakeResult() {
  const bool exitedWell = ended_ && WIFEXITED(status_) && WEXITSTATUS(status_) == 0;
  pid_ = -1;
  ended_ = false;
  status_ = 0;
  return exitedWell ? ioOk : ioDeviceWriteFault;
}
