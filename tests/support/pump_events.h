// Drives a program on the headless terminal the way its event loop would, for screen tests.
#pragma once

#include "framework/event.h"
#include "framework/program.h"
#include "platform/headless_terminal.h"

namespace test_support {

// Handles queued events and injected input until the program has had `quietTurns` turns in a row
// with neither (a quiet turn may itself queue an event, such as a click on the status line, which
// the next turn delivers), then shows the screen.
inline void PumpEvents(TProgram& app, const platform::THeadlessTerminal& terminal, int quietTurns) {
  for (int guard = 0, quiet = 0; guard < 100000 && quiet < quietTurns; ++guard) {
    TEvent event;
    app.GetEvent(event);
    if (event.what != evNothing) {
      quiet = 0;
      app.HandleEvent(event);
    } else if (terminal.PendingInputs() == 0) {
      ++quiet;
    }
  }
  app.Present();
}

}  // namespace test_support
