// vmtool: the command-line companion. Looks the command up in the table and runs it. Its
// arguments arrive in UTF-8 and become CP437 names and texts, as the program holds them; what it
// writes goes out in UTF-8 again (utf8_output.h), file formats (PGN) as their own bytes.
#include <iostream>
#include <string>
#include <vector>

#include "command.h"
#include "utf8_output.h"
#include "util/system_names.h"

namespace {

// One row per command, in the order of the help text.
constexpr TCommand kCommands[] = {
    {"perft", "[--portable-count] FEN DEPTH", "number of positions DEPTH plies deep (FEN may be startpos)", RunPerft},
    {"divide", "FEN DEPTH", "perft split by root move, in generation order, then the total", RunDivide},
    {"moves", "FEN", "legal moves in generation order: text, algebraic, descriptive", RunMoves},
    {"notate", "FEN MOVE...", "plays the moves and prints their notations and the status after each", RunNotate},
    {"game", "FILE.VM5", "game and format information, score lines, marked plies and final status", RunGame},
    {"film", "FILE.CAM", "print flags, then number, caption, orientation and status of each photo", RunFilm},
    {"pgn-import", "FILE.PGN [-o DIR]",
     "every game of the PGN file as a game file in DIR (default: here), named from players and round", RunPgnImport},
    {"pgn-export", "FILE.VM5...", "the game files as PGN on standard output, one game each", RunPgnExport},
    {"pgn-rewrite", "IN OUT",
     "every game of the PGN file IN read as the program opens it and written to OUT as PGN (UTF-8)", RunPgnRewrite},
    {"printers", "[--dir DIR] list | show N | add FILE | edit N FIELD=VALUE... | delete N | undelete N",
     "the printer database PRINTERS.PRF of the program directory (or DIR): list its records (number,\n"
     "      name, deleted flag, style, dpi), show one in the notation of data/printers/, add descriptions\n"
     "      written in that notation, edit fields (Pitch10=#027P DpiH=120), delete or undelete a record",
     RunPrinters},
    {"render", "JOBFILE|- [--printer NAME] [--job N] [--dpi N] [--dir DIR] -o OUT.pdf|OUT.png",
     "printer output as the printer would put it on paper: every job (or job N) as the pages of a PDF,\n"
     "      or one PNG per page (OUT-1.png... when there are several), read with the codes of printer\n"
     "      NAME of PRINTERS.PRF (its number, name or a part of it only it has) or of PRINTER.NFO",
     RunRender},
    {"diagram",
     "FEN|FILE.VM5 [--ply N] [--size N] [--coordinates] [--from white|black] [--light RRGGBB]\n"
     "      [--dark RRGGBB] -o OUT.png|OUT.svg",
     "a position as a diagram picture: a PNG of N pixels a side (default 400), drawn smooth, or an SVG\n"
     "      of vector pieces; the position of a FEN, or of the game file after ply N (default its last)",
     RunDiagram},
};

// The code indents only the first line of a row's arguments and summary, by two and six spaces, so
// a table text that runs over several lines must carry its own newlines and six spaces, as the
// printers row does.
void PrintHelp(std::ostream& out) {
  out << "usage: vmtool COMMAND ARGUMENTS...\n"
         "FEN is one quoted argument, or startpos for the start position.\n"
         "commands:\n";
  for (const TCommand& command : kCommands) {
    out << "  " << command.name << ' ' << command.arguments << "\n      " << command.summary << '\n';
  }
  out << "  --help\n      this list\n";
}

}  // namespace

// Returns 0 for help, kExitFailure when no command is given or none matches, and otherwise what
// the command's function returns.
int main(int argc, char** argv) {
  std::vector<std::string> given;
  for (int i = 1; i < argc; ++i) given.push_back(NameFromSystem(argv[i]));
  // These are views into the strings of given, which must stay unchanged from here on: growing it
  // could move the strings and leave the views dangling.
  const std::vector<std::string_view> words(given.begin(), given.end());
  TUtf8Output outText(std::cout.rdbuf());
  TUtf8Output errText(std::cerr.rdbuf());
  // A stream holds only a pointer to its buffer, so both buffers are declared first and outlive
  // the streams.
  std::ostream out(&outText);
  std::ostream err(&errText);
  // A new ostream does not take over the unitbuf flag of std::cerr; setting it flushes err after
  // each output operation, so messages do not wait in a buffer.
  err.setf(std::ios::unitbuf);
  // Without a command the help is an error message and leaves standard output empty; asked for
  // with --help it is the result and goes to out.
  if (words.empty()) {
    PrintHelp(err);
    return kExitFailure;
  }
  if (words[0] == "--help" || words[0] == "-h") {
    PrintHelp(out);
    return 0;
  }
  for (const TCommand& command : kCommands) {
    if (words[0] != command.name) continue;
    // The command's name is dropped: vmtool perft startpos 3 leaves startpos and 3, so args[0] is
    // the first real argument. The last member is std::cout itself, past the UTF-8 conversion, for
    // output that must keep its bytes.
    const TCommandCall call{command.name, std::span(words).subspan(1), out, err, std::cout};
    return command.run(call);
  }
  err << "vmtool: unknown command '" << words[0] << "'; vmtool --help lists the commands\n";
  return kExitFailure;
}
