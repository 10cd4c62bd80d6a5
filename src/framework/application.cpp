/*
 * Runs the shell, tile and cascade commands once the base program has had its turn at the event;
 * without a desktop, tiling and cascading do nothing.
 */
#include "framework/application.h"

#include "framework/desktop.h"
#include "framework/message_box.h"
#include "platform/shell.h"
#include "util/system_names.h"

TApplication::TApplication(platform::TTerminal& terminal) : TProgram(terminal) {}

void TApplication::DosShell() {
  const platform::TShellResult result = platform::RunShell(Terminal());
  // The redraw comes before any report, so that the message box appears over a restored screen.
  Redraw();
  if (!result.started) ShellFailed("Could not run " + NameFromSystem(result.program) + " (" + result.error + ").");
}

void TApplication::ShellFailed(const std::string& error) { MessageBox(error, mfError | mfOKButton); }

TRect TApplication::GetTileRect() { return deskTop != nullptr ? deskTop->GetExtent() : TRect{}; }

void TApplication::Tile() {
  if (deskTop != nullptr) deskTop->Tile(GetTileRect());
}

void TApplication::Cascade() {
  if (deskTop != nullptr) deskTop->Cascade(GetTileRect());
}

void TApplication::HandleEvent(TEvent& event) {
  TProgram::HandleEvent(event);
  if (event.what != evCommand) return;
  switch (event.message.command) {
    case cmDosShell: DosShell(); break;
    case cmTile: Tile(); break;
    case cmCascade: Cascade(); break;
    // Other commands return here uncleared, so whoever called can still act on them.
    default: return;
  }
  ClearEvent(event);
}
