#include "app/pgn_open.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "app/read_repairs.h"
#include "framework/message_box.h"
#include "printers/record_access.h"
#include "pgn/pgn_bytes.h"
#include "pgn/pgn_import.h"
#include "printers/dialogs/pick_dialog.h"
#include "printers/pick_collection.h"
#include "util/files.h"
#include "util/text.h"
#include "window/chess_window.h"
#include "window/game_file_errors.h"

namespace {

// The most games a list holds: an entry's value is a 16-bit game number.
constexpr int kMaxListedGames = std::numeric_limits<std::int16_t>::max();

// Column widths of a list line.
constexpr std::size_t kNumberWidth = 5;
constexpr std::size_t kPlayersWidth = 34;
constexpr std::size_t kEventWidth = 18;
constexpr std::size_t kYearWidth = 4;

// Typing a player's name jumps to the games White played; equal names stay in file order.
std::string PickKey(const TPgnListEntry& entry) {
  return PrinterKey(entry.white) + '\x01' + ZeroPad(IntText(entry.number), kNumberWidth);
}

void OpenListedGame(const std::string& name, const std::string& text, int number) {
  const std::optional<TPgnGame> pgn = PgnGameNumber(text, number);
  if (!pgn) return;
  auto game = std::make_unique<TGameRecord>("", StartPosition());
  const TPgnImport imported = ImportPgnGame(*pgn, *game);
  const std::string label = "Game " + IntText(number) + " of " + std::string(BaseName(name));
  if (!imported.Ok()) {
    MessageBox(label + " cannot be opened:\r" + imported.error, mfError | mfOKButton);
    return;
  }
  TFormWindow::Show(std::make_unique<TChessWindow>(std::move(game), name + " game " + IntText(number)));
  std::vector<std::string> repairs = imported.repairs;
  repairs.insert(repairs.end(), imported.droppedTags.begin(), imported.droppedTags.end());
  ShowReadRepairs(label + " was read with these changes:", repairs);
}

}  // namespace

bool IsPgnFileName(std::string_view name) { return MatchesWildcard(name, "*.PGN"); }

std::string PgnPickLine(const TPgnListEntry& entry) {
  return Justify(">" + IntText(entry.number), kNumberWidth) + " " +
         FitText(entry.white + " - " + entry.black, kPlayersWidth) + " " + FitText(entry.event, kEventWidth) + " " +
         FitText(entry.year, kYearWidth) + " " + entry.result;
}

void OpenPgnFile(const std::string& name) {
  std::string bytes;
  if (const std::int16_t error = ReadWholeFile(name, bytes); error != 0) {
    MessageBox(FileErrorText("PGN File", name, TFileResult::Fail(error), false, "PGN file"), mfError | mfOKButton);
    return;
  }
  const TPgnText decoded = DecodePgnBytes(bytes);
  if (!decoded.Ok()) {
    MessageBox("PGN File : " + name + "\rThe file is not a text file.", mfError | mfOKButton);
    return;
  }
  const std::string& text = decoded.text;
  const std::vector<TPgnListEntry> entries = ListPgnGames(text);
  if (entries.empty()) {
    MessageBox("PGN File : " + name + "\rThe file holds no game.", mfError | mfOKButton);
    return;
  }
  if (entries.size() == 1) {
    OpenListedGame(name, text, 1);
    return;
  }
  const int listed = std::min(static_cast<int>(entries.size()), kMaxListedGames);
  // Sorted first, so that each entry goes in at the end of the list: a large file lists at once.
  std::vector<std::pair<std::string, const TPgnListEntry*>> keyed;
  keyed.reserve(static_cast<std::size_t>(listed));
  for (int i = 0; i < listed; ++i) keyed.emplace_back(PickKey(entries[static_cast<std::size_t>(i)]), &entries[static_cast<std::size_t>(i)]);
  std::sort(keyed.begin(), keyed.end());
  TPickCollection list(listed);
  list.MarkingAllowed = false;
  for (auto& [key, entry] : keyed) list.Insert(PgnPickLine(*entry), std::move(key), static_cast<std::int16_t>(entry->number));
  if (listed < static_cast<int>(entries.size())) {
    MessageBox("PGN File : " + name + "\rOnly its first " + IntText(listed) + " games are listed.",
               mfInformation | mfOKButton);
  }
  const std::int16_t chosen = PickFromList("Select a Game : " + std::string(BaseName(name)), list);
  if (chosen > 0) OpenListedGame(name, text, chosen);
}
