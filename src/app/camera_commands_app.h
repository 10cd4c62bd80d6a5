// The application's steps for the Chess Camera: the one camera window made at start-up, hidden,
// Show Camera, and the film commands forwarded to the camera from wherever they arrive.
#pragma once

#include <cstdint>

class TCameraWindow;

// Makes the camera window, movable only and hidden, and inserts it into the desktop; nullptr
// when the framework refuses it.
TCameraWindow* CreateCameraWindow();
// Show Camera, or a film command that reached the application: the camera is brought to the
// front and shown, and a film command is sent to it as a broadcast from `sender`. False for any
// other command; without a camera the camera's commands do nothing.
bool HandleCameraCommand(std::uint16_t command, TCameraWindow* camera, void* sender);
// The quit guard's step for the film: with unsaved changes the camera comes to the front and asks
// whether to save first; false when the film must stay (Cancel, or a save that did not complete).
bool MayQuitWithFilm(TCameraWindow* camera);
