// TMovePanel: the small score at the top right of a Chess Window, and the input row where a move
// is typed in coordinates (e2e4) or in SAN (Nf3, exd5, O-O). The panel shows the last ten plies up
// to the displayed position with their numbers, notes and marks. It tells the owner with the
// broadcast cmTypedMove when four coordinate characters have been typed, when a SAN text names one
// legal move and no longer text could name another, when a whole SAN text fits no move, and on
// Enter; the owner reads Typed and resets it. A click on a move of the score asks the owner with
// cmGoToPly to show the position after it.
//
// The panel is never focused: it sees every key before the focused view (ofPreProcess) and takes
// the characters of move texts, Del, Backspace and (with something typed) Enter.
#pragma once

#include <string>

#include "framework/view.h"
#include "game/game_record.h"

class TMovePanel : public TView {
 public:
  static constexpr int kWidth = 28;
  static constexpr int kHeight = 10;

  // Shows `game`, which must outlive the panel.
  TMovePanel(const TRect& bounds, const TGameRecord& game);

  // Colours: 1 frame, 2 moves, numbers and typed text (the owner's colours 2 and 1).
  TPalette GetPalette() const override;
  void Draw() override;
  // The characters of move texts (one that makes no move text is swallowed), Del, Backspace and
  // Enter after a typed text; other keys pass on.
  void HandleEvent(TEvent& event) override;

  // The typed move, left-aligned in at least four characters; four blanks when nothing is typed.
  std::string Typed = "    ";
  // The ply of the move last clicked in the score, read by the owner on cmGoToPly.
  int ChosenPly = 0;

 private:
  // A click on a move of the score tells the owner with cmGoToPly to show the position after it.
  void ChooseMoveAt(TPoint at);
  // Takes `text` as the typed move and redraws.
  void SetTyped(const std::string& text);
  // The key's effect on the typed move; false for a key that is not the panel's.
  bool TypeKey(const TKeyDownEvent& key);
  void DrawFrameRow(TDrawBuffer& b, int y, std::uint8_t attr) const;

  const TGameRecord* game_;
};
