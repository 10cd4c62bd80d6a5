#include "window/panel_score.h"

#include <algorithm>

#include "util/text.h"

namespace {

constexpr std::size_t kNumberWidth = 5;
constexpr std::size_t kMoveWidth = 10;
constexpr int kSlots = 2 * kPanelScoreRows;

constexpr char kVariationsMark = '\x1A';  // an arrow: other moves were thought of here

std::string SlotText(const TGameRecord& game, int index) {
  const std::string mark = game.Move(index).Marked ? "\x07" : " ";
  std::string text = FitText(mark + game.MoveText(index), kMoveWidth);
  if (HasVariations(game, index + 1)) text.back() = kVariationsMark;
  return text;
}

// " 12 ": right-aligned in three with a blank on either side; longer numbers keep their digits.
std::string NumberText(int number) { return FitText(Justify(">" + IntText(number) + " ", kNumberWidth), kNumberWidth); }

}  // namespace

bool HasVariations(const TGameRecord& game, int ply) {
  const TMoveNotes* notes = game.Annotations.FindPly(ply);
  return notes != nullptr && !notes->variations.empty();
}

int PanelSlotPly(const TGameRecord& game, int slot) {
  const int ply = std::min<int>(game.CurrentPly(), game.Count());
  if (ply < 1 || slot < 1 || slot > kSlots) return 0;
  // The displayed move stands in the bottom row, in the column of the side that made it: a
  // position after a White move has Black to move (or Black mated or stalemated).
  const int last = IsBlackSideState(game.Move(ply - 1).Position.State()) ? kSlots - 1 : kSlots;
  const int shown = ply - (last - slot);
  return slot <= last && shown >= 1 ? shown : 0;
}

std::array<std::string, kPanelScoreRows> PanelScoreRows(const TGameRecord& game) {
  std::array<std::string, kSlots> slots;
  slots.fill(std::string(kMoveWidth, ' '));
  std::array<std::string, kPanelScoreRows> numbers;
  numbers.fill(std::string(kNumberWidth, ' '));

  const int ply = std::min<int>(game.CurrentPly(), game.Count());
  if (ply >= 1) {
    for (int slot = 1; slot <= kSlots; ++slot)
      if (const int shown = PanelSlotPly(game, slot); shown > 0)
        slots[static_cast<std::size_t>(slot - 1)] = SlotText(game, shown - 1);

    int number = game.MoveNumber(ply);
    for (int row = kPanelScoreRows - 1; row >= 0 && number >= game.MoveNumber(1); --row, --number)
      numbers[static_cast<std::size_t>(row)] = NumberText(number);
  }

  std::array<std::string, kPanelScoreRows> rows;
  for (std::size_t k = 0; k < rows.size(); ++k) rows[k] = numbers[k] + slots[2 * k] + slots[2 * k + 1];
  return rows;
}
