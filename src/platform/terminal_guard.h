// Gives the terminal back in a usable state however the program ends: on a crash signal
// (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT), on SIGTERM, SIGHUP and SIGINT, each then ending the
// registered child process groups (util/child_groups.h) and going on with the action it had
// before (the default one, unless a sanitizer installed its own), and at exit() without the
// terminal's destructor. Also turns SIGWINCH into a byte on a pipe, so that
// the input wait sees a resize.
#pragma once

#include <termios.h>

#include <string>

namespace platform {

class TTerminalGuard {
 public:
  // Installs the handlers. One guard at a time.
  TTerminalGuard();
  ~TTerminalGuard();
  TTerminalGuard(const TTerminalGuard&) = delete;
  TTerminalGuard& operator=(const TTerminalGuard&) = delete;

  // From now on, an abnormal end writes `resetBytes` to `fd` and sets its modes back to `modes`.
  void Arm(int fd, const termios& modes, const std::string& resetBytes);
  // The terminal is in a normal state again (shell, regular exit): nothing to do on a signal.
  void Disarm();

  // Readable after each SIGWINCH; read it empty before asking the size.
  int ResizeFd() const { return resizePipe_[0]; }
  // Empties the resize pipe; true when a resize had been signalled.
  bool TakeResize();

 private:
  int resizePipe_[2] = {-1, -1};
};

}  // namespace platform
