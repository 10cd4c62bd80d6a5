// vmtool pgn-import FILE.PGN [-o DIR]: every game of the PGN file becomes a game file in DIR (the
// current directory by default), named from the players and round or numbered, never replacing an
// existing file. One line per game on stdout with the comments and variations dropped, and a
// summary; a game that cannot be taken, and whatever was skipped inside a game, gets a line on
// stderr. Exit status 0; 1 when a game was skipped; 2 when the file cannot be read, is not text,
// or a game file cannot be written.
#include <sys/stat.h>

#include <fstream>
#include <ostream>

#include "command.h"
#include "game/game_file.h"
#include "pgn/pgn_charset.h"
#include "pgn/pgn_import.h"
#include "pgn/pgn_losses.h"
#include "pgn/pgn_names.h"
#include "pgn_import_ahead.h"
#include "record_text.h"
#include "util/background_sync.h"
#include "util/bloom_filter.h"
#include "util/error_text.h"
#include "util/files.h"
#include "util/folder_names.h"
#include "util/stale_new_files.h"
#include "util/system_names.h"
#include "util/text.h"

namespace {

// Game files written, synced and renamed together: enough that the syncs and the renames into the
// folder cost little, few enough that the two batches under way hold little memory.
constexpr std::size_t kBatchFiles = 4096;

struct TImportTotals {
  int imported = 0;
  int repaired = 0;
  int skipped = 0;
  int comments = 0;
  int variations = 0;
  int nags = 0;
};

// "game 12 (line 340, Kasparov - Karpov)".
std::string GameLabel(const TPgnGame& pgn, int number) {
  std::string label = "game " + std::to_string(number) + " (line " + std::to_string(pgn.line);
  const auto white = pgn.Tag("White");
  const auto black = pgn.Tag("Black");
  if (white || black) {
    label += ", " + ShownText(PgnTextToCp437(white.value_or("?"))) + " - " +
             ShownText(PgnTextToCp437(black.value_or("?")));
  }
  return label + ")";
}

// The names the import gave, in a fixed amount of memory: those the filter may hold are looked up.
class TGivenNames {
 public:
  void Add(const std::string& name) { filter_.Add(name); }
  // True when the import gave the name to a game whose file is in place now.
  bool Committed(const std::string& name) const {
    struct stat info {};
    return filter_.MayHold(name) && ::lstat(NameToSystem(name).c_str(), &info) == 0;
  }

 private:
  TBloomFilter filter_{23};  // a megabyte: a million names with 1 in 50 looked up for nothing
};

// The first name STEM.VM5, STEM_2.VM5, ... in the directory that nothing in it had when the
// import began, nor a game of the import; it is added to the names given.
std::string FreeName(const std::string& dir, const TFolderNames& present, const std::string& stem,
                     const TFileBatch& batch, TGivenNames& given) {
  const std::string folder = dir.ends_with('/') ? dir : dir + "/";
  for (int n = 1;; ++n) {
    const std::string fileName = stem + (n == 1 ? "" : "_" + std::to_string(n)) + ".VM5";
    const std::string name = folder + fileName;
    if (!batch.Holds(name) && !present.Holds(fileName) && !given.Committed(name)) {
      given.Add(name);
      return name;
    }
  }
}

// FILE.PGN, optionally with "-o DIR" before or after it.
bool ReadArguments(const TCommandCall& call, std::string& file, std::string& dir) {
  constexpr std::string_view kUsage = "FILE.PGN [-o DIR]";
  if (!call.ArgumentCount(1, 3, kUsage)) return false;
  const auto args = call.args;
  dir = ".";
  if (args.size() == 1) {
    file = args[0];
  } else if (args.size() == 3 && args[0] == "-o") {
    dir = args[1];
    file = args[2];
  } else if (args.size() == 3 && args[1] == "-o") {
    file = args[0];
    dir = args[2];
  } else {
    call.Fail("usage: vmtool pgn-import " + std::string(kUsage));
    return false;
  }
  if (!DirExists(dir)) {
    call.Fail(dir + ": no such directory");
    return false;
  }
  return true;
}

}  // namespace

int RunPgnImport(const TCommandCall& call) {
  std::string file;
  std::string dir;
  if (!ReadArguments(call, file, dir)) return kExitFailure;
  if (!FileExists(file)) return call.Fail(file + ": no such file");
  std::ifstream in(NameToSystem(file), std::ios::binary);
  if (!in.is_open()) return call.Fail(file + ": the file cannot be read");

  TImportTotals totals;
  // The game files are synced a batch at a time rather than each on its own.
  TFileBatch batch(dir);
  TGivenNames given;
  RemoveStaleNewFilesIn(dir, ".VM5");
  const TFolderNames present(dir);
  TGamesAhead games(in);
  TBackgroundSync earlySync(dir);  // stopped before the last batch's own sync
  for (int number = 1;; ++number) {
    const std::unique_ptr<TImportedGame> next = games.Next();
    if (next == nullptr) break;
    const TPgnGame& pgn = next->pgn;
    const std::string label = GameLabel(pgn, number);
    for (const std::string& problem : pgn.problems) {
      call.err << "vmtool pgn-import: " << label << ": skipped " << ShownText(PgnTextToCp437(problem)) << '\n';
    }
    if (pgn.moreProblems > 0) {
      call.err << "vmtool pgn-import: " << label << ": skipped " << pgn.moreProblems << " more such texts\n";
    }
    TGameRecord& game = next->game;
    const TPgnImport& imported = next->imported;
    if (!imported.Complete()) {
      // A game file cannot hold the moves after one the record could not take.
      call.err << "vmtool pgn-import: " << label
               << ": game skipped: " << (imported.Ok() ? imported.partial : imported.error) << '\n';
      ++totals.skipped;
      continue;
    }
    for (const std::string& dropped : imported.droppedTags)
      call.err << "vmtool pgn-import: " << label << ": " << dropped << '\n';
    // What else the game file leaves out; the comments, variations and NAGs are counted below.
    TGameFileLosses losses = GameFileLosses(game);
    if (!imported.droppedTags.empty()) losses.date.clear();  // said above, with the reason
    if (const std::vector<std::string> lines = losses.TagLines(); !lines.empty()) {
      call.err << "vmtool pgn-import: " << label << ": not kept: ";
      for (std::size_t i = 0; i < lines.size(); ++i) call.err << (i == 0 ? "" : "; ") << lines[i];
      call.err << '\n';
    }
    for (const std::string& repair : imported.repairs)
      call.err << "vmtool pgn-import: " << label << ": " << repair << '\n';
    game.FileName = FreeName(dir, present, GameFileStem(pgn, number), batch, given);
    if (const TFileResult saved = SaveGameInBatch(game, batch); !saved.Ok()) {
      earlySync.Stop();
      static_cast<void>(batch.Commit());  // the games before this one are imported all the same
      return call.Fail(game.FileName + ": " + ErrorWords(saved.error));
    }
    if (batch.Size() >= kBatchFiles) {
      if (const std::int16_t error = batch.CommitInBackground(); error != 0)
        return call.Fail(dir + ": " + ErrorWords(error));
    }
    ++totals.imported;
    if (!imported.repairs.empty()) ++totals.repaired;
    totals.comments += pgn.comments;
    totals.variations += pgn.variations;
    totals.nags += imported.droppedNags;
    call.out << game.FileName << ": " << Plural(game.Count(), "ply");
    if (pgn.comments + pgn.variations > 0) {
      call.out << ", dropped " << Plural(pgn.comments, "comment") << " and " << Plural(pgn.variations, "variation");
    }
    call.out << '\n';
  }
  earlySync.Stop();
  const TPgnStreamStatus status = games.Status();
  if (status == TPgnStreamStatus::NotText) return call.Fail(file + ": not a text file");
  if (const std::int16_t error = batch.Commit(); error != 0) return call.Fail(dir + ": " + ErrorWords(error));
  if (status == TPgnStreamStatus::ReadFailed) return call.Fail(file + ": the file cannot be read");
  call.out << Plural(totals.imported, "game") << " imported";
  if (totals.repaired > 0) call.out << " (" << totals.repaired << " repaired)";
  call.out << ", " << totals.skipped << " skipped; dropped " << Plural(totals.comments, "comment") << ", "
           << Plural(totals.variations, "variation") << " and " << Plural(totals.nags, "other NAG") << '\n';
  return totals.skipped > 0 ? 1 : 0;
}
