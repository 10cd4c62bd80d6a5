// A game written back into the PGN file it came from, in its place: the other bytes of the file
// stay as they are.
#pragma once

#include <string>
#include <string_view>

#include "game/game_annotations.h"

// Finds the game in the file's text as it is now: its bytes as read at their offset, or else once
// elsewhere (games before it were saved with other lengths since), and moves the source's offset
// there. False when they stand nowhere or more than once: the file changed on disk since the game
// was read, and writing it back would take the place of something else.
bool FindGameInFile(std::string_view fileText, TGameSource& source);

// The file's text with the bytes of the source's game replaced by `gameText`.
std::string WithGameReplaced(std::string_view fileText, const TGameSource& source, std::string_view gameText);

// The file's text with a game (as ExportPgnGame writes it) added at its end, after a blank line.
std::string WithGameAppended(std::string_view fileText, std::string_view gameText);
