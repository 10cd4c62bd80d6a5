/*
 * Moves games and positions between Chess Windows and plain text. Export and the two copy commands
 * work on the front window and do nothing without one, while New Game from FEN makes a window and
 * so needs room first. An export builds the complete file text in memory before it writes, so a
 * cancelled question or a failed read leaves the disk as it was.
 */
#include "app/interchange_commands.h"

#include <memory>
#include <string>

#include "app/game_commands.h"
#include "app/help_contexts.h"
#include "app/pgn_save.h"
#include "app/read_repairs.h"
#include "chess/fen.h"
#include "forms/ask_file_name.h"
#include "forms/choice_box.h"
#include "forms/input_box.h"
#include "framework/file_dialog.h"
#include "framework/message_box.h"
#include "framework/program.h"
#include "framework/status_line.h"
#include "pgn/halfmove_clock.h"
#include "pgn/pgn_charset.h"
#include "pgn/pgn_export.h"
#include "pgn/pgn_write_back.h"
#include "printers/record_access.h"
#include "util/files.h"
#include "util/replacing_file.h"
#include "util/text.h"
#include "window/chess_window.h"
#include "window/chess_windows.h"
#include "window/game_file_errors.h"

namespace {

void CopyToClipboard(const std::string& utf8, std::string_view what) {
  if (TProgram::application == nullptr) return;
  TProgram::application->Terminal().CopyToClipboard(utf8);
  // The notice counts bytes of UTF-8, not characters: an accented letter such as é counts as two.
  ShowStatusNotice(std::string(what) + " sent to the terminal's clipboard (" +
                   IntText(static_cast<std::int32_t>(utf8.size())) + " bytes)");
}

}  // namespace

void ExportPgn() {
  TChessWindow* window = FrontChessWindow();
  if (window == nullptr) return;
  const std::string name = AskFileName("*.PGN", "Export as PGN", "", fdOKButton | fdHelpButton, hcExportPgnFile);
  if (name.empty() || RefuseNoRegularFile(name)) return;
  std::string text;
  bool append = false;
  if (FileExists(name)) {
    switch (AskAppendOrReplace(name)) {
      case TPgnFileChoice::Append:
        // The old text is read only for appending, since both its encoding and its content go into
        // the new file.
        if (const std::int16_t error = ReadWholeFile(name, text); error != 0) {
          MessageBox(FileErrorText("PGN File", name, TFileResult::Fail(error), true, "PGN file"), mfError | mfOKButton);
          return;
        }
        if (RefuseUtf16PgnFile(name, text)) return;
        append = true;
        break;
      // Leaves `text` empty and `append` false, so from here on a replaced file is treated like a
      // new one.
      case TPgnFileChoice::Replace: break;
      case TPgnFileChoice::Cancel: return;
    }
  }
  // The game goes into the file in the file's own encoding.
  int lost = 0;
  const std::string game = Utf8InEncoding(ExportPgnGame(window->Game()),
                                          append ? PgnTextEncoding(text) : TTextEncoding::Utf8, lost);
  text = append ? WithGameAppended(text, game) : game;
  if (const std::int16_t error = WriteWholeFile(name, text); error != 0) {
    MessageBox(FileErrorText("PGN File", name, TFileResult::Fail(error), true, "PGN file"), mfError | mfOKButton);
    return;
  }
  // Reported only after the write succeeded, so a failed export shows just its error.
  ShowEncodingLoss(name, lost);
  ShowStatusNotice("Game exported to " + ShortenedPath(name, 50));
}

void NewGameFromFen() {
  if (!RoomForAWindow()) return;
  // Trimming makes an answer of blanks count as no answer.
  const std::string fen = Trim(InputBox("", "New Game from FEN", "~F~EN of the position (type or paste it):"));
  if (fen.empty()) return;
  const TFenResult read = ParseFen(fen);
  std::string problem = read.error;
  // The piece count is checked only for a position that was read without error, so the parser's
  // message comes first.
  if (problem.empty() && !GameFileHolds(read.position))
    problem = "the position has more pieces of a kind than a game file holds";
  if (!problem.empty()) {
    MessageBox("The FEN cannot be read:\r" + problem, mfError | mfOKButton);
    return;
  }
  TFormWindow::Show(
      std::make_unique<TChessWindow>(std::make_unique<TGameRecord>("", read.position), std::string(kNewGameTitle)));
  ShowReadRepairs("The FEN was read with these changes:", read.repairs);
}

void CopyPgn() {
  if (const TChessWindow* window = FrontChessWindow()) CopyToClipboard(ExportPgnGame(window->Game()), "PGN");
}

void CopyFen() {
  const TChessWindow* window = FrontChessWindow();
  if (window == nullptr) return;
  const TGameRecord& game = window->Game();
  // A game that starts with Black to move is half a move further on. With first number 1, ply 1
  // gives 1 + (1 + 1) / 2 = 2 there, but 1 + (1 + 0) / 2 = 1 when White began, as Black's reply
  // still belongs to move 1.
  const int blackFirst = game.StartPos().State() == stBlackToMove ? 1 : 0;
  const int fullmove = game.Annotations.FirstMoveNumber + (game.CurrentPly() + blackFirst) / 2;
  CopyToClipboard(PositionToFen(game.Current(), HalfmoveClockAt(game, game.CurrentPly()), fullmove), "FEN");
}

bool HandleInterchangeCommand(std::uint16_t command) {
  switch (command) {
    case cmExportPgn: ExportPgn(); return true;
    case cmNewGameFromFen: NewGameFromFen(); return true;
    case cmCopyPgn: CopyPgn(); return true;
    case cmCopyFen: CopyFen(); return true;
    default: return false;
  }
}
