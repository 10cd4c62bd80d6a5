// The Game menu's Undo and Redo items follow the Chess Window in front: each names what it would
// undo or redo ("Undo move Nf3", "Redo remove 33 plies") and is enabled only when there is
// something to undo or redo. Ctrl-Z (or Alt-Backspace) and Ctrl-Y send the same commands.
#pragma once

#include <string>
#include <string_view>

#include "game/edit_history.h"

// The items' texts for an edit label ("move Nf3"); the bare "Undo" and "Redo" for an empty one.
std::string UndoItemText(std::string_view label);
std::string RedoItemText(std::string_view label);

// Names and enables the items (and the commands cmUndoEdit and cmRedoEdit) for `history`; with nullptr
// (no game in front) they read "Undo" and "Redo" and are disabled.
void ShowEditHistory(const TEditHistory* history);
