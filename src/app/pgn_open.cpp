/*
 * Turns a PGN file into a Chess Window with one of its games. OpenPgnFile reads and decodes the
 * bytes and lists the games; a single game opens at once, several go through a pick list whose
 * answer is an index into the entries. OpenListedGame then imports the game, notes its place in
 * the file for saving, and reports what was changed once the window is shown. The entries hold
 * offsets into the decoded text, so that text must be kept until the game is open.
 */
#include "app/pgn_open.h"

#include <algorithm>
#include <memory>

#include "app/read_repairs.h"
#include "framework/desktop.h"
#include "framework/message_box.h"
#include "framework/program.h"
#include "pgn/pgn_bytes.h"
#include "pgn/pgn_charset.h"
#include "pgn/pgn_import.h"
#include "printer_dialogs/pick_dialog.h"
#include "printers/pick_collection.h"
#include "printers/record_access.h"
#include "util/files.h"
#include "util/text.h"
#include "window/chess_window.h"
#include "window/game_file_errors.h"

namespace {

constexpr std::size_t kYearWidth = 4;
constexpr std::size_t kResultWidth = 7;  // 1/2-1/2
// The list's lines leave room for the dialog's frame, scroll bar and marks.
constexpr int kListChrome = 6;
// A line's width when there is no desktop to measure.
constexpr std::size_t kDefaultWidth = 74;

// Typing a player's name jumps to the games White played; equal names stay in file order.
std::string PickKey(const TPgnListEntry& entry) {
  // The number is padded so that text order equals number order: 0000000002 sorts before
  // 0000000010, where plain "10" would come before "2". The \x01 sorts below printable characters,
  // so a name comes before a longer one that begins with it.
  return PrinterKey(entry.white) + '\x01' + ZeroPad(IntText(entry.number), 10);
}

std::string Players(const TPgnListEntry& entry) { return entry.white + " - " + entry.black; }

// Without a colon, find returns npos and substr yields the whole event.
std::string EventBeforeColon(const TPgnListEntry& entry) { return entry.event.substr(0, entry.event.find(':')); }

// One game without a chapter, or with another event before the colon, makes the whole list an
// ordinary one. The test for empty comes first because front() needs an entry.
bool IsStudy(const std::vector<TPgnListEntry>& entries) {
  return !entries.empty() && std::all_of(entries.begin(), entries.end(), [&entries](const TPgnListEntry& e) {
    return !e.chapter.empty() && EventBeforeColon(e) == EventBeforeColon(entries.front());
  });
}

// What the game lost on its way into the window, one line each.
std::vector<std::string> Losses(const TPgnGame& pgn, const TPgnImport& imported, const TGameRecord& game) {
  std::vector<std::string> lines = imported.repairs;
  for (const std::string& problem : pgn.problems) lines.push_back("skipped " + PgnTextToCp437(problem));
  if (pgn.moreProblems > 0) lines.push_back("skipped " + IntText(pgn.moreProblems) + " more such texts");
  if (!imported.partial.empty()) {
    const auto unread = static_cast<std::int32_t>(game.Annotations.Unread.size());
    lines.push_back("read up to the " + imported.partial + ": the rest (" + Plural(unread, "move") +
                    ") is kept with the game but not shown");
  }
  if (imported.uncheckedVariationMoves > 0) {
    lines.push_back(Plural(imported.uncheckedVariationMoves, "variation move") +
                    " kept as written: not legal where they stand");
  }
  return lines;
}

// The encoding the game's text is written back in: UTF-8 files keep their byte order mark.
TTextEncoding SourceEncoding(const TPgnText& file) {
  // The decoded text no longer has the mark, so only `file.encoding` can tell that it was there.
  return file.encoding == TPgnEncoding::Utf8Bom ? TTextEncoding::Utf8WithBom : PgnTextEncoding(file.text);
}

void OpenListedGame(const std::string& name, const TPgnText& file, const TPgnListEntry& entry) {
  const std::string_view text = file.text;
  const TPgnGame pgn = ListedGame(text, entry);
  auto game = std::make_unique<TGameRecord>("", StartPosition());
  const TPgnImport imported = ImportPgnGame(pgn, *game);
  const std::string label = "Game " + IntText(entry.number) + " of " + std::string(BaseName(name));
  // On failure the record is dropped here and no window opens.
  if (!imported.Ok()) {
    MessageBox(label + " cannot be opened:\r" + imported.error, mfError | mfOKButton);
    return;
  }
  // The game's file is the PGN file: saving writes it back there.
  game->FileName = name;
  // Its place counts the file's bytes, the byte order mark that the text was read without too.
  game->Annotations.Source = {name,         entry.number,         entry.offset + file.markSize,
                              entry.length, SourceEncoding(file), std::string(text.substr(entry.offset, entry.length))};
  // Collected before the next line moves the record into the window, because Losses reads its
  // annotations.
  const std::vector<std::string> losses = Losses(pgn, imported, *game);
  TFormWindow::Show(std::make_unique<TChessWindow>(std::move(game), name + " game " + IntText(entry.number)));
  ShowReadRepairs(label + " was read with these changes:", losses);
}

std::size_t ListWidth() {
  if (TProgram::deskTop == nullptr) return kDefaultWidth;
  // An 80-column desktop gives 74, the same as kDefaultWidth; one narrower than 36 columns still
  // gets lines of 30.
  return static_cast<std::size_t>(std::max(TProgram::deskTop->size.x - kListChrome, 30));
}

}  // namespace

bool IsPgnFileName(std::string_view name) { return MatchesWildcard(name, "*.PGN"); }

// Shares one line's width between the players and the event, or the chapter in a study; the other
// columns have fixed widths.
TPickColumns PickColumns(const std::vector<TPgnListEntry>& entries, std::size_t width) {
  TPickColumns columns;
  columns.chapters = IsStudy(entries);
  // The digits of the highest game number: 120 games need 3.
  columns.number = IntText(static_cast<std::int32_t>(entries.size())).size();
  std::size_t players = 0;
  std::size_t event = 0;
  for (const TPgnListEntry& entry : entries) {
    players = std::max(players, Players(entry).size());
    event = std::max(event, (columns.chapters ? entry.chapter : entry.event).size());
  }
  // The loose ones are the spaces between the five columns. With 120 games this is 3 + 1 + 1 + 1 +
  // 4 + 1 + 7 = 18.
  const std::size_t fixed = columns.number + 1 + 1 + 1 + kYearWidth + 1 + kResultWidth;
  // Compared before subtracting, as the sizes are unsigned and would wrap on a narrow list. A
  // width of 74 with 18 fixed leaves 56.
  const std::size_t room = width > fixed + 10 ? width - fixed : 10;
  if (players + event <= room) {
    columns.players = players;
    columns.event = event;
  } else {
    // Players get half the room, or more where the event leaves some over, but no more than they
    // need. With room 56, players 50 and event 10 give max(28, 46) = 46 and 10; players 40 and
    // event 30 give 28 and 28; players 20 and event 60 give 20 and 36.
    columns.players = std::min(players, std::max(room / 2, room > event ? room - event : 0));
    columns.event = room - columns.players;
  }
  return columns;
}

std::string PgnPickLine(const TPgnListEntry& entry, const TPickColumns& columns) {
  const std::string& event = columns.chapters ? entry.chapter : entry.event;
  // The result comes last and is not fitted, so kResultWidth counts only in PickColumns.
  return Justify(">" + IntText(entry.number), columns.number) + " " + FitText(Players(entry), columns.players) + " " +
         FitText(event, columns.event) + " " + FitText(entry.year, kYearWidth) + " " + entry.result;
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
    OpenListedGame(name, decoded, entries.front());
    return;
  }
  // Sorted first, so that each entry goes in at the end of the list: a large file lists at once.
  std::vector<std::pair<std::string, std::size_t>> keyed;
  keyed.reserve(entries.size());
  // Each key carries its entry's index, since sorting breaks the link between position and entry.
  for (std::size_t i = 0; i < entries.size(); ++i) keyed.emplace_back(PickKey(entries[i]), i);
  std::sort(keyed.begin(), keyed.end());
  const TPickColumns columns = PickColumns(entries, ListWidth());
  TPickCollection list(static_cast<int>(entries.size()));
  list.MarkingAllowed = false;
  for (auto& [key, index] : keyed) {
    const TPgnListEntry& entry = entries[index];
    // The index stored with the line is the place in `entries`, not in the sorted list, so the
    // choice leads straight back to its entry.
    list.Insert(PgnPickLine(entry, columns), std::move(key), static_cast<std::int32_t>(index), entry.tags);
  }
  const std::int32_t chosen = PickFromList("Select a Game : " + std::string(BaseName(name)), list);
  // A negative answer means that no game was chosen, and nothing opens.
  if (chosen >= 0) OpenListedGame(name, decoded, entries[static_cast<std::size_t>(chosen)]);
}
