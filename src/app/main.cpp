// velmarch: the chess game recorder. Takes no arguments.
#include <cstdio>
#include <exception>
#include <iostream>

#include "app/chess_app.h"
#include "platform/ncurses_terminal.h"
#include "platform/system_info.h"
#include "util/error_reporter.h"
#include "util/program_dir.h"

int main(int /*argc*/, char** argv) {
  InitErrorReporter(std::cout);
  const std::string executable = platform::ExecutablePath();
  ProgramDir = DirectoryOfProgram(executable.empty() ? argv[0] : executable);
  try {
    platform::TNcursesTerminal terminal;
    ErrorReporter->BeforeReport = [&terminal] { terminal.Suspend(); };
    {
      TChessApp app(terminal);
      app.Run();
    }
    ErrorReporter->BeforeReport = nullptr;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "velmarch: %s\n", error.what());
    return 1;
  }
  return 0;
}
