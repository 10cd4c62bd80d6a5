// Help for the program: the help file's search, the program's help window, F1 and the Help menu.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/event.h"
#include "framework/help_window.h"

inline constexpr char kHelpFileName[] = "VMHELP.HLP";

// The help window in the program's colours (application palette entries 64 to 71).
class TChessHelpWindow : public THelpWindow {
 public:
  using THelpWindow::THelpWindow;
  TPalette GetPalette() const override;
};

// VMHELP.HLP in the current directory, else in the data folder of ProgramFolders; empty when in neither.
std::string FindHelpFile();
// Shows the help window modally at the topic of `context`; when the help file cannot be opened,
// the "ERROR" box with the file's status instead.
void OpenHelp(std::uint16_t context);
// F1: a cmHelp event opens help at `currentContext` and is cleared; so does the F1 key itself on
// the Change Dir, Shell to DOS and Exit items, which have no status keys. True when it did.
bool AnswerHelpRequest(TEvent& event, std::uint16_t currentContext);
// The Help menu's commands (cmHelpIndex, cmUsingHelp, cmAbout, cmSupport); true when handled.
bool HandleHelpCommand(std::uint16_t command);
