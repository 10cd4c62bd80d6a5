// The annotations of a game as a book prints them under its score. A move with comments or
// variations gets a paragraph that names the move again ("11... Kd5"), with the words of the
// comments before and after it and its variations in parentheses with their move numbers
// ("(11... Kd6 12. g6 Ke7)"); the game's opening comments are a paragraph of their own. Commands
// inside comments ("[%clk 0:05:00]", the diagram marker "[#]") are for programs and are left out,
// and so are NAGs other than the six notes, which stand after their moves when the game's format
// prints notes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/game_record.h"

// The paragraph of main-line ply `ply` (from 1) in UTF-8; empty when the ply has no comment with
// words and no variation.
std::string PlyAnnotation(const TGameRecord& game, int ply);
// The game's opening comments in UTF-8; empty when none has words.
std::string StartAnnotation(const TGameRecord& game);

// A text of words between single blanks broken into lines of at most `width` (at least 1)
// characters; a word longer than a line is cut.
std::vector<std::string> WrappedLines(std::string_view text, std::size_t width);
