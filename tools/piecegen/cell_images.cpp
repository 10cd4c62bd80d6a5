#include "cell_images.h"

#include <algorithm>
#include <cmath>

#include "art/piece_raster.h"

namespace {

constexpr int kCellsInRow = 40;  // four diagrams of ten cells
constexpr int kSmallestCellWithLines = 18;
constexpr double kSquareTolerance = 0.03;  // height against width on paper

TBitmap Blank(TCellSize size) {
  return TBitmap(static_cast<std::size_t>(size.height), std::vector<bool>(static_cast<std::size_t>(size.width)));
}

bool At(const TBitmap& b, int x, int y) {
  if (y < 0 || y >= static_cast<int>(b.size()) || x < 0 || x >= static_cast<int>(b[0].size())) return false;
  return b[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
}

// True when some pixel within `reach` steps up, down or across of (x, y), the cell's outside
// included, is not set: the outline so found is `reach` dots thick, and one dot steps diagonally.
bool NearEdge(const TBitmap& mask, int x, int y, int reach) {
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      if (std::abs(dx) + std::abs(dy) <= reach && !At(mask, x + dx, y + dy)) return true;
    }
  }
  return false;
}

// A dot with no other next to it, away from the cell's edge (where its line goes on in the next
// cell).
bool Lone(const TBitmap& b, int x, int y) {
  const int w = static_cast<int>(b[0].size());
  const int h = static_cast<int>(b.size());
  if (!At(b, x, y) || x == 0 || y == 0 || x == w - 1 || y == h - 1) return false;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if ((dx != 0 || dy != 0) && At(b, x + dx, y + dy)) return false;
    }
  }
  return true;
}

// True when some set pixel is within `reach` of (x, y).
bool NearSet(const TBitmap& mask, int x, int y, int reach) {
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      if (At(mask, x + dx, y + dy)) return true;
    }
  }
  return false;
}

// Strokes grow with the cell, so that pieces look alike at every resolution.
int StrokeOf(TCellSize size) { return std::max(1, static_cast<int>(std::lround(size.width / 24.0))); }

// Dark squares: diagonal hatching, lines a fifth of the cell apart.
bool Hatched(TCellSize size, int x, int y) {
  const int spacing = std::max(3, static_cast<int>(std::lround(size.width / 5.0)));
  const int thickness = std::max(1, spacing / 4);
  return (x + size.height - 1 - y) % spacing < thickness;
}

TBitmap Square(TCellSize size, bool dark) {
  TBitmap b = Blank(size);
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x)
      b[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = dark && Hatched(size, x, y);
  }
  return b;
}

// A piece from its picture of the cell's size. In a small cell a White piece is its outline alone,
// for its inner lines would leave no paper inside it.
TBitmap Piece(const TPicture& art, TCellSize size, bool white, bool dark) {
  const bool withLines = !white || std::min(size.width, size.height) >= kSmallestCellWithLines;
  TBitmap body = Blank(size);
  TBitmap lines = Blank(size);
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) {
      const TArt pixel = art.rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
      body[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = pixel != TArt::Empty;
      lines[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = withLines && pixel == TArt::Line;
    }
  }
  const int stroke = StrokeOf(size);
  const TBitmap square = Square(size, dark);
  TBitmap image = square;
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) {
      const bool inside = At(body, x, y);
      const bool outline = inside && NearEdge(body, x, y, stroke);
      const bool line = inside && At(lines, x, y) && !outline;
      bool dot;
      if (inside) {
        dot = white ? (outline || line) : !line;
      } else {
        dot = At(square, x, y) && !NearSet(body, x, y, stroke);  // paper around the piece
      }
      image[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = dot;
    }
  }
  // What the paper round the piece leaves of a hatching line as a single dot goes too.
  TBitmap cleaned = image;
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) {
      if (!At(body, x, y) && Lone(image, x, y) && !Lone(square, x, y))
        cleaned[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = false;
    }
  }
  return cleaned;
}

// Frame cells: a bar of ink along the side that touches the board.
enum TSide : unsigned { kTop = 1, kBottom = 2, kLeft = 4, kRight = 8 };

// The bars are as thick on paper across as down: a cell is square on paper, so its rows stand to
// its columns as the dots do, and the bar's rows and columns are counted in that proportion.
struct TBarSize {
  int columns = 0;
  int rows = 0;
};

TBarSize FrameBarOf(TCellSize size) {
  const int thickness = std::max(2, static_cast<int>(std::lround(size.width / 8.0)));
  const int rows = std::max(1,
                            static_cast<int>(std::lround(static_cast<double>(thickness) * size.height / size.width)));
  const int columns = std::max(1, static_cast<int>(std::lround(static_cast<double>(rows) * size.width / size.height)));
  return {columns, rows};
}

TBitmap Frame(TCellSize size, unsigned boardSides) {
  const TBarSize bar = FrameBarOf(size);
  TBitmap b = Blank(size);
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) {
      const bool nearTop = y < bar.rows;
      const bool nearBottom = y >= size.height - bar.rows;
      const bool nearLeft = x < bar.columns;
      const bool nearRight = x >= size.width - bar.columns;
      bool dot;
      if ((boardSides & (kTop | kBottom)) != 0 && (boardSides & (kLeft | kRight)) != 0) {
        // A corner: the square where the two bars meet.
        dot = ((boardSides & kTop) != 0 ? nearTop : nearBottom) && ((boardSides & kLeft) != 0 ? nearLeft : nearRight);
      } else {
        dot = ((boardSides & kTop) != 0 && nearTop) || ((boardSides & kBottom) != 0 && nearBottom) ||
              ((boardSides & kLeft) != 0 && nearLeft) || ((boardSides & kRight) != 0 && nearRight);
      }
      b[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = dot;
    }
  }
  return b;
}

// The vector piece as a picture of the cell's size: its body and outline as the piece, its
// detail lines as lines.
TPicture VectorPicture(TFigure figure, TCellSize size) {
  const TSmoothPiece piece = DrawSmoothPiece(figure, size.width, size.height);
  TPicture picture{size.width, size.height, {}};
  for (int y = 0; y < size.height; ++y) {
    auto& row = picture.rows.emplace_back();
    for (int x = 0; x < size.width; ++x) {
      const TSmoothPixel& pixel = piece.At(x, y);
      const auto share = [&](TPiecePixel part) {
        return (pixel.most == part ? pixel.mostShare : 0) + (pixel.next == part ? pixel.nextShare : 0);
      };
      row.push_back(share(TPiecePixel::Line) >= 0.3     ? TArt::Line
                    : share(TPiecePixel::Square) <= 0.5 ? TArt::Body
                                                        : TArt::Empty);
    }
  }
  return picture;
}

// The kind's picture drawn by hand for the cell, or else the vector piece at the cell's size.
TPicture PictureFor(const std::map<std::string, std::vector<TPicture>>& pictures, std::size_t kind, TCellSize size) {
  const char* const names[] = {"pawn", "knight", "bishop", "rook", "queen", "king"};
  const auto found = pictures.find(names[kind]);
  if (found != pictures.end()) {
    for (const TPicture& art : found->second)
      if (art.width == size.width && art.height == size.height) return art;
  }
  return VectorPicture(kFigures[kind], size);
}

}  // namespace

TCellSize CellSizeFor(double areaWidth, int dpiH, int dpiV) {
  const long across = std::lround(areaWidth * dpiH);
  const int widest = static_cast<int>(std::clamp((across - 1) / kCellsInRow, 1L, 255L));
  const auto heightFor = [&](int width) {
    if (dpiH <= 0) return width;
    return static_cast<int>(std::clamp(std::lround(static_cast<double>(width) * dpiV / dpiH), 1L, 255L));
  };
  const auto squareEnough = [&](int width) {
    return dpiH <= 0 || dpiV <= 0 ||
           std::abs(static_cast<double>(heightFor(width)) * dpiH / (static_cast<double>(width) * dpiV) - 1) <=
               kSquareTolerance;
  };
  // Narrower cells, down to nine tenths of the widest, so that four diagrams still fill the width.
  int width = widest;
  while (width > widest * 9 / 10 && !squareEnough(width)) --width;
  if (!squareEnough(width)) width = widest;
  return TCellSize{width, heightFor(width)};
}

std::vector<TBitmap> DrawCellImages(const std::map<std::string, std::vector<TPicture>>& pictures, TCellSize size) {
  std::vector<TBitmap> images;
  images.push_back(Square(size, false));
  images.push_back(Square(size, true));
  for (std::size_t kind = 0; kind < kFigures.size(); ++kind) {
    const TPicture art = PictureFor(pictures, kind, size);
    for (const bool white : {true, false}) {
      images.push_back(Piece(art, size, white, false));
      images.push_back(Piece(art, size, white, true));
    }
  }
  // Corners top-left, top-right, bottom-left, bottom-right; then the top, bottom, left and right
  // edges. The board lies below the top row, above the bottom row, and so on.
  images.push_back(Frame(size, kBottom | kRight));
  images.push_back(Frame(size, kBottom | kLeft));
  images.push_back(Frame(size, kTop | kRight));
  images.push_back(Frame(size, kTop | kLeft));
  images.push_back(Frame(size, kBottom));
  images.push_back(Frame(size, kTop));
  images.push_back(Frame(size, kRight));
  images.push_back(Frame(size, kLeft));
  return images;
}

std::string EncodeImageFile(const std::vector<TBitmap>& images, TCellSize size) {
  std::string bytes{static_cast<char>(size.width), static_cast<char>(size.height)};
  const int bands = (size.height - 1) / 8 + 1;
  for (const TBitmap& image : images) {
    for (int band = 0; band < bands; ++band) {
      for (int x = 0; x < size.width; ++x) {
        unsigned byte = 0;
        for (int r = 0; r < 8; ++r) {
          if (At(image, x, 8 * band + r)) byte |= 0x80u >> r;
        }
        bytes += static_cast<char>(byte);
      }
    }
  }
  return bytes;
}
