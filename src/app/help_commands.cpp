/*
 * Finds the help file, shows it in a modal window and turns F1 and the Help menu's commands into
 * topics. Both AnswerHelpRequest and HandleHelpCommand end in OpenHelp, which looks for the file
 * anew on each call.
 */
#include "app/help_commands.h"

#include "app/app_commands.h"
#include "app/help_contexts.h"
#include "forms/choice_box.h"
#include "framework/keys.h"
#include "framework/program.h"
#include "util/files.h"
#include "util/program_dir.h"

namespace {

constexpr std::uint8_t kChessHelpPalette[] = {64, 65, 66, 67, 68, 69, 70, 71};

}  // namespace

TPalette TChessHelpWindow::GetPalette() const { return TPalette(kChessHelpPalette); }

std::string FindHelpFile() {
  if (FileExists(kHelpFileName)) return kHelpFileName;
  const std::string shipped = ProgramFolders.data + "/" + kHelpFileName;
  // With an empty data folder `shipped` would be "/VMHELP.HLP", a file in the root directory, so
  // that case is ruled out before the disk is asked.
  if (!ProgramFolders.data.empty() && FileExists(shipped)) return shipped;
  return {};
}

void OpenHelp(std::uint16_t context) {
  auto file = std::make_unique<THelpFile>(FindHelpFile());
  if (file->Status() != stOk) {
    // The box names kHelpFileName because the path found may be empty.
    ChoiceBox("ERROR", "Could not open help file (Error = " + std::to_string(file->Status()) + ") :\r" + kHelpFileName,
              cmOK, 0, 0, " Okay ");
    return;
  }
  if (TProgram::application == nullptr) return;
  auto window = std::make_unique<TChessHelpWindow>(std::move(file), context);
  window->helpCtx = hcUsingHelp;
  // Centres the window: 50 columns in an 80-column application start at column 15.
  const TPoint room = TProgram::application->size;
  window->MoveTo((room.x - window->size.x) / 2, (room.y - window->size.y) / 2);
  // The unique_ptr keeps ownership during the modal run, and the window is freed when this
  // function returns.
  TProgram::application->ExecView(window.get());
}

bool AnswerHelpRequest(TEvent& event, std::uint16_t currentContext) {
  // The System menu's standard items (and the Change Dir dialog) have no status keys, so no key
  // turned F1 into cmHelp there; it still opens their topics.
  const bool standardItem = currentContext == hcChangeDir || currentContext == hcDosShell || currentContext == hcExit;
  const bool f1 = event.what == evKeyDown && event.keyDown.keyCode == kbF1 && standardItem;
  if (!f1 && (event.what != evCommand || event.message.command != cmHelp)) return false;
  // Cleared before the modal window runs, so the caller finds the event used up.
  event.what = evNothing;
  OpenHelp(currentContext);
  return true;
}

bool HandleHelpCommand(std::uint16_t command) {
  switch (command) {
    case cmHelpIndex: OpenHelp(hcHelpIndex); return true;
    case cmUsingHelp: OpenHelp(hcUsingHelp); return true;
    case cmAbout: OpenHelp(hcAbout); return true;
    case cmSupport: OpenHelp(hcSupport); return true;
    default: return false;
  }
}
