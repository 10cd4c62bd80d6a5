#include "window/board_squares.h"

#include <array>

namespace {

constexpr int kSquares = 64;

std::uint8_t Turned(std::uint8_t s, bool inverted) { return inverted ? TurnedSquare(s) : s; }

// The first square holding `code`, or 0.
std::uint8_t FirstSquareOf(const TPosition& pos, std::uint8_t code) {
  for (int index = 0; index < kSquares; ++index) {
    const std::uint8_t s = SquareFromIndex(index);
    if (pos.cell[s] == code) return s;
  }
  return 0;
}

// The rank shown in view row `row` (two rows a rank, rank 8 in rows 2 and 3).
int RankOnRow(int row) { return 9 - row / 2; }

}  // namespace

std::uint8_t SquareOnRow(int row, int file, bool inverted) {
  return Turned(static_cast<std::uint8_t>(SquareNumber(file, RankOnRow(row))), inverted);
}

std::uint8_t SquareAt(int x, int y, bool inverted) {
  if (x < 0 || y < 0) return 0;
  const int s = SquareNumber((x + 1) / 5, RankOnRow(y));
  return IsBoardSquareNumber(s) ? Turned(static_cast<std::uint8_t>(s), inverted) : 0;
}

namespace {

// Square attributes, indexed by: dark square (2) + under the cursor (1), for White pieces and for
// the rest. Black pieces are black: the thin dots of a terminal's Braille cells need the contrast
// that dark grey, made for solid glyphs, lacks (black on grey 9:1, on green 6.8:1, on cyan 7.3:1
// against 3.2:1, 2.4:1 and 2.6:1 in dark grey). Picture cells show their pictures whatever the
// intensity bit.
constexpr std::array<std::uint8_t, 4> kWhitePiece = {0x7F, 0x3F, 0x2F, 0x3F};
constexpr std::array<std::uint8_t, 4> kOther = {0x70, 0x30, 0x20, 0x30};
constexpr std::uint8_t kBlink = 0x80;
// The squares of the last move, on brown: a White piece bright white (5:1), a Black piece black
// (4:1).
constexpr std::uint8_t kLastMoveWhitePiece = 0x6F;
constexpr std::uint8_t kLastMoveOther = 0x60;

}  // namespace

std::uint8_t SquareColor(const TPosition& pos, std::uint8_t square, const TSquareMarks& marks) {
  const bool dark = IsDarkSquare(square);
  // The picked square takes the cursor's colour as well as the blink, for terminals that do not
  // blink.
  const bool cursor = square == marks.cursor || square == marks.picked;
  const int index = (dark ? 2 : 0) + (cursor ? 1 : 0);
  const std::uint8_t piece = square < pos.cell.size() ? pos.cell[square] : pcEmpty;
  const bool white = IsWhitePiece(piece);
  std::uint8_t attr = white ? kWhitePiece[static_cast<std::size_t>(index)] : kOther[static_cast<std::size_t>(index)];
  if (!cursor && square != 0 && (square == marks.lastFrom || square == marks.lastTo))
    attr = white ? kLastMoveWhitePiece : kLastMoveOther;
  if (square == marks.picked) attr |= kBlink;
  return attr;
}

std::uint8_t SquareBlinkColor(const TPosition& pos, std::uint8_t square, const TSquareMarks& marks) {
  if (square == 0 || square != marks.picked) return 0;
  return SquareColor(pos, square, {0, 0, marks.lastFrom, marks.lastTo});
}

std::uint8_t FirstKingSquare(const TPosition& pos) {
  const bool black = pos.State() == stBlackToMove;
  if (const std::uint8_t moved = FirstSquareOf(pos, black ? pcBlackKing : pcWhiteKing)) return moved;
  return FirstSquareOf(pos, black ? pcBlackKingUnmoved : pcWhiteKingUnmoved);
}

std::uint8_t MoveCursor(const TPosition& pos, std::uint8_t cursor, int step, bool inverted) {
  const std::uint8_t t = WrappedStep(cursor, inverted ? -step : step);
  return t != 0 ? t : FirstKingSquare(pos);
}
