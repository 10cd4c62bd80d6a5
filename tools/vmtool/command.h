// The commands of vmtool: each lives in a file of its own and has one row in the table of main.cpp.
#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

#include "chess/position.h"
#include "util/program_dir.h"

// Exit status of a command that was called wrongly or could not do its work.
inline constexpr int kExitFailure = 2;

// A command's arguments (without the program and command names) and where it writes. Arguments
// and the text written to out and err are CP437; `bytes` is standard output unconverted, for
// file formats.
struct TCommandCall {
  std::string_view name;
  std::span<const std::string_view> args;
  std::ostream& out;
  std::ostream& err;
  std::ostream& bytes;

  // Writes "vmtool NAME: message" as one line on err and returns kExitFailure.
  int Fail(std::string_view message) const;
  // True when there are between `least` and `most` arguments; otherwise reports the usage.
  bool ArgumentCount(std::size_t least, std::size_t most, std::string_view usage) const;
  // Reads a position argument: "startpos" or a FEN record; reports a bad one.
  bool ReadPosition(std::string_view text, TPosition& pos) const;
  // Reads a depth argument, a whole number 0..30; reports a bad one.
  bool ReadDepth(std::string_view text, int& depth) const;
};

using TCommandRun = int (*)(const TCommandCall& call);

struct TCommand {
  std::string_view name;
  std::string_view arguments;
  std::string_view summary;
  TCommandRun run;
};

// The program's folders, where PRINTERS.PRF and PRINTER.NFO live: vmtool stands beside the
// program, in its program directory or installed with it.
TProgramFolders ToolFolders();

// The move text without its trailing blank, as commands print it.
std::string_view ShownMove(std::string_view text);

int RunPerft(const TCommandCall& call);
int RunDivide(const TCommandCall& call);
int RunMoves(const TCommandCall& call);
int RunNotate(const TCommandCall& call);
int RunGame(const TCommandCall& call);
int RunFilm(const TCommandCall& call);
int RunPrinters(const TCommandCall& call);
int RunPgnImport(const TCommandCall& call);
int RunPgnExport(const TCommandCall& call);
int RunPgnRewrite(const TCommandCall& call);
int RunRender(const TCommandCall& call);
int RunDiagram(const TCommandCall& call);
