/*
 * Writes one game into a PGN file and asks the questions that come with it. SaveGameToPgn reads
 * the whole file, settles where the game goes (its old place, the end, or alone), builds the
 * complete new text in memory and hands it to WriteWholeFile in one call; a Cancel ends it before
 * anything is written. Where the game stands is kept in its Annotations.Source, which a successful
 * save renews for the next one. InstallPgnSaving hands the functions to TChessWindow.
 */
#include "app/pgn_save.h"

#include "app/pgn_open.h"
#include "forms/choice_box.h"
#include "framework/message_box.h"
#include "pgn/pgn_bytes.h"
#include "pgn/pgn_charset.h"
#include "pgn/pgn_export.h"
#include "pgn/pgn_losses.h"
#include "pgn/pgn_write_back.h"
#include "printers/record_access.h"
#include "util/file_identity.h"
#include "util/files.h"
#include "util/io_error.h"
#include "util/replacing_file.h"
#include "util/text.h"
#include "window/chess_window.h"
#include "window/game_file_errors.h"

namespace {

// Shows the error and returns it as a Fail result, so that a caller can return the call itself.
// ioChangedElsewhere has a text of its own because saving again helps there: the next save reads
// the file afresh.
TFileResult Failed(const std::string& name, std::int16_t error, bool writing) {
  if (error == ioChangedElsewhere) {
    MessageBox("PGN File : " + name +
                   "\rAnother program changed the file while the game was being saved, so nothing was written."
                   "\rSave again to write the game into the file as it is now.",
               mfError | mfOKButton);
    return TFileResult::Fail(error);
  }
  MessageBox(FileErrorText("PGN File", name, TFileResult::Fail(error), writing, "PGN file"), mfError | mfOKButton);
  return TFileResult::Fail(error);
}

// The question when the game's place in its file is no longer as it was read: true to add the
// game at the end of the file instead.
bool AppendToChangedFile(const std::string& name, int number) {
  return ChoiceBox("WARNING",
                   "PGN File : " + name + "\rThe file changed since game " + IntText(number) +
                       " was read from it. Add the game at its end?",
                   cmYes, cmCancel, 0, " ~A~ppend ", "~C~ancel") == cmYes;
}

}  // namespace

// The buttons borrow cmYes for Append and cmNo for Replace. Whatever else comes back counts as
// Cancel, so a file is replaced only when Replace was chosen.
TPgnFileChoice AskAppendOrReplace(const std::string& name) {
  const std::uint16_t answer = ChoiceBox("WARNING", "PGN File : " + name + "\rThe file exists already...", cmCancel,
                                         cmNo, cmYes, "~C~ancel", "~R~eplace ", " ~A~ppend ");
  if (answer == cmYes) return TPgnFileChoice::Append;
  if (answer == cmNo) return TPgnFileChoice::Replace;
  return TPgnFileChoice::Cancel;
}

void ShowEncodingLoss(const std::string& name, int lost) {
  if (lost == 0) return;
  MessageBox("PGN File : " + name + "\rThe file is in ISO 8859-1: " + IntText(lost) +
                 " characters of the game it cannot hold were written as '?'.",
             mfWarning | mfOKButton);
}

TFileResult SaveGameToPgn(TGameRecord& game) {
  const std::string name = game.FileName;
  TGameSource& source = game.Annotations.Source;
  std::string file;
  // The file as read here is the one the game goes into: one changed after this is left alone.
  const TFileIdentity read = TFileIdentity::Capture(name);
  // The identity is captured before the bytes are read. Taken after the read, it could match a
  // file that changed in between, and that change would be overwritten.
  const bool exists = FileExists(name);
  if (exists) {
    if (const std::int16_t error = ReadWholeFile(name, file); error != 0) return Failed(name, error, false);
    if (RefuseUtf16PgnFile(name, file)) return {TFileOutcome::Cancelled, 0};
  }
  // In its place when it came from this file and is still there; else at the end or alone.
  bool inPlace = exists && source.fileName == name;
  bool append = false;
  // source.offset is used for the replacement only when this search found the game.
  if (inPlace && !FindGameInFile(file, source)) {
    if (!AppendToChangedFile(name, source.number)) return {TFileOutcome::Cancelled, 0};
    inPlace = false;
    append = true;
  } else if (exists && !inPlace) {
    switch (AskAppendOrReplace(name)) {
      case TPgnFileChoice::Append: append = true; break;
      case TPgnFileChoice::Replace: break;
      case TPgnFileChoice::Cancel: return {TFileOutcome::Cancelled, 0};
    }
  }
  // A game put among others takes the encoding of their file, so that one file does not mix two; a
  // new or replaced file is UTF-8.
  const TTextEncoding encoding = exists && (inPlace || append) ? PgnTextEncoding(file) : TTextEncoding::Utf8;
  int lost = 0;
  const std::string exported = Utf8InEncoding(ExportPgnGame(game), encoding, lost);
  // The game's own bytes, without the blank line after it.
  const std::string gameText = exported.substr(0, exported.find_last_not_of('\n') + 1);
  std::string text;
  std::size_t offset = 0;
  if (inPlace) {
    offset = source.offset;
    text = WithGameReplaced(file, source, gameText);
  } else if (append) {
    text = WithGameAppended(file, exported);
    // Counted back from the end, so whatever stands between the old games and this one is left
    // out: a text of 1200 bytes with 300 exported gives 900. This needs the text to end with
    // `exported`.
    offset = text.size() - exported.size();
  } else {
    text = exported;
  }
  // Leaving here keeps game.Changed as it was, so a failed save still counts as unsaved work.
  if (const std::int16_t error = WriteWholeFile(name, text, read); error != 0) return Failed(name, error, true);
  // The right side is built from the old source before it is assigned. Game 3 of a file saved into
  // that same file stays number 3; saved into another file it gets 0.
  source = {name, source.fileName == name ? source.number : 0, offset, gameText.size(), encoding, gameText};
  game.Changed = false;
  ShowEncodingLoss(name, lost);
  return {};
}

bool RefuseUtf16PgnFile(const std::string& name, std::string_view bytes) {
  if (!IsUtf16PgnFile(bytes)) return false;
  MessageBox("PGN File : " + name +
                 "\rThe file is written in UTF-16, which no game is written into. Save the game into another file.",
             mfError | mfOKButton);
  return true;
}

bool AgreeToGameFile(const TGameRecord& game) {
  const std::vector<std::string> losses = GameFileLosses(game).Lines();
  if (losses.empty()) return true;
  std::string text = game.Annotations.Source.fileName.empty()
                         ? "A game file cannot keep what this game has:"
                         : "A game file cannot keep what this game has from its PGN:";
  for (const std::string& loss : losses) text += "\r" + loss;
  return ChoiceBox("WARNING", text, cmYes, cmCancel, 0, " ~S~ave ", "~C~ancel") == cmYes;
}

// The order must match OtherFiles: the test of the name, the save, the question before a game
// file.
void InstallPgnSaving() { TChessWindow::OtherFiles = {IsPgnFileName, SaveGameToPgn, AgreeToGameFile}; }
