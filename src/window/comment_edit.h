// The comment of a move on the screen and its editing: the text of a comment in the screen's
// character set, and Edit Comment, which edits the comment of the displayed move (at the start
// of the game the game's opening comment) in a text box.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/edit_history.h"
#include "game/game_record.h"

inline constexpr std::uint16_t hcEditComment = 20048;

// A UTF-8 comment in CP437, its lines kept: a character the screen has not shows as the
// stand-ins of its bytes ("Benk⌂C5⌂91"), as a name does, so that an edited comment keeps it.
std::string ScreenText(std::string_view utf8);

// Edits the comment at the displayed ply; a changed text is stored as an edit of `history` (an
// empty one removes the comment). A comment cannot hold '}', which would end it in PGN: a text
// with one is refused with a message and edited again.
void EditCurrentComment(TGameRecord& game, TEditHistory& history);
