#include "app/interchange_commands.h"

#include <memory>
#include <string>

#include "app/game_commands.h"
#include "app/help_contexts.h"
#include "app/read_repairs.h"
#include "chess/fen.h"
#include "forms/ask_file_name.h"
#include "forms/choice_box.h"
#include "forms/input_box.h"
#include "framework/file_dialog.h"
#include "framework/message_box.h"
#include "framework/program.h"
#include "framework/status_line.h"
#include "printers/record_access.h"
#include "util/replacing_file.h"
#include "pgn/pgn_charset.h"
#include "pgn/pgn_export.h"
#include "util/files.h"
#include "util/text.h"
#include "window/chess_window.h"
#include "window/chess_windows.h"
#include "window/game_file_errors.h"

namespace {

enum class TExportChoice { Append, Replace, Cancel };

TExportChoice AskAppendOrReplace(const std::string& name) {
  const std::uint16_t answer = ChoiceBox("WARNING", "PGN File : " + name + "\rThe file exists already...", cmCancel,
                                         cmNo, cmYes, "~C~ancel", "~R~eplace ", " ~A~ppend ");
  if (answer == cmYes) return TExportChoice::Append;
  if (answer == cmNo) return TExportChoice::Replace;
  return TExportChoice::Cancel;
}

// The file's text with a blank line after its last game, so that the next game starts clear.
std::string WithBlankLineAtEnd(std::string text) {
  if (text.empty() || text.ends_with("\n\n")) return text;
  return text + (text.ends_with('\n') ? "\n" : "\n\n");
}

void CopyToClipboard(const std::string& utf8, std::string_view what) {
  if (TProgram::application == nullptr) return;
  TProgram::application->Terminal().CopyToClipboard(utf8);
  ShowStatusNotice(std::string(what) + " sent to the terminal's clipboard (" + IntText(static_cast<std::int32_t>(utf8.size())) +
                   " bytes)");
}

}  // namespace

void ExportPgn() {
  TChessWindow* window = FrontChessWindow();
  if (window == nullptr) return;
  const std::string name = AskFileName("*.PGN", "Export as PGN", "", fdOKButton | fdHelpButton, hcExportPgnFile);
  if (name.empty() || RefuseNoRegularFile(name)) return;
  std::string text;
  if (FileExists(name)) {
    switch (AskAppendOrReplace(name)) {
      case TExportChoice::Append:
        if (const std::int16_t error = ReadWholeFile(name, text); error != 0) {
          MessageBox(FileErrorText("PGN File", name, TFileResult::Fail(error), true, "PGN file"), mfError | mfOKButton);
          return;
        }
        text = WithBlankLineAtEnd(std::move(text));
        break;
      case TExportChoice::Replace: break;
      case TExportChoice::Cancel: return;
    }
  }
  text += ExportPgnGame(window->Game());
  if (const std::int16_t error = WriteWholeFile(name, text); error != 0) {
    MessageBox(FileErrorText("PGN File", name, TFileResult::Fail(error), true, "PGN file"), mfError | mfOKButton);
    return;
  }
  ShowStatusNotice("Game exported to " + ShortenedPath(name, 50));
}

void NewGameFromFen() {
  if (!RoomForAWindow()) return;
  const std::string fen = Trim(InputBox("", "New Game from FEN", "~F~EN of the position (type or paste it):"));
  if (fen.empty()) return;
  const TFenResult read = ParseFen(fen);
  std::string problem = read.error;
  if (problem.empty() && !GameFileHolds(read.position)) problem = "the position has more pieces of a kind than a game file holds";
  if (!problem.empty()) {
    MessageBox("The FEN cannot be read:\r" + problem, mfError | mfOKButton);
    return;
  }
  TFormWindow::Show(std::make_unique<TChessWindow>(std::make_unique<TGameRecord>("", read.position),
                                                   std::string(kNewGameTitle)));
  ShowReadRepairs("The FEN was read with these changes:", read.repairs);
}

void CopyPgn() {
  if (const TChessWindow* window = FrontChessWindow()) CopyToClipboard(PgnTextToUtf8(ExportPgnGame(window->Game())), "PGN");
}

void CopyFen() {
  const TChessWindow* window = FrontChessWindow();
  if (window == nullptr) return;
  const TGameRecord& game = window->Game();
  const int blackFirst = game.StartPos().State() == stBlackToMove ? 1 : 0;
  const int fullmove = 1 + (game.CurrentPly() + blackFirst) / 2;
  CopyToClipboard(PositionToFen(game.Current(), 0, fullmove), "FEN");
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
