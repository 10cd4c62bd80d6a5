// Which piece image each cell of a position prints as.
#include <array>

#include "print/diagram.h"

namespace {

// The light-square image of each piece code 0 to 18; the dark-square image is the next one.
constexpr std::array<int, 19> kPieceImage = {0, 2, 2, 4, 4, 6, 8, 10, 12, 14, 14, 16, 16, 18, 20, 22, 22, 24, 24};

// Turned positions keep the colours, since the test is by cell.
bool IsDarkCell(int cell) { return IsBoardSquareNumber(cell) && IsDarkSquare(static_cast<std::uint8_t>(cell)); }

int FrameImage(std::uint8_t code) {
  switch (code) {
    case fcTopLeft: return kImageFrameTopLeft;
    case fcTopRight: return kImageFrameTopRight;
    case fcBottomLeft: return kImageFrameBottomLeft;
    case fcBottomRight: return kImageFrameBottomRight;
    case fcTopEdge: return kImageFrameTop;
    case fcBottomEdge: return kImageFrameBottom;
    case fcLeftEdge: return kImageFrameLeft;
    case fcRightEdge: return kImageFrameRight;
    default: return kImageEmptyLight;
  }
}

}  // namespace

int ImageIndexOf(const TPosition& position, int cell) {
  if (cell < 1 || cell > kPositionLength - 1) return kImageEmptyLight;
  const std::uint8_t code = position.cell[static_cast<std::size_t>(cell)];
  if (code < kPieceImage.size()) return kPieceImage[code] + (IsDarkCell(cell) ? 1 : 0);
  return FrameImage(code);
}
