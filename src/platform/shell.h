// The DOS shell command: the user's command interpreter on the real terminal, then back.
#pragma once

#include <string>

#include "platform/terminal.h"

namespace platform {

struct TShellResult {
  bool started = false;  // the interpreter ran (whatever its exit status)
  std::string program;   // the interpreter's path
  std::string error;     // why it did not run, when it did not
};

// The interpreter to run: $COMSPEC if set, else $SHELL, else /bin/sh.
std::string ShellProgram();

// Gives the terminal back, prints "Type EXIT to return...", runs ShellProgram() and waits for
// it, then takes the terminal again (the caller repaints everything).
TShellResult RunShell(TTerminal& terminal);

}  // namespace platform
