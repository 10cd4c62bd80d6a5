/*
 * Scales a text-art picture to a requested cell in two passes: the first samples a block of source
 * pixels for each target pixel, the second turns the rim of the body into outline. The outline is
 * found after scaling, so it is one pixel wide at any size.
 */
#include "art/piece_bitmap.h"

#include <algorithm>

namespace {

// The picture's pixels [from, to) along one side for pixel `i` of `side` pixels: at least one.
std::pair<int, int> SourceSpan(int i, int side, int source) {
  // Shrinking 32 to 11, pixel 0 covers [0, 2) and pixel 10 covers [29, 32). Enlarging 32 to 64,
  // pixel 0 would get the empty span [0, 0), so its end is raised to 1.
  const int from = i * source / side;
  return {from, std::max(from + 1, (i + 1) * source / side)};
}

TPiecePixel Sample(const TPicture& picture, std::pair<int, int> xs, std::pair<int, int> ys) {
  int body = 0, total = 0;
  for (int y = ys.first; y < ys.second; ++y) {
    for (int x = xs.first; x < xs.second; ++x) {
      const TArt art = picture.rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
      if (art == TArt::Line) return TPiecePixel::Line;
      body += art == TArt::Body ? 1 : 0;
      ++total;
    }
  }
  return 2 * body >= total ? TPiecePixel::Body : TPiecePixel::Square;
}

}  // namespace

TPieceBitmap DrawPieceBitmap(const TPicture& picture, int width, int height) {
  TPieceBitmap bitmap{width, height, std::vector<TPiecePixel>(static_cast<std::size_t>(width * height))};
  const int side = std::min(width, height);
  // A 20 x 13 cell gets a 13 x 13 picture with 3 columns free on the left and 4 on the right.
  const int left = (width - side) / 2, top = (height - side) / 2;
  auto at = [&](int x, int y) -> TPiecePixel& { return bitmap.pixels[static_cast<std::size_t>(y * width + x)]; };
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x)
      at(left + x, top + y) = Sample(picture, SourceSpan(x, side, picture.width), SourceSpan(y, side, picture.height));
  }
  // Outside the bitmap counts as square, so a body touching the edge is outlined there too.
  const auto isSquare = [&](int x, int y) {
    return x < 0 || y < 0 || x >= width || y >= height || bitmap.At(x, y) == TPiecePixel::Square;
  };
  std::vector<TPiecePixel> outlined = bitmap.pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (bitmap.At(x, y) != TPiecePixel::Body) continue;
      if (isSquare(x - 1, y) || isSquare(x + 1, y) || isSquare(x, y - 1) || isSquare(x, y + 1))
        outlined[static_cast<std::size_t>(y * width + x)] = TPiecePixel::Outline;
    }
  }
  bitmap.pixels = std::move(outlined);
  return bitmap;
}
