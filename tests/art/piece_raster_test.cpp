// Vector pieces drawn at a pixel size: the piece in the largest centred square, its body outlined,
// its detail lines drawn, the edges shared between parts in proportion to what covers them.
#include "art/piece_raster.h"

#include <gtest/gtest.h>

#include <map>

namespace {

std::map<TPiecePixel, int> Counts(const TSmoothPiece& piece) {
  std::map<TPiecePixel, int> counts;
  for (const TSmoothPixel& pixel : piece.pixels) ++counts[pixel.most];
  return counts;
}

TEST(PieceRaster, EveryPieceHasItsPartsInTheMiddleSquare) {
  for (const TFigure figure : kFigures) {
    SCOPED_TRACE(static_cast<int>(figure));
    const TSmoothPiece piece = DrawSmoothPiece(figure, 60, 40);
    ASSERT_EQ(piece.pixels.size(), 60u * 40u);
    std::map<TPiecePixel, int> counts = Counts(piece);
    EXPECT_GT(counts[TPiecePixel::Body], 100);
    EXPECT_GT(counts[TPiecePixel::Outline], 40);
    // Nothing outside the 40 x 40 square in the middle.
    for (int y = 0; y < 40; ++y) {
      for (const int x : {0, 9, 50, 59}) EXPECT_EQ(piece.At(x, y).most, TPiecePixel::Square);
    }
    // Edges are shared: some pixels are partly one part, partly another, with shares that add up.
    int shared = 0;
    for (const TSmoothPixel& pixel : piece.pixels) {
      EXPECT_LE(pixel.mostShare + pixel.nextShare, 1 + 1e-9);
      EXPECT_GE(pixel.mostShare, pixel.nextShare);
      shared += pixel.nextShare > 0 ? 1 : 0;
    }
    EXPECT_GT(shared, 40);
  }
}

TEST(PieceRaster, DetailLinesAndTheOutlineStayAtLeastAPixelWide) {
  // The king's base line and its outline at a tiny size still show.
  const std::map<TPiecePixel, int> counts = Counts(DrawSmoothPiece(TFigure::King, 16, 16));
  EXPECT_GT(counts.at(TPiecePixel::Outline), 20);
  EXPECT_GT(counts.count(TPiecePixel::Line) != 0 ? counts.at(TPiecePixel::Line) : 0, 0);
  EXPECT_TRUE(DrawSmoothPiece(TFigure::Pawn, 0, 10).pixels.empty());
}

}  // namespace
