#include "platform/picture_overlay.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// A block stands for picture N when its first cell is the letter 'A' + N and the rest are 'x'.
class TLetterPictures final : public TBlockPictures {
 public:
  int PictureOf(std::span<const TCell, kBlockCells> block) const override {
    for (std::size_t i = 1; i < block.size(); ++i)
      if (block[i].ch != 'x') return -1;
    return block[0].ch >= 'A' && block[0].ch <= 'Z' ? block[0].ch - 'A' : -1;
  }
  TIndexedImage Draw(int, int, int) const override { return {}; }
};

constexpr int kColumns = 12;
constexpr int kRows = 6;

class PictureOverlay : public ::testing::Test {
 protected:
  PictureOverlay() : cells_(kColumns * kRows) { PutBlock(2, 1, 'B', 0x2F); }

  TCell& At(int x, int y) { return cells_[static_cast<std::size_t>(y * kColumns + x)]; }
  void PutBlock(int x, int y, char first, std::uint8_t attr) {
    for (int i = 0; i < kBlockCells; ++i)
      At(x + i % kBlockColumns, y + i / kBlockColumns) = {static_cast<std::uint8_t>(i == 0 ? first : 'x'), attr, true};
  }
  TOverlayChange Change() {
    auto change = overlay_.Update(pictures_, before_, cells_, kColumns);
    before_ = cells_;
    return change;
  }
  std::vector<TBlockImage> Update() { return Change().drawn; }

  TLetterPictures pictures_;
  TPictureOverlay overlay_;
  std::vector<TCell> before_, cells_;
};

using TDrawn = std::vector<TBlockImage>;

TEST_F(PictureOverlay, DrawsABlockOnceUntilItsRowsChangeOrTheScreenIsCleared) {
  EXPECT_EQ(Update(), (TDrawn{{2, 1, 1, 0x2F}}));
  EXPECT_EQ(Update(), TDrawn{});
  At(11, 5).ch = 'z';  // another row
  EXPECT_EQ(Update(), TDrawn{});
  At(11, 2).ch = 'z';  // the block's lower row, outside the block
  EXPECT_EQ(Update(), (TDrawn{{2, 1, 1, 0x2F}}));
  overlay_.Forget();
  EXPECT_EQ(Update(), (TDrawn{{2, 1, 1, 0x2F}}));
}

TEST_F(PictureOverlay, ACoveredBlockIsLeftToTheTextAndDrawnAgainWhenShown) {
  Update();
  const TCell picture = At(4, 2);
  At(4, 2) = {'#', 0x70, false};  // a menu over one cell
  EXPECT_EQ(Update(), TDrawn{});
  At(4, 2) = picture;
  EXPECT_EQ(Update(), (TDrawn{{2, 1, 1, 0x2F}}));
}

TEST_F(PictureOverlay, TakesTheBlocksColoursAndNeedsThemAllAlike) {
  Update();
  PutBlock(2, 1, 'B', 0x3F);  // under the cursor
  EXPECT_EQ(Update(), (TDrawn{{2, 1, 1, 0x3F}}));
  At(6, 2).attr = 0x08;  // a shadow over one cell
  EXPECT_EQ(Update(), TDrawn{});
}

TEST_F(PictureOverlay, FindsOnlyWholeBlocksAndNoneOnTheLastRow) {
  PutBlock(7, 1, 'C', 0x70);  // beside the first, another picture
  PutBlock(0, 4, 'D', 0x70);  // its lower row on the last row of the grid
  At(3, 3) = {'x', 0x70, true};
  EXPECT_EQ(Update(), (TDrawn{{2, 1, 1, 0x2F}, {7, 1, 2, 0x70}}));
}

TEST_F(PictureOverlay, TellsWhichDrawnBlocksAreGoneOrChanged) {
  PutBlock(7, 1, 'C', 0x70);
  Update();
  At(8, 1).picture = false;   // covered
  PutBlock(2, 1, 'B', 0x3F);  // under the cursor
  const TOverlayChange change = Change();
  EXPECT_EQ(change.drawn, (TDrawn{{2, 1, 1, 0x3F}}));
  EXPECT_EQ(change.removed, (TDrawn{{2, 1, 1, 0x2F}, {7, 1, 2, 0x70}}));
  EXPECT_EQ(Change().removed, TDrawn{});
}

}  // namespace
}  // namespace platform
