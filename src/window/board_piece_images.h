// The board's pieces as images, for terminals that draw them: a square's block of cells in glyph
// pictures stands for its piece, drawn from the vector pieces at the block's own pixel size with
// smooth edges.
#pragma once

#include "platform/block_pictures.h"

class TBoardPieceImages final : public platform::TBlockPictures {
 public:
  // The kind (0 pawn ... 5 king) whose glyph pictures the block shows.
  int PictureOf(std::span<const platform::TCell, platform::kBlockCells> block) const override;
  platform::TIndexedImage Draw(int picture, int width, int height) const override;
};

// The images of the board's pieces, made once, for as long as the program runs.
const TBoardPieceImages& BoardPieceImages();
