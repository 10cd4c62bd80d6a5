// velmarch: the chess game recorder. Takes no arguments.
#include <cstdio>
#include <exception>
#include <iostream>

#include "app/chess_app.h"
#include "platform/ncurses_terminal.h"
#include "platform/system_info.h"
#include "util/error_reporter.h"
#include "util/program_dir.h"
#include "window/display_mode.h"
#include "window/screen_glyphs.h"

int main(int /*argc*/, char** argv) {
  InitErrorReporter(std::cout);
  const std::string executable = platform::ExecutablePath();
  ProgramDir = DirectoryOfProgram(executable.empty() ? argv[0] : executable);
  try {
    platform::TNcursesTerminal terminal;
    ErrorReporter->BeforeReport = [&terminal] { terminal.Suspend(); };
    // The glyph step and the board step: piece pictures when the terminal can show them.
    InitBoardDisplay(InitScreenGlyphs(terminal));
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
