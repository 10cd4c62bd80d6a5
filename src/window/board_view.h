// TBoardView: the board of a Chess Window or the Chess Camera. It draws the displayed position of
// a game record as 8 x 8 squares of 5 x 2 cells in a frame with coordinates and a status line,
// and lets the user pick a move: a click (or Enter on the square cursor) on a piece picks the
// from-square, which then blinks in the cursor's colour, and a second pick names the to-square
// and tells the owner with the broadcast cmBoardMove, passing the move of the two squares read in
// the game (a TTypedMove); a piece can also be dragged to its square.
// The arrow keys move the square cursor; Esc drops cursor and pick.
//
// The view is never focused: it sees every key before the focused view (ofPreProcess). With its
// event mask cleared (the camera) it only displays.
#pragma once

#include <cstdint>

#include "chess/typed_move.h"
#include "framework/view.h"
#include "game/game_record.h"
#include "window/board_squares.h"

class TBoardView : public TView {
 public:
  static constexpr int kWidth = 48;
  static constexpr int kHeight = 21;

  // Shows `game`, which must outlive the view; the view reads only its Current position and its
  // Format.InvertDiagrams flag (the board seen from Black's side).
  TBoardView(const TRect& bounds, const TGameRecord& game);
  // Shows another game (a variation's), which must outlive the view.
  void Show(const TGameRecord& game) { game_ = &game; }

  // Colours: 1 coordinates, 2 frame and status text (the owner's colours 1 and 2).
  TPalette GetPalette() const override;
  void Draw() override;
  // Mouse presses pick squares; Enter, the arrows and Esc work the cursor and the pick.
  void HandleEvent(TEvent& event) override;
  // The Ins key's step through the display modes (display_mode.h); this view redraws at once,
  // other board views take the new mode when they are next drawn.
  void CycleDisplayMode();

  // Squares (0 = none), cleared by the owner after cmBoardMove.
  std::uint8_t Cursor = 0;      // under the keyboard cursor
  std::uint8_t FromSquare = 0;  // first picked square
  std::uint8_t ToSquare = 0;    // second picked square
  // Marks the squares of the move that led to the displayed position (a Chess Window's board).
  bool MarkLastMove = false;

 private:
  bool Inverted() const;
  // A pick at square s: 0 (outside the squares) drops the cursor and the pick, the picked square
  // drops the pick, another piece of the side to move is picked instead; with a piece picked any
  // other square is the to-square. With nothing picked, a piece of the side not to move is not
  // picked: the status line says whose move it is.
  void PickSquare(std::uint8_t s);
  // A press on the board: a pick, and when the mouse is let go on another square after a piece
  // was picked, that square as the to-square (a drag).
  void PressSquare(TEvent& event);
  TSquareMarks Marks() const;
  // Enter, arrows and Esc; false for every other key.
  bool HandleKey(std::uint16_t keyCode);
  void StepCursor(int step);
  void DrawRow(TDrawBuffer& b, int y, const TSquareMarks& marks) const;

  const TGameRecord* game_;
  // The move last picked, passed with cmBoardMove.
  TTypedMove picked_;
};
