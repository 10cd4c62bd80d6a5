// Whether the program could end now without a question, for the terminal's small-screen notice.
#pragma once

#include "platform/terminal.h"

class TCameraWindow;

// UnsavedWork while a Chess Window's game or the camera's film has unsaved changes, else
// DialogOpen while a dialog runs modally, else MayQuit.
platform::TQuitState QuitState(const TCameraWindow* camera);
