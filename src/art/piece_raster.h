// A vector piece drawn at any pixel size with smooth edges, for screens that show images: each
// pixel says which parts of the drawing cover it and how much, so that the screen can give the
// parts its own colours and shade the edges between them.
#pragma once

#include <cstdint>
#include <vector>

#include "art/piece_shapes.h"

// What a part of a drawn piece is; the screen gives each its colour.
enum class TPiecePixel : std::uint8_t { Square, Body, Line, Outline };

// The two parts that cover most of a pixel, and how much of it each covers (0 to 1).
struct TSmoothPixel {
  TPiecePixel most = TPiecePixel::Square;
  TPiecePixel next = TPiecePixel::Square;
  double mostShare = 1;
  double nextShare = 0;
};

struct TSmoothPiece {
  int width = 0;
  int height = 0;
  std::vector<TSmoothPixel> pixels;  // row by row from the top
  const TSmoothPixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// The piece in the largest square that fits width x height, centred, the rest square: bodies as
// body with their outline, detail lines as line, each pixel sampled 4 x 4 times. Outlines and lines
// are at least a pixel wide.
TSmoothPiece DrawSmoothPiece(TFigure figure, int width, int height);
