// What a game file cannot keep of a game read from PGN, said in words with counts, for the
// question before such a game is saved as a game file.
#pragma once

#include <string>
#include <vector>

#include "game/game_record.h"

// One line per kind of loss ("3 tags: Site, Annotator, PlyCount", "the date 1965.??.??",
// "12 comments", ...); empty when the game file keeps everything the game has.
std::vector<std::string> GameFileLosses(const TGameRecord& game);
