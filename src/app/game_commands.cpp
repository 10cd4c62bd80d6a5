/*
 * Both ways to a new window ask RoomForAWindow first, so a full desktop is reported before any
 * dialog opens. OpenGame then drops out step by step: on a cancelled or refused name, on a missing
 * file, and on a PGN file, which OpenPgnFile takes over. What is left is loaded by the window
 * itself before it is shown.
 */
#include "app/game_commands.h"

#include <memory>
#include <string>

#include "app/help_contexts.h"
#include "app/pgn_open.h"
#include "forms/ask_file_name.h"
#include "forms/choice_box.h"
#include "framework/file_dialog.h"
#include "framework/message_box.h"
#include "util/files.h"
#include "window/chess_window.h"
#include "window/chess_windows.h"
#include "window/game_file_errors.h"

bool RoomForAWindow() {
  // Window numbers start at 1, so 0 stands for no free number.
  if (FirstFreeWindowNumber() != 0) return true;
  MessageBox("The DeskTop already has four Chess Windows, and is full.", mfInformation | mfOKButton);
  return false;
}

bool CloseChessWindows() {
  for (int n = 1; n <= kMaxChessWindows; ++n) {
    TChessWindow* window = ChessWindows[static_cast<std::size_t>(n)];
    if (window == nullptr) continue;
    window->Close();
    // The table is read again because `window` may be gone after Close; a slot still filled means
    // that it stayed open.
    if (ChessWindows[static_cast<std::size_t>(n)] != nullptr) return false;
  }
  return true;
}

void NewGame() {
  if (RoomForAWindow()) TFormWindow::Show(std::make_unique<TChessWindow>());
}

void OpenGame() {
  if (!RoomForAWindow()) return;
  const std::string name = AskFileName("*.VM5", "Select a Game File", "", fdOKButton | fdHelpButton, hcSelectGameFile);
  if (name.empty() || RefuseNoRegularFile(name)) return;
  if (!FileExists(name)) {
    ChoiceBox("ERROR", "File " + name + " not found...", cmOK, cmCancel, 0, " ~O~kay ", "~C~ancel");
    return;
  }
  if (IsPgnFileName(name)) {
    OpenPgnFile(name);
    return;
  }
  auto window = std::make_unique<TChessWindow>(std::make_unique<TGameRecord>(name, EmptyBoard()));
  // A file that could not be read at all opens no window.
  if (const TFileResult& result = window->LoadResult(); result.outcome == TFileOutcome::Failed) {
    ShowGameFileError(name, result, TGameFileAction::Load);
    return;
  }
  // This is a copy because `window` is moved away on the next line while the outcome is still
  // needed after it.
  const TFileResult loaded = window->LoadResult();
  TFormWindow::Show(std::move(window));
  // A cut or damaged file opens with the moves before the damage, and says so: saving it over
  // the file would drop the rest.
  if (loaded.outcome == TFileOutcome::Incomplete) ShowGameFileError(name, loaded, TGameFileAction::Load);
}
