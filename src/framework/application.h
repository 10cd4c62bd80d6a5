// TApplication: the program with the standard application commands: the DOS shell (cmDosShell)
// and tiling and cascading the desktop's windows (cmTile, cmCascade).
#pragma once

#include <string>

#include "framework/program.h"

class TApplication : public TProgram {
 public:
  explicit TApplication(platform::TTerminal& terminal);

  // Hands the terminal to the command shell ("Type EXIT to return..."), then takes it back and
  // redraws the screen. A shell that cannot be started is reported with ShellFailed.
  virtual void DosShell();
  // Tells the user why the shell did not run (default: an error message box with `error`, which
  // names the interpreter and the reason).
  virtual void ShellFailed(const std::string& error);
  void Tile();
  void Cascade();
  // The area that Tile and Cascade use: the desktop's.
  virtual TRect GetTileRect();

  void HandleEvent(TEvent& event) override;
};
