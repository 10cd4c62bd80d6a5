#include "window/panel_score.h"

#include <algorithm>

#include "util/text.h"

namespace {

constexpr std::size_t kNumberWidth = 5;
constexpr std::size_t kMoveWidth = 10;
constexpr int kSlots = 2 * kPanelScoreRows;

std::string SlotText(const TGameRecord& game, int index) {
  const std::string mark = game.Move(index).Marked ? "\x07" : " ";
  return FitText(mark + game.MoveText(index), kMoveWidth);
}

// " 12 ": right-aligned in three with a blank on either side; longer numbers keep their digits.
std::string NumberText(int number) { return FitText(Justify(">" + IntText(number) + " ", kNumberWidth), kNumberWidth); }

}  // namespace

std::array<std::string, kPanelScoreRows> PanelScoreRows(const TGameRecord& game) {
  std::array<std::string, kSlots> slots;
  slots.fill(std::string(kMoveWidth, ' '));
  std::array<std::string, kPanelScoreRows> numbers;
  numbers.fill(std::string(kNumberWidth, ' '));

  const int ply = std::min<int>(game.CurrentPly(), game.Count());
  if (ply >= 1) {
    // A position after a White move has Black to move (or Black mated or stalemated).
    const bool whiteMoved = IsBlackSideState(game.Move(ply - 1).Position.State());
    for (int slot = whiteMoved ? kSlots - 1 : kSlots, p = ply; slot >= 1 && p >= 1; --slot, --p)
      slots[static_cast<std::size_t>(slot - 1)] = SlotText(game, p - 1);

    const bool startsWithWhite = IsBlackSideState(game.Move(0).Position.State());
    int number = startsWithWhite ? (ply - 1) / 2 + 1 : ply / 2 + 1;
    for (int row = kPanelScoreRows - 1; row >= 0 && number > 0; --row, --number)
      numbers[static_cast<std::size_t>(row)] = NumberText(number);
  }

  std::array<std::string, kPanelScoreRows> rows;
  for (std::size_t k = 0; k < rows.size(); ++k) rows[k] = numbers[k] + slots[2 * k] + slots[2 * k + 1];
  return rows;
}
