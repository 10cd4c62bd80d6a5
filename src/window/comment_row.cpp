/*
 * Draws a comment as a single row, worked out afresh from the game's current ply at each draw, and
 * passes a click on to the owner as a broadcast.
 */
#include "window/comment_row.h"

#include <algorithm>

#include "framework/group.h"
#include "util/text.h"
#include "window/comment_edit.h"
#include "window/window_commands.h"

namespace {

constexpr std::string_view kMore = "...";

}  // namespace

TCommentRow::TCommentRow(const TRect& bounds, const TGameRecord& game) : TView(bounds), game_(&game) {
  eventMask = evMouseDown;
}

std::string TCommentRow::RowText(const TGameRecord& game, int width) {
  std::string text = ScreenText(game.Annotations.CommentText(game.CurrentPly()));
  std::replace(text.begin(), text.end(), '\n', ' ');
  const auto room = static_cast<std::size_t>(std::max(width, 0));
  // The text is in CP437 by now, so its size counts columns. In a row of 10, a text of 15 keeps 7
  // characters before the dots; below 3 the min stops the unsigned subtraction from wrapping.
  if (text.size() > room) text = text.substr(0, room - std::min(room, kMore.size())) + std::string(kMore);
  return FitText(text, room);
}

TPalette TCommentRow::GetPalette() const {
  static constexpr std::uint8_t kPalette[] = {1};
  return kPalette;
}

void TCommentRow::Draw() {
  TDrawBuffer b;
  b.MoveStr(0, RowText(*game_, size.x), MapColor(1));
  WriteLine(0, 0, size.x, 1, b);
}

void TCommentRow::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.what == evMouseDown && MouseInView(event.mouse.where)) {
    Message(Owner(), evBroadcast, cmEditComment, nullptr);
    ClearEvent(event);
  }
}
