// Saving a game as PGN: F2 on a game opened from a PGN file writes it back in its place, Save As
// with a .PGN name writes it into that file; and the question before a game read from PGN goes
// into a game file, which keeps less. The Chess Windows save through these once they are installed.
#pragma once

#include <string>
#include <string_view>

#include "window/chess_window.h"

// Writes the game into the PGN file game.FileName: in its place when it came from that file (the
// other bytes of the file stay as they were; a file that changed since asks first), else at the
// end of an existing file or as a new file. The file is replaced in one step. Errors and what the
// file's encoding could not hold are said in message boxes.
TFileResult SaveGameToPgn(TGameRecord& game);

// True when the game file keeps everything the game has, or the user agrees to lose the rest, of
// which a box lists what and how much.
bool AgreeToGameFile(const TGameRecord& game);

// What to do with an existing PGN file that a game is written into.
enum class TPgnFileChoice { Append, Replace, Cancel };
// Asks it: "The file exists already..." with Cancel, Replace and Append.
TPgnFileChoice AskAppendOrReplace(const std::string& name);

// Gives the Chess Windows these ways of saving.
void InstallPgnSaving();

// True, after a message that says so, when the PGN file's bytes are UTF-16: the program reads
// such a file but writes no game into it.
bool RefuseUtf16PgnFile(const std::string& name, std::string_view bytes);

// The warning that `lost` characters of a game did not fit the ISO 8859-1 file `name`; nothing
// for none.
void ShowEncodingLoss(const std::string& name, int lost);
