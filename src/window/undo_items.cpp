/*
 * Builds the texts of the Undo and Redo menu items and applies each text, with its enabled state,
 * to the menu bar and the command set.
 */
#include "window/undo_items.h"

#include <cstdint>

#include "framework/menu.h"
#include "framework/menu_view.h"
#include "framework/program.h"
#include "window/window_commands.h"

namespace {

std::string ItemText(std::string_view action, std::string_view label) {
  std::string text(action);
  // The space comes only with a label: "move Nf3" gives "~U~ndo move Nf3", an empty one the bare
  // "~U~ndo".
  if (!label.empty()) text += " " + std::string(label);
  return text;
}

void ShowItem(std::uint16_t command, const std::string& text, bool enabled) {
  // Without a menu bar or a menu the renaming is skipped, but the command is still switched below.
  if (TProgram::menuBar != nullptr && TProgram::menuBar->Menu() != nullptr) {
    if (TMenuItem* item = FindMenuItem(*TProgram::menuBar->Menu(), command)) item->name = text;
  }
  if (enabled) {
    TView::EnableCommand(command);
  } else {
    TView::DisableCommand(command);
  }
}

}  // namespace

std::string UndoItemText(std::string_view label) { return ItemText("~U~ndo", label); }

std::string RedoItemText(std::string_view label) { return ItemText("Re~d~o", label); }

void ShowEditHistory(const TEditHistory* history) {
  ShowItem(cmUndoEdit, UndoItemText(history != nullptr ? history->UndoLabel() : ""),
           history != nullptr && history->CanUndo());
  ShowItem(cmRedoEdit, RedoItemText(history != nullptr ? history->RedoLabel() : ""),
           history != nullptr && history->CanRedo());
}
