// TCommentRow: the row under the move panel that shows the comment of the displayed move (at the
// start of the game the game's opening comment) on one line, its line breaks as blanks; a comment
// longer than the row ends in "...". A click on it asks the owner with cmEditComment to show the
// whole comment in the comment's text box.
#pragma once

#include <string>

#include "framework/view.h"
#include "game/game_record.h"

class TCommentRow : public TView {
 public:
  // Shows the comments of `game`, which must outlive the row.
  TCommentRow(const TRect& bounds, const TGameRecord& game);

  // The row's text, `width` characters: the comment in the screen's character set.
  static std::string RowText(const TGameRecord& game, int width);

  // Colours: 1 the comment (the owner's colour 1, as the panel's moves).
  TPalette GetPalette() const override;
  void Draw() override;
  void HandleEvent(TEvent& event) override;
  // Shows the comments of another game (a variation's), which must outlive the row.
  void Show(const TGameRecord& game) { game_ = &game; }

 private:
  const TGameRecord* game_;
};
