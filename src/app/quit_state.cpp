/*
 * Looks through the games of the Chess Windows and the camera's film for unsaved changes, and only
 * then for a modal dialog, so unsaved work outranks an open dialog.
 */
#include "app/quit_state.h"

#include <algorithm>

#include "camera_window/camera_window.h"
#include "framework/program.h"
#include "window/chess_window.h"
#include "window/chess_windows.h"

platform::TQuitState QuitState(const TCameraWindow* camera) {
  const bool gameChanged = std::any_of(ChessWindows.begin(), ChessWindows.end(), [](const TChessWindow* window) {
    // A window number not in use holds nullptr.
    return window != nullptr && window->Game().Changed;
  });
  if (gameChanged || (camera != nullptr && camera->Film().Changed)) return platform::TQuitState::UnsavedWork;
  if (TProgram::application != nullptr && TProgram::application->ModalView() != nullptr)
    return platform::TQuitState::DialogOpen;
  return platform::TQuitState::MayQuit;
}
