// The board's pieces as images, for terminals that draw them: a square's block of cells in glyph
// pictures stands for its piece, drawn from the piece art of the printed diagrams.
#pragma once

#include <vector>

#include "art/piece_art.h"
#include "platform/block_pictures.h"

class TBoardPieceImages final : public platform::TBlockPictures {
 public:
  // Takes the 32 x 32 pictures of the built-in piece art.
  TBoardPieceImages();

  // The kind (0 pawn ... 5 king) whose glyph pictures the block shows.
  int PictureOf(std::span<const platform::TCell, platform::kBlockCells> block) const override;
  platform::TIndexedImage Draw(int picture, int width, int height) const override;

 private:
  std::vector<TPicture> kinds_;
};

// The images of the board's pieces, made once, for as long as the program runs.
const TBoardPieceImages& BoardPieceImages();
