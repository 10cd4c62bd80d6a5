// TMovePanel: the small score at the top right of a Chess Window, and the input row where a move
// is typed in coordinates (e2e4) or in SAN (Nf3, exd5, O-O). The panel shows the last ten plies up
// to the displayed position with their numbers, notes and marks. It tells the owner with the
// broadcast cmTypedMove when four coordinate characters have been typed, when a SAN text names one
// legal move and no longer text could name another, when a whole SAN text fits no move, when the
// row is full, and on Enter or Space, passing the typed move read in the game (a TTypedMove) with
// the command; the owner empties the row with ClearTyped. Every character typed
// stays in the row until then, also one that makes no move text, so that the owner refuses what
// was typed. Check, mate and note signs typed right after a move the panel played ("Nf3" played,
// then "!") belong to that move: a note among them is told to the owner with cmTypedNote.
// A click on a move of the score asks the owner with cmGoToPly to show the position after it; on
// the arrow of a move that has variations, then also with cmListVariations to list them.
//
// The panel is never focused: it sees every key before the focused view (ofPreProcess) and takes
// printable characters, Del, Backspace and (with something typed, or right after a move it
// played) Enter and Space.
#pragma once

#include <optional>
#include <string>

#include "chess/typed_move.h"
#include "framework/view.h"
#include "game/game_record.h"

class TMovePanel : public TView {
 public:
  static constexpr int kWidth = 28;
  static constexpr int kHeight = 10;

  // Shows `game`, which must outlive the panel.
  TMovePanel(const TRect& bounds, const TGameRecord& game);
  // Shows another game (a variation's), which must outlive the panel.
  void Show(const TGameRecord& game) { game_ = &game; }

  // Colours: 1 frame, 2 moves, numbers and typed text (the owner's colours 2 and 1).
  TPalette GetPalette() const override;
  void Draw() override;
  // The characters of move texts (one that makes no move text is swallowed), Del, Backspace and
  // Enter after a typed text; other keys pass on.
  void HandleEvent(TEvent& event) override;

  // The text in the input row, left-aligned in at least four characters; four blanks when nothing
  // is typed.
  std::string Typed = "    ";
  // Empties the input row.
  void ClearTyped() { SetTyped(""); }
  // The ply of the move last clicked in the score, read by the owner on cmGoToPly.
  int ChosenPly = 0;
  // The note typed after the move the panel played ("!?"), read by the owner on cmTypedNote.
  std::string TypedNote;

 private:
  // Tells the owner to try the typed move; after a move played, its signs may follow.
  void TryTyped();
  // Takes `c` as a sign of the move just played; false when it is none.
  bool TakeSign(char c);
  // A click on a move of the score tells the owner with cmGoToPly to show the position after it.
  void ChooseMoveAt(TPoint at);
  // Takes `text` as the typed move and redraws.
  void SetTyped(const std::string& text);
  // The key's effect on the typed move; false for a key that is not the panel's.
  bool TypeKey(const TKeyDownEvent& key);
  void DrawFrameRow(TDrawBuffer& b, int y, std::uint8_t attr) const;

  const TGameRecord* game_;
  // The move last tried, passed with cmTypedMove.
  TTypedMove tried_;
  // The signs typed so far after the move the panel played at ply signsPly_ (nullopt once any
  // other key came, or the game moved on).
  std::optional<std::string> signs_;
  int signsPly_ = 0;
};
