#include "platform/shell.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

// Runs the program with no arguments in the foreground; empty on success, else the reason.
std::string RunAndWait(const std::string& program) {
  // A close-on-exec pipe carries the child's errno when the program cannot be started.
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return std::strerror(errno);

  // Like system(): the interpreter owns Ctrl-C and Ctrl-\ while it runs, not this program.
  struct sigaction ignore {
  }, oldInt{}, oldQuit{};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGINT, &ignore, &oldInt);
  sigaction(SIGQUIT, &ignore, &oldQuit);

  const pid_t child = fork();
  if (child == 0) {
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(SIGINT, &fallback, nullptr);
    sigaction(SIGQUIT, &fallback, nullptr);
    close(report[0]);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    const int error = errno;
    [[maybe_unused]] const ssize_t written = write(report[1], &error, sizeof error);
    _exit(127);
  }
  const int forkError = errno;
  close(report[1]);
  std::string result;
  if (child < 0) {
    result = std::strerror(forkError);
  } else {
    int childError = 0;
    ssize_t got;
    do {
      got = read(report[0], &childError, sizeof childError);
    } while (got < 0 && errno == EINTR);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (got == static_cast<ssize_t>(sizeof childError)) result = std::strerror(childError);
  }
  close(report[0]);
  sigaction(SIGINT, &oldInt, nullptr);
  sigaction(SIGQUIT, &oldQuit, nullptr);
  return result;
}

}  // namespace

std::string ShellProgram() {
  for (const char* name : {"COMSPEC", "SHELL"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return value;
  }
  return "/bin/sh";
}

TShellResult RunShell(TTerminal& terminal) {
  TShellResult result;
  result.program = ShellProgram();
  terminal.Suspend();
  std::fputs("Type EXIT to return...\n", stdout);
  std::fflush(stdout);
  result.error = RunAndWait(result.program);
  result.started = result.error.empty();
  terminal.Resume();
  return result;
}

}  // namespace platform
