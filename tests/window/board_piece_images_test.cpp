/*
 * Checks how a square's screen cells are matched to a piece picture, and how that picture is drawn
 * at a pixel size. The cells are built from the same PieceText rows that the board's pieces come
 * from, so a changed glyph code that the matcher does not know shows up here. PictureOf gives a
 * number from 0 to 5, or -1 for no match, and Draw takes such a number.
 */
#include "window/board_piece_images.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "chess/position.h"
#include "window/display_mode.h"
#include "window/piece_text.h"

namespace {

std::array<platform::TCell, platform::kBlockCells> SquareCells(std::uint8_t piece, std::uint8_t mode) {
  std::array<platform::TCell, platform::kBlockCells> cells;
  for (int half = 0; half < 2; ++half) {
    // Upper row first, then the lower: with five columns, column 2 of half 1 lands in cell 7.
    const std::string_view text = PieceText(piece, half, mode);
    for (int i = 0; i < platform::kBlockColumns; ++i)
      cells[static_cast<std::size_t>(half * platform::kBlockColumns + i)] = {
          static_cast<std::uint8_t>(text[static_cast<std::size_t>(i)]), 0x7F, true};
  }
  return cells;
}

TEST(BoardPieceImages, KnowsEachKindOnlyInGlyphPictures) {
  const TBoardPieceImages& images = BoardPieceImages();
  const std::uint8_t kinds[] = {pcWhitePawn, pcWhiteKnight, pcWhiteBishop, pcWhiteRook, pcWhiteQueen, pcWhiteKing};
  // The index in kinds is the picture number expected, so the order of that list matters.
  for (int kind = 0; kind < 6; ++kind) {
    const std::uint8_t piece = kinds[kind];
    EXPECT_EQ(images.PictureOf(SquareCells(piece, kGlyphPictures)), kind) << int(piece);
    // The next piece code is the same kind and must share its picture.
    EXPECT_EQ(images.PictureOf(SquareCells(static_cast<std::uint8_t>(piece + 1), kGlyphPictures)), kind) << int(piece);
    EXPECT_EQ(images.PictureOf(SquareCells(piece, kLinePictures)), -1) << int(piece);
    EXPECT_EQ(images.PictureOf(SquareCells(piece, kLineLetters)), -1) << int(piece);
  }
  EXPECT_EQ(images.PictureOf(SquareCells(pcEmpty, kGlyphPictures)), -1);
}

// The king at a block's pixel size: the four colours, and shades between them at its edges.
TEST(BoardPieceImages, DrawsASmoothPictureOfTheSizeAsked) {
  const platform::TIndexedImage image = BoardPieceImages().Draw(5, 50, 40);
  ASSERT_EQ(image.width, 50);
  ASSERT_EQ(image.height, 40);
  // An ASSERT, since the last pixel is read by index below.
  ASSERT_EQ(image.pixels.size(), 50u * 40u);
  for (const std::uint8_t colour :
       {platform::kPictureSquare, platform::kPictureBody, platform::kPictureLine, platform::kPictureOutline})
    EXPECT_NE(std::count(image.pixels.begin(), image.pixels.end(), colour), 0) << int(colour);
  EXPECT_TRUE(std::all_of(image.pixels.begin(), image.pixels.end(),
                          [](std::uint8_t p) { return p < platform::kPicturePaletteSize; }));
  // Indices from kPictureColours up are the blended shades.
  const auto shaded = std::count_if(image.pixels.begin(), image.pixels.end(),
                                    [](std::uint8_t p) { return p >= platform::kPictureColours; });
  EXPECT_GE(shaded, 40) << "the edges are smooth";
  // The square round the piece is plain: the corners and the middle of the top row.
  EXPECT_EQ(image.pixels[0], platform::kPictureSquare);
  EXPECT_EQ(image.pixels[50 * 40 - 1], platform::kPictureSquare);
}

}  // namespace
