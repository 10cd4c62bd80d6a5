// TMovePanel: the small score at the top right of a Chess Window, and the input row where a move
// is typed in coordinates (e2e4). The panel shows the last ten plies up to the displayed position
// with their numbers, notes and marks; when four characters have been typed it tells the owner
// with the broadcast cmTypedMove, and the owner reads Typed and resets it.
//
// The panel is never focused: it sees every key before the focused view (ofPreProcess) and takes
// file letters, rank digits, Del and Backspace.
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
  // a-h and A-H after an even number of typed characters, 1-8 after an odd number, Del and
  // Backspace; other keys pass on.
  void HandleEvent(TEvent& event) override;

  // The typed move, left-aligned in exactly four characters; four blanks when nothing is typed.
  std::string Typed = "    ";

 private:
  // Takes `text` as the typed move and redraws.
  void SetTyped(const std::string& text);
  // The key's effect on the typed move; false for a key that is not the panel's.
  bool TypeKey(const TKeyDownEvent& key);
  void DrawFrameRow(TDrawBuffer& b, int y, std::uint8_t attr) const;

  const TGameRecord* game_;
};
