// The 34 cell images of one cell size, drawn from the piece pictures, and their file bytes.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "art/piece_art.h"

struct TCellSize {
  int width = 0;
  int height = 0;
};

// The cell of a printer: four diagrams of ten cells, and a pixel to spare, as wide as fits the
// printable width at the rounded horizontal resolution, and as high as makes it square on paper.
// Where whole pixels cannot make that cell square within 3%, the widest narrower one that is, if
// one is within nine tenths of its width.
TCellSize CellSizeFor(double areaWidth, int dpiH, int dpiV);

// One image, row by row from the top; true is a dot.
using TBitmap = std::vector<std::vector<bool>>;

// The images in file order: empty squares, the pieces white and black on light and dark, the frame.
// A kind (pawn, knight, bishop, rook, queen, king) with a picture drawn for this cell size takes
// it; any other is drawn from the vector pieces at the cell's size.
std::vector<TBitmap> DrawCellImages(const std::map<std::string, std::vector<TPicture>>& pictures, TCellSize size);

// The piece image file of the images: W, H, then each image in bands of eight rows.
std::string EncodeImageFile(const std::vector<TBitmap>& images, TCellSize size);
