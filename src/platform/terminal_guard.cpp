#include "platform/terminal_guard.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "util/child_groups.h"

namespace platform {
namespace {

// What the handlers need, in static storage so that they use only async-signal-safe calls.
struct TRestoreState {
  volatile sig_atomic_t armed = 0;
  int fd = -1;
  termios modes{};
  char bytes[512] = {};
  std::size_t length = 0;
  int resizeFd = -1;
};
TRestoreState restore;

constexpr int kEndingSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTERM, SIGHUP, SIGINT};
struct sigaction previousEnding[std::size(kEndingSignals)];
struct sigaction previousResize;
bool atExitRegistered = false;

void RestoreTerminal() {
  if (!restore.armed) return;
  // Lowered before the work, so that a signal during the write, or exit() afterwards, does not
  // restore a second time.
  restore.armed = 0;
  std::size_t done = 0;
  while (done < restore.length) {
    const ssize_t written = write(restore.fd, restore.bytes + done, restore.length - done);
    if (written <= 0 && errno != EINTR) break;
    if (written > 0) done += static_cast<std::size_t>(written);
  }
  tcsetattr(restore.fd, TCSAFLUSH, &restore.modes);
}

// After the terminal is back, the signal goes on as it would have without this program's
// handler: the default action, or the handler that was there before (a sanitizer's report).
void OnEndingSignal(int signal) {
  const int savedErrno = errno;
  RestoreTerminal();
  // No print command outlives the program; this takes a second at most, the terminal being back.
  EndChildGroups();
  for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
    if (kEndingSignals[i] == signal) sigaction(signal, &previousEnding[i], nullptr);
  }
  errno = savedErrno;
  raise(signal);  // delivered once this handler returns; a fault simply happens again
}

void OnResize(int) {
  // The interrupted code may be about to read errno, so the write must not change it.
  const int savedErrno = errno;
  const char byte = 'R';
  [[maybe_unused]] const ssize_t written = write(restore.resizeFd, &byte, 1);
  errno = savedErrno;
}

}  // namespace

TTerminalGuard::TTerminalGuard() {
  // Non-blocking at both ends: the handler cannot hang on a full pipe, and TakeResize stops at an
  // empty one.
  if (pipe2(resizePipe_, O_CLOEXEC | O_NONBLOCK) != 0) {
    throw std::runtime_error(std::string("cannot create a pipe: ") + std::strerror(errno));
  }
  restore.resizeFd = resizePipe_[1];

  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  action.sa_handler = OnEndingSignal;
  for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
    sigaction(kEndingSignals[i], nullptr, &previousEnding[i]);
    if (previousEnding[i].sa_handler == SIG_IGN) continue;  // left ignored, as under nohup
    sigaction(kEndingSignals[i], &action, nullptr);
  }
  action.sa_handler = OnResize;
  action.sa_flags = SA_RESTART;
  sigaction(SIGWINCH, &action, &previousResize);

  if (!atExitRegistered) {
    atExitRegistered = true;
    std::atexit(RestoreTerminal);
  }
}

TTerminalGuard::~TTerminalGuard() {
  Disarm();
  // SIGWINCH is taken from OnResize before the pipe closes, so that no late resize writes to a
  // closed descriptor.
  sigaction(SIGWINCH, &previousResize, nullptr);
  for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
    sigaction(kEndingSignals[i], &previousEnding[i], nullptr);
  }
  restore.resizeFd = -1;
  close(resizePipe_[0]);
  close(resizePipe_[1]);
}

void TTerminalGuard::Arm(int fd, const termios& modes, const std::string& resetBytes) {
  // A handler that finds the flag down ignores the other fields, so it stays down until they are
  // filled.
  restore.armed = 0;
  restore.fd = fd;
  restore.modes = modes;
  restore.length = std::min(resetBytes.size(), sizeof restore.bytes);
  std::memcpy(restore.bytes, resetBytes.data(), restore.length);
  restore.armed = 1;
}

void TTerminalGuard::Disarm() { restore.armed = 0; }

bool TTerminalGuard::TakeResize() {
  bool resized = false;
  char buffer[64];
  while (read(resizePipe_[0], buffer, sizeof buffer) > 0) resized = true;
  return resized;
}

}  // namespace platform
