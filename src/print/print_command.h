// The process of a print command for one job: /bin/sh -c COMMAND, reading the job on its standard
// input, its own output discarded. It runs in a process group of its own, so that ending it also
// ends whatever it started; the group is registered (util/child_groups.h), so that a signal that
// ends the program, or its exit, ends the command too.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <string>

class TPrintCommand {
 public:
  TPrintCommand() = default;
  // A command still running is ended, so that no process is left behind.
  ~TPrintCommand();
  TPrintCommand(const TPrintCommand&) = delete;
  TPrintCommand& operator=(const TPrintCommand&) = delete;

  // Starts the command: ioOk, with the write end of its input pipe (which does not block) in
  // `input`; or the error.
  std::int16_t Start(const std::string& command, int& input);
  // True from Start until TakeResult.
  bool Started() const { return pid_ > 0; }
  // True once the command has ended (it is then reaped); does not wait.
  bool Ended();
  // The owner of the input is about to close it.
  void InputClosing();
  // Ends the command now: SIGTERM to its process group, then SIGKILL when it is still running
  // `patience` later; returns once it is reaped.
  void End(std::chrono::milliseconds patience);
  // After the end: ioOk when the command exited with status 0, otherwise ioDeviceWriteFault.
  // The command is then forgotten, ready for the next Start.
  std::int16_t TakeResult();

 private:
  // Reaps the command when it has ended (waiting for it with `flags` 0); true when it has.
  bool Reap(int flags);

  pid_t pid_ = -1;
  int slot_ = -1;  // of the registered group
  bool ended_ = false;
  int status_ = 0;
};
