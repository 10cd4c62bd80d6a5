// Writing a game as one PGN game in export format, from its record and its annotations.
#pragma once

#include <string>

#include "game/game_record.h"

// The game as PGN in UTF-8. Tags: the seven-tag roster first (unknown values "?"), then the
// annotations' other tags in their order, each record field the user changed written from the
// record (a game without annotations: the ratings and the opening when known); SetUp and FEN for a
// game that does not start from the opening position (a kept FEN that still gives the start
// position as it was written); Termination for a loss on time. Then the moves in SAN with the
// game's own move numbers, the notes as NAGs, the marks as {[#]} (or as the annotations held
// them), the comments, NAGs and variations of the annotations, the moves the record could not
// take, and the result of the recorded end or of the final position. Lines of at most 79
// characters, save for words longer than that and the line breaks inside comments. Ends with a
// blank line.
std::string ExportPgnGame(const TGameRecord& game);
