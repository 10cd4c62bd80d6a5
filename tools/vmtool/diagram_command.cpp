// vmtool diagram FEN|FILE.VM5 [--ply N] [--size N] [--coordinates] [--from white|black]
// [--light RRGGBB] [--dark RRGGBB] -o OUT.png|OUT.svg: a position drawn as a diagram picture, a
// PNG of N pixels a side (default 400) or an SVG with vector pieces, by the name's extension. The
// position is a FEN (or startpos), or that of a game file after ply N (0 the start, default its
// last ply). Exit status 0 when the picture was written; 2 with one line on standard error for
// bad input or a file that cannot be read or written.
#include <charconv>
#include <string>

#include "command.h"
#include "game/game_file.h"
#include "record_text.h"
#include "render/diagram_image.h"
#include "render/page_drawing.h"
#include "util/files.h"

namespace {

constexpr std::string_view kUsage =
    "FEN|FILE.VM5 [--ply N] [--size N] [--coordinates] [--from white|black] [--light RRGGBB] [--dark RRGGBB] "
    "-o OUT.png|OUT.svg";

struct TDiagramArgs {
  std::string source;  // a FEN or a game file
  std::string output;
  int ply = -1;  // -1: the game's last ply
  TDiagramStyle style;
};

bool ReadWhole(std::string_view text, int least, int most, int& number) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() && number >= least && number <= most;
}

// Reads the arguments; false after reporting the first fault.
bool ParseArgs(const TCommandCall& call, TDiagramArgs& args) {
  const auto fail = [&](const std::string& message) {
    call.Fail(message + "; usage: vmtool diagram " + std::string(kUsage));
    return false;
  };
  for (std::size_t i = 0; i < call.args.size(); ++i) {
    const std::string_view word = call.args[i];
    if (word == "--coordinates") {
      args.style.coordinates = true;
      continue;
    }
    if (!word.starts_with('-') || word.size() == 1) {
      if (!args.source.empty()) return fail("more than one position");
      args.source = std::string(word);
      continue;
    }
    if (word != "--ply" && word != "--size" && word != "--from" && word != "--light" && word != "--dark" &&
        word != "-o") {
      return fail("unknown option " + std::string(word));
    }
    if (i + 1 == call.args.size()) return fail(std::string(word) + " needs a value");
    const std::string value(call.args[++i]);
    if (word == "-o") {
      args.output = value;
    } else if (word == "--ply") {
      if (!ReadWhole(value, 0, 65535, args.ply)) return fail("bad ply '" + value + "'");
    } else if (word == "--size") {
      if (!ReadWhole(value, kSmallestDiagram, kLargestDiagram, args.style.size)) {
        return fail("bad size '" + value + "': expected " + std::to_string(kSmallestDiagram) + " to " +
                    std::to_string(kLargestDiagram) + " pixels");
      }
    } else if (word == "--from") {
      if (value != "white" && value != "black") return fail("bad side '" + value + "': expected white or black");
      args.style.fromBlack = value == "black";
    } else {
      const auto colour = ParseColour(value);
      if (!colour) return fail("bad colour '" + value + "': expected six hexadecimal digits, such as EEDDBB");
      (word == "--light" ? args.style.light : args.style.dark) = *colour;
    }
  }
  if (args.source.empty()) return fail("no position");
  if (args.output.empty()) return fail("no output file (-o)");
  return true;
}

// The position of the game file after the ply asked for; false after reporting a fault.
bool GamePosition(const TCommandCall& call, const TDiagramArgs& args, TPosition& position) {
  TGameRecord game(args.source, StartPosition());
  const TFileResult result = LoadGame(game);
  if (result.outcome == TFileOutcome::Failed) {
    LoadOutcome(call, args.source, result);
    return false;
  }
  const int ply = args.ply < 0 ? game.Count() : args.ply;
  if (ply > game.Count()) {
    call.Fail(args.source + " has " + std::to_string(game.Count()) + " plies, not " + std::to_string(ply));
    return false;
  }
  position = ply == 0 ? game.StartPos() : game.Move(ply - 1).Position;
  return true;
}

}  // namespace

int RunDiagram(const TCommandCall& call) {
  TDiagramArgs args;
  if (!ParseArgs(call, args)) return kExitFailure;
  TPosition position;
  if (FileExists(args.source)) {
    if (!GamePosition(call, args, position)) return kExitFailure;
  } else {
    if (args.ply >= 0) return call.Fail("--ply is for a game file, and there is no file " + args.source);
    if (!call.ReadPosition(args.source, position)) return kExitFailure;
  }
  const std::string failure = WriteDiagramFile(position, args.style, args.output);
  ReleaseDrawingCaches();
  if (!failure.empty()) return call.Fail(failure);
  return 0;
}
