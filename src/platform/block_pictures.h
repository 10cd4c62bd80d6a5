// Pictures that a screen which draws images may show over blocks of picture cells (the board's
// squares, 5 x 2 cells each) instead of their characters. The cells keep their characters: the
// images only lie over them where the cells show what a picture stands for.
#pragma once

#include <span>

#include "platform/sixel_image.h"
#include "platform/terminal.h"

namespace platform {

inline constexpr int kBlockColumns = 5;
inline constexpr int kBlockRows = 2;
inline constexpr int kBlockCells = kBlockColumns * kBlockRows;

// Palette indexes of a drawn picture; the screen gives each the colour of the block's attribute.
enum : std::uint8_t { kPictureSquare, kPictureBody, kPictureLine, kPictureOutline, kPictureColours };

// Smooth edges: shades between the colours that meet at a piece's edges, in steps of a fifth of the
// second colour (1 to 4), after the four colours. The palette stays within the 16 colours that
// every sixel terminal holds.
inline constexpr int kPictureBlendSteps = 4;
struct TPictureBlend {
  std::uint8_t from;
  std::uint8_t to;
};
inline constexpr TPictureBlend kPictureBlends[] = {
    {kPictureSquare, kPictureOutline}, {kPictureOutline, kPictureBody}, {kPictureBody, kPictureLine}};
inline constexpr int kPicturePaletteSize = kPictureColours + 3 * kPictureBlendSteps;
// The palette index of blend `blend` at `step` fifths (1 to 4) of its second colour.
inline constexpr std::uint8_t PictureBlendIndex(int blend, int step) {
  return static_cast<std::uint8_t>(kPictureColours + blend * kPictureBlendSteps + step - 1);
}

class TBlockPictures {
 public:
  virtual ~TBlockPictures() = default;
  // The picture that the block's cells (upper row, then lower row) stand for, or -1.
  virtual int PictureOf(std::span<const TCell, kBlockCells> block) const = 0;
  // The picture at width x height pixels, its pixels palette indexes (no palette).
  virtual TIndexedImage Draw(int picture, int width, int height) const = 0;
};

}  // namespace platform
