// vmtool game FILE.VM5: the game information, the format information, the moves two plies a line
// as the printed score shows them (trailing blanks removed), the marked plies and the final status.
// Exit status 0; 1 when the file is cut short or damaged (what was read is printed, and a warning
// goes to stderr); 2 when it cannot be read.
#include <ostream>
#include <sstream>

#include "chess/notation.h"
#include "command.h"
#include "game/game_file.h"
#include "record_text.h"
#include "util/real48.h"
#include "util/text.h"

namespace {

std::string NotationName(std::uint16_t type) {
  switch (type) {
    case ntCoordinate: return "coordinate";
    case ntAlgebraic: return "algebraic";
    case ntDescriptive: return "descriptive";
    default: return "coordinate (" + std::to_string(type) + ")";
  }
}

std::string RealText(const TReal48& real) {
  std::ostringstream text;
  text << Real48ToDouble(real);
  return text.str();
}

void PrintInformation(const TGameRecord& game, std::ostream& out) {
  const TGameInfo& info = game.Info;
  out << "White: " << ShownText(info.White.View()) << '\n'
      << "Black: " << ShownText(info.Black.View()) << '\n'
      << "White rating: " << ShownText(info.WhiteRating.View()) << '\n'
      << "Black rating: " << ShownText(info.BlackRating.View()) << '\n'
      << "Opening: " << ShownText(info.Opening.View()) << '\n'
      << "Tournament: " << ShownText(info.Tournament.View()) << '\n'
      << "Round: " << ShownText(info.RoundNum.View()) << '\n'
      << "Date: " << ShownText(info.TournDate.View()) << '\n';
  const TFormatInfo& format = game.Format;
  out << "Plies per diagram: " << RealText(format.PlyPerDiagram) << '\n'
      << "Start at ply: " << RealText(format.StartAtPly) << '\n'
      << "End at ply: " << RealText(format.EndAtPly) << '\n'
      << "Notation: " << NotationName(format.NotationType) << '\n'
      << "User notes: " << YesNo(format.UserNotes) << '\n'
      << "Invert diagrams: " << YesNo(format.InvertDiagrams) << '\n';
}

void PrintMoves(const TGameRecord& game, std::ostream& out) {
  out << "Moves: " << game.Count() << '\n';
  // A line holds a White move and the Black reply, or a lone Black move.
  for (int ply = 1; ply <= game.Count();) {
    out << ShownText(TrimRight(game.ScoreLine(ply, 2))) << '\n';
    const bool whiteMove = IsBlackSideState(game.Move(ply - 1).Position.State());
    ply += whiteMove && ply < game.Count() ? 2 : 1;
  }
  out << "Marked plies:";
  bool any = false;
  for (int i = 0; i < game.Count(); ++i) {
    if (!game.Move(i).Marked) continue;
    out << ' ' << i + 1;
    any = true;
  }
  out << (any ? "\n" : " none\n");
}

}  // namespace

int RunGame(const TCommandCall& call) {
  if (!call.ArgumentCount(1, 1, "FILE.VM5")) return kExitFailure;
  const std::string file(call.args[0]);
  TGameRecord game(file, StartPosition());
  const TFileResult result = LoadGame(game);
  if (result.outcome == TFileOutcome::Failed) return LoadOutcome(call, file, result);

  call.out << "File: " << file << '\n';
  PrintInformation(game, call.out);
  PrintMoves(game, call.out);
  game.GoToEnd();
  call.out << "Status: " << Trim(StatusText(game.Current().State())) << '\n';
  return LoadOutcome(call, file, result);
}
