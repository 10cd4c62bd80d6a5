/*
 * Feeds small grids to TTerminalImages and checks the escape bytes it returns for each protocol.
 * Update compares the previous grid with the new one and returns what must be sent, with the
 * pictures supplied by a stub. Sixel images are drawn straight at their cell, while Kitty keeps
 * image data in the terminal, so there placements must be removed and data sent again after
 * Release.
 */
#include "platform/terminal_images.h"

#include <gtest/gtest.h>

#include "platform/kitty_image.h"

namespace platform {
namespace {

// Every block whose first cell is 'P' stands for picture 0, drawn all square.
class TOnePicture final : public TBlockPictures {
 public:
  int PictureOf(std::span<const TCell, kBlockCells> block) const override { return block[0].ch == 'P' ? 0 : -1; }
  // The palette is left empty, so the colours have to come from the code under test, which takes
  // them from the block's attribute.
  TIndexedImage Draw(int, int width, int height) const override {
    return {width, height, {}, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height), kPictureSquare)};
  }
};

constexpr int kColumns = 10, kRows = 4;

std::vector<TCell> GridWithBlockAt(int x) {
  std::vector<TCell> grid(kColumns * kRows);
  for (int i = 0; i < kBlockCells; ++i)
    grid[static_cast<std::size_t>((i / kBlockColumns) * kColumns + x + i % kBlockColumns)] = {
        static_cast<std::uint8_t>(i == 0 ? 'P' : ' '), 0x70, true};
  return grid;
}

// The search resumes one byte after each match, so overlapping matches would count too.
std::size_t Count(const std::string& bytes, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = bytes.find(part); at != std::string::npos; at = bytes.find(part, at + 1)) ++count;
  return count;
}

TEST(TerminalImages, SixelImagesGoToTheirCellWithTheCursorKept) {
  const TOnePicture pictures;
  TTerminalImages images(TImageProtocol::Sixel, 2, 3, TColorDepth::Sixteen, false);
  EXPECT_EQ(images.Update({}, GridWithBlockAt(1), kColumns, kColumns, kRows), "");  // no pictures yet
  images.SetPictures(&pictures);
  const std::string bytes = images.Update({}, GridWithBlockAt(1), kColumns, kColumns, kRows);
  // The literals are split because a hex escape takes in all hex digits that follow, and "\x1b7"
  // would be read as one escape. The 10;6 is the block's 5 x 2 cells at 2 x 3 pixels each, and
  // column 1 becomes 2 since the terminal counts from 1.
  ASSERT_TRUE(
      bytes.starts_with("\x1b"
                        "7\x1b[1;2H\x1bP0;1q\"1;1;10;6#0;2;67;67;67"))
      << bytes;  // light grey
  EXPECT_TRUE(
      bytes.ends_with("\x1b\\\x1b"
                      "8"));
  EXPECT_EQ(images.Release(), "");
  // Smaller than the grid, the terminal has no room for the block.
  EXPECT_EQ(images.Update({}, GridWithBlockAt(1), kColumns, 5, kRows), "");
}

TEST(TerminalImages, KittySendsAnImageOncePlacesItAndTakesItAway) {
  const TOnePicture pictures;
  TTerminalImages images(TImageProtocol::Kitty, 2, 3, TColorDepth::Sixteen, false);
  images.SetPictures(&pictures);
  const auto first = GridWithBlockAt(1), moved = GridWithBlockAt(4);
  const std::string shown = images.Update({}, first, kColumns, kColumns, kRows);
  EXPECT_EQ(Count(shown, "a=t,"), 1u);
  EXPECT_NE(shown.find("\x1b[1;2H" + KittyPlace(1, 2, 5, 2)), std::string::npos);
  const std::string next = images.Update(first, moved, kColumns, kColumns, kRows);
  EXPECT_EQ(Count(next, "a=t,"), 0u);
  // The placement is numbered 2 at column 1 and 5 at column 4, so the old one is deleted by its
  // own number while the image data stays.
  EXPECT_TRUE(next.starts_with(KittyDelete(1, 2))) << next;
  EXPECT_NE(next.find(KittyPlace(1, 5, 5, 2)), std::string::npos);
  images.Forget();  // the screen was cleared
  // Both grids are the same, so only Forget can be the cause of this output.
  EXPECT_TRUE(images.Update(moved, moved, kColumns, kColumns, kRows).starts_with(kKittyDeletePlacements));
  EXPECT_EQ(images.Release(), kKittyDeleteAll);
  EXPECT_EQ(Count(images.Update({}, moved, kColumns, kColumns, kRows), "a=t,"), 1u);  // sent again
}

}  // namespace
}  // namespace platform
