/*
 * Draws a small test picture with DrawPieceBitmap at its own size, at half size and in a wide
 * area, and checks single pixels for square, outline, body or line. A last test parses the
 * built-in art and looks for the scalable size of each piece kind.
 */
#include "art/piece_bitmap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/piece_art_text.h"

namespace {

// A 32 x 32 picture: a body in rows and columns 8-23 with a line across row 15.
TPicture Block() {
  // The word after "picture" is the key under which ParsePictures files the rows that follow.
  std::string text = "picture block\n";
  for (int y = 0; y < kArtSize; ++y) {
    std::string row(kArtSize, '.');
    if (y >= 8 && y < 24) row.replace(8, 16, std::string(16, y == 15 ? '+' : '#'));
    text += row + "\n";
  }
  return ParsePictures(text).at("block").front();
}

TEST(PieceBitmap, AtItsOwnSizeOutlinesTheBodyAndKeepsItsLines) {
  const TPieceBitmap bitmap = DrawPieceBitmap(Block(), 32, 32);
  EXPECT_EQ(bitmap.At(7, 10), TPiecePixel::Square);
  EXPECT_EQ(bitmap.At(8, 10), TPiecePixel::Outline);
  EXPECT_EQ(bitmap.At(9, 10), TPiecePixel::Body);
  EXPECT_EQ(bitmap.At(12, 15), TPiecePixel::Line);
  // At the body's edge the outline wins over the line: column 23 is the last body cell of row 15.
  EXPECT_EQ(bitmap.At(12, 23), TPiecePixel::Outline);
}

TEST(PieceBitmap, ShrinkingKeepsThinLinesAndAWideAreaCentresThePiece) {
  // Picture rows 14 and 15 both fall into pixel row 7, and the line prevails over the body there.
  const TPieceBitmap half = DrawPieceBitmap(Block(), 16, 16);
  EXPECT_EQ(half.At(6, 7), TPiecePixel::Line);  // picture row 15 falls into pixel row 7
  EXPECT_EQ(half.At(6, 6), TPiecePixel::Body);

  const TPieceBitmap wide = DrawPieceBitmap(Block(), 40, 20);
  ASSERT_EQ(wide.pixels.size(), 40u * 20u);
  // The piece takes a 20 by 20 square, which leaves (40 - 20) / 2 = 10 empty columns on each side.
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 10; ++x) {
      EXPECT_EQ(wide.At(x, y), TPiecePixel::Square);
      EXPECT_EQ(wide.At(39 - x, y), TPiecePixel::Square);
    }
  }
  EXPECT_EQ(wide.At(20, 10), TPiecePixel::Body);
}

TEST(PieceArtText, HoldsEveryKindAtTheScalableSize) {
  const auto pictures = ParsePictures(kPieceArtText);
  for (const char* kind : {"pawn", "knight", "bishop", "rook", "queen", "king"}) {
    const auto& drawn = pictures.at(kind);
    // A kind may come in several sizes; one of them has to be the scalable one.
    EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(),
                            [](const TPicture& p) { return p.width == kArtSize && p.height == kArtSize; }))
        << kind;
  }
}

}  // namespace
