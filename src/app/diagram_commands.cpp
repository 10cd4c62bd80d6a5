/*
 * Saves the position of the front Chess Window as a picture. SaveDiagram is a row of early exits:
 * without a window, a file name or consent to replace, it ends before anything is written.
 * HandleDiagramCommand reports the command as handled even then.
 */
#include "app/diagram_commands.h"

#include <string>

#include "app/help_contexts.h"
#include "app/hint_status_line.h"
#include "forms/ask_file_name.h"
#include "forms/choice_box.h"
#include "framework/file_dialog.h"
#include "framework/message_box.h"
#include "render/diagram_image.h"
#include "util/files.h"
#include "window/chess_window.h"
#include "window/chess_windows.h"

void SaveDiagram() {
  const TChessWindow* window = FrontChessWindow();
  if (window == nullptr) return;
  const std::string name = AskFileName("*.PNG", "Save Diagram", "", fdOKButton | fdHelpButton, hcSaveDiagramFile);
  if (name.empty()) return;
  // The question comes up only for a name already taken, and any answer but cmYes keeps the old
  // file.
  if (FileExists(name) && ChoiceBox("WARNING", "Diagram File : " + name + "\rThe file exists already...", cmCancel,
                                    cmYes, 0, "~C~ancel", " ~R~eplace ") != cmYes) {
    return;
  }
  const TGameRecord& game = window->Game();
  TDiagramStyle style;
  style.fromBlack = game.Format.InvertDiagrams;
  const std::string failure = WriteDiagramFile(game.Current(), style, name);
  // An empty string means success; otherwise it holds the reason to show.
  if (!failure.empty()) {
    MessageBox("The diagram was not saved:\r" + failure, mfError | mfOKButton);
    return;
  }
  ShowStatusNotice("Diagram saved to " + ShortenedPath(name, 50));
}

bool HandleDiagramCommand(std::uint16_t command) {
  if (command != cmSaveDiagram) return false;
  SaveDiagram();
  return true;
}
