/*
 * Finds the blocks of picture cells in the new grid and compares them with those found by the
 * previous call. The differences become the images to draw and to take away. The blocks found are
 * kept for the next call, so calls must follow the order of the screen's updates.
 */
#include "platform/picture_overlay.h"

#include <array>

namespace platform {

TOverlayChange TPictureOverlay::Update(const TBlockPictures& pictures, const std::vector<TCell>& before,
                                       const std::vector<TCell>& cells, int columns) {
  TOverlayChange change;
  std::map<std::size_t, TBlockImage> shown;
  const int rows = columns > 0 ? static_cast<int>(cells.size()) / columns : 0;
  // Grids of different sizes cannot be compared cell by cell, so every row then counts as changed.
  std::vector<bool> rowChanged(static_cast<std::size_t>(rows), before.size() != cells.size());
  for (std::size_t i = 0; i < cells.size() && before.size() == cells.size(); ++i)
    if (!(before[i] == cells[i])) rowChanged[i / static_cast<std::size_t>(columns)] = true;
  std::array<TCell, kBlockCells> block;
  for (int y = 0; y + kBlockRows < rows; ++y) {
    for (int x = 0; x + kBlockColumns <= columns; ++x) {
      const std::size_t top = static_cast<std::size_t>(y * columns + x);
      if (!cells[top].picture) continue;
      const bool changed = rowChanged[static_cast<std::size_t>(y)] || rowChanged[static_cast<std::size_t>(y + 1)];
      bool sameAttr = true;
      for (int i = 0; i < kBlockCells; ++i) {
        const std::size_t at = top + static_cast<std::size_t>((i / kBlockColumns) * columns + i % kBlockColumns);
        block[static_cast<std::size_t>(i)] = cells[at];
        sameAttr = sameAttr && cells[at].picture && cells[at].attr == cells[top].attr;
      }
      if (!sameAttr) continue;
      const int picture = pictures.PictureOf(block);
      if (picture < 0) continue;
      const TBlockImage image{x, y, picture, cells[top].attr};
      shown[top] = image;
      const auto was = shown_.find(top);
      // A change anywhere on the two rows is enough: at 80 columns, a change in cell 85 marks row
      // 1 and redraws blocks starting on row 0 or 1.
      if (changed || was == shown_.end() || !(was->second == image)) change.drawn.push_back(image);
    }
  }
  for (const auto& [top, image] : shown_) {
    const auto now = shown.find(top);
    // A block redrawn only because its row changed is equal here and not listed; one with a new
    // picture is in both lists.
    if (now == shown.end() || !(now->second == image)) change.removed.push_back(image);
  }
  shown_ = std::move(shown);
  return change;
}

}  // namespace platform
