/*
 * Runs a modal form whose radio buttons write an index into a caller's variable, then turns that
 * index into the piece's letter.
 */
#include "window/promotion_dialog.h"

#include <array>
#include <memory>
#include <string_view>

#include "framework/button.h"
#include "util/text.h"

namespace {

constexpr std::size_t kCaptionLength = 17;
constexpr std::array<std::string_view, 4> kPieces = {"~Q~ueen", "~R~ook", "~B~ishop", "K~n~ight"};
// Runs parallel to kPieces, so reorder both together: index 3 is Knight there and N here.
constexpr std::array<char, 4> kLetters = {'Q', 'R', 'B', 'N'};

}  // namespace

TPromotionDialog::TPromotionDialog(std::uint16_t& choice) : TFormWindow(30, 10, -1, -1, "Promote To:", wnNoNumber) {
  for (std::string_view piece : kPieces) AddItem(Justify(piece, kCaptionLength));
  AddRadioButtons(-1, 2, &choice);
  // One Enter on the piece chosen plays it: Enter presses Okay instead of going to it.
  NextKeys.Remove(kbEnter);
  DefaultKeys.Add(kbEnter);
  SetButtonFlags(bfDefault);
  AddButton(12, 7, " ~O~kay ", cmOK);
}

char AskPromotionPiece() {
  std::uint16_t choice = 0;
  auto dialog = std::make_unique<TPromotionDialog>(choice);
  // The range check keeps an index of 4 or more from reading past kLetters.
  if (dialog->Run() == cmCancel || choice >= kLetters.size()) return 0;
  return kLetters[choice];
}
