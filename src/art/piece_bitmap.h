// A piece picture drawn at any pixel size, for screens that show images.
#pragma once

#include <cstdint>
#include <vector>

#include "art/piece_art.h"

// What a pixel of a drawn piece is; the screen gives each its colour.
enum class TPiecePixel : std::uint8_t { Square, Body, Line, Outline };

struct TPieceBitmap {
  int width = 0;
  int height = 0;
  std::vector<TPiecePixel> pixels;  // row by row from the top
  TPiecePixel At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// The 32 x 32 picture scaled into the largest square that fits width x height, centred, the rest
// square. A pixel is a line where its part of the picture holds one (so that thin lines survive
// shrinking), else body where at least half of that part is; body pixels next to the square
// become its outline.
TPieceBitmap DrawPieceBitmap(const TPicture& picture, int width, int height);
