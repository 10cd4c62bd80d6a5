/*
 * Handles the camera window from the application's side: creation, commands and the question
 * before quitting. Commands and the quit question both bring the window to the front first, so the
 * user sees the film concerned. The caller keeps the pointer, which may be null, and passes it in
 * each time.
 */
#include "app/camera_commands_app.h"

#include <memory>

#include "camera/camera_commands.h"
#include "camera_window/camera_window.h"
#include "framework/desktop.h"
#include "framework/program.h"

namespace {

bool IsForwardedFilmCommand(std::uint16_t command) {
  switch (command) {
    case cmPrintFilm:
    case cmSaveFilm:
    case cmSaveFilmAs:
    case cmLoadFilm:
    case cmFilmFormat:
    case cmNewFilm: return true;
    default: return false;
  }
}

void BringToFront(TCameraWindow& camera) {
  camera.Select();
  camera.TView::Show();  // the view's Show, not the form window's modeless start
}

}  // namespace

TCameraWindow* CreateCameraWindow() {
  if (TProgram::application == nullptr || TProgram::deskTop == nullptr) return nullptr;
  std::unique_ptr<TCameraWindow> camera = TProgram::application->ValidView(std::make_unique<TCameraWindow>());
  if (!camera) return nullptr;
  camera->flags = wfMove;
  // Hidden before it is inserted, so the window does not appear on the desktop at start-up.
  camera->Hide();
  return TProgram::deskTop->Insert(std::move(camera));
}

bool HandleCameraCommand(std::uint16_t command, TCameraWindow* camera, void* sender) {
  const bool forwarded = IsForwardedFilmCommand(command);
  if (command != cmShowCamera && !forwarded) return false;
  // True even without a camera: the command counts as handled, and the caller stops looking for
  // another handler.
  if (camera == nullptr) return true;
  BringToFront(*camera);
  if (forwarded) Message(camera, evBroadcast, command, sender);
  return true;
}

bool MayQuitWithFilm(TCameraWindow* camera) {
  if (camera == nullptr || !camera->Film().Changed) return true;
  BringToFront(*camera);
  return camera->MayDiscardChanges();
}
