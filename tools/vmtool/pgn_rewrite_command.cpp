// vmtool pgn-rewrite IN OUT: every game of the PGN file IN read as the program opens it (its record
// and everything its PGN carries beside it) and written to OUT as PGN, in UTF-8; OUT is replaced in
// one step. A game that cannot be taken is written as it stood in IN. Each game that lost
// something on the way (a game written unchanged, skipped texts, moves kept as written) gets a line
// on stderr, and a summary counts them. Exit status 0; 1 when something was lost or a game was
// written unchanged; 2 when IN cannot be read or is not text, or OUT cannot be written.
#include <fstream>
#include <iterator>
#include <ostream>

#include "command.h"
#include "pgn/pgn_bytes.h"
#include "pgn/pgn_charset.h"
#include "pgn/pgn_export.h"
#include "pgn/pgn_import.h"
#include "pgn/pgn_reader.h"
#include "util/error_text.h"
#include "util/files.h"
#include "util/replacing_file.h"
#include "util/system_names.h"
#include "util/text.h"

namespace {

struct TRewriteTotals {
  int games = 0;
  int unchanged = 0;  // written as they stood
  int partial = 0;    // read up to a move the record could not take, the rest kept as written
  int skipped = 0;    // texts that were no PGN, left out
};

// What was lost or kept as written of one game, each said in words.
std::vector<std::string> Losses(const TPgnGame& pgn, const TPgnImport& imported, TRewriteTotals& totals) {
  std::vector<std::string> lines;
  for (const std::string& problem : pgn.problems) lines.push_back("skipped " + problem);
  if (pgn.moreProblems > 0) lines.push_back("skipped " + std::to_string(pgn.moreProblems) + " more such texts");
  totals.skipped += static_cast<int>(pgn.problems.size()) + pgn.moreProblems;
  if (!imported.partial.empty()) {
    lines.push_back("read up to the " + imported.partial + "; the moves from there on are written as they stood");
    ++totals.partial;
  }
  if (imported.uncheckedVariationMoves > 0) {
    lines.push_back(Plural(imported.uncheckedVariationMoves, "variation move") +
                    " written as they stood: not legal where they stand");
  }
  return lines;
}

}  // namespace

int RunPgnRewrite(const TCommandCall& call) {
  if (!call.ArgumentCount(2, 2, "IN OUT")) return kExitFailure;
  const std::string in(call.args[0]);
  const std::string out(call.args[1]);
  if (!FileExists(in)) return call.Fail(in + ": no such file");
  std::ifstream file(NameToSystem(in), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad() || !file.is_open()) return call.Fail(in + ": the file cannot be read");
  const TPgnText decoded = DecodePgnBytes(bytes);
  if (!decoded.Ok()) return call.Fail(in + ": not a text file");
  const std::string& text = decoded.text;

  TRewriteTotals totals;
  std::string written;
  TPgnReader reader(text);
  TPgnGame pgn;
  while (reader.Next(pgn)) {
    const int number = ++totals.games;
    const std::string label = "vmtool pgn-rewrite: game " + std::to_string(number) + " (line " +
                              std::to_string(pgn.line) + "): ";
    TGameRecord game;
    const TPgnImport imported = ImportPgnGame(pgn, game);
    if (!imported.Ok()) {
      call.err << label << "written as it stood: " << imported.error << '\n';
      ++totals.unchanged;
      written += PgnTextToUtf8(std::string_view(text).substr(pgn.offset, pgn.length)) + "\n\n";
      continue;
    }
    for (const std::string& line : Losses(pgn, imported, totals)) call.err << label << PgnTextToCp437(line) << '\n';
    written += ExportPgnGame(game);
  }
  if (const std::int16_t error = WriteWholeFile(out, written); error != 0)
    return call.Fail(out + ": " + ErrorWords(error));
  call.out << Plural(totals.games, "game") << " written, " << totals.unchanged << " as they stood, " << totals.partial
           << " read in part; " << Plural(totals.skipped, "text") << " skipped\n";
  return totals.unchanged + totals.partial + totals.skipped > 0 ? 1 : 0;
}
