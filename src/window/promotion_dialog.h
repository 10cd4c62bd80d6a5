// "Promote To:": asks which piece a pawn that reaches the last rank becomes.
#pragma once

#include "forms/form_window.h"

// 30 x 10, centred: Queen, Rook, Bishop and Knight as radio buttons (Queen chosen at first) and
// an Okay button.
class TPromotionDialog : public TFormWindow {
 public:
  // The chosen button's index goes to `choice` when the dialog is confirmed.
  explicit TPromotionDialog(std::uint16_t& choice);
};

// Runs the dialog: the letter Q, R, B or N of the piece chosen, or 0 when it was cancelled.
char AskPromotionPiece();
