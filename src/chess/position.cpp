/*
 * Converts between square names and cell numbers, builds the fixed positions and moves squares
 * about on the grid. The arithmetic rests on one layout: a cell is ten times the rank plus the
 * file plus one, so the a-file is column 2 and columns 1 and 10 are frame. The fixed positions are
 * built on first use and shared by const reference, so a caller that wants to change one needs its
 * own copy.
 */
#include "chess/position.h"

#include <utility>

#include "util/text.h"

// For "e4", 'E' (0x45) less 0x3F is 6, plus 10 * 4 gives 46. The failure value 0 cannot be
// mistaken for a square, as cell 0 holds the length.
std::uint8_t SquareOf(std::string_view text) {
  if (text.size() != 2) return 0;
  const char file = UpCaseChar(text[0]);
  const char rank = text[1];
  if (file < 'A' || file > 'H' || rank < '1' || rank > '8') return 0;
  return static_cast<std::uint8_t>((file - 0x3F) + 10 * (rank - 0x30));
}

std::string SquareName(std::uint8_t square) {
  if (!IsBoardSquare(square)) return {};
  return {static_cast<char>(square % 10 + 0x5F), static_cast<char>(square / 10 + 0x30)};
}

char PieceLetter(std::uint8_t code) {
  static constexpr char kLetters[] = "\0PPPPNNBBRRRRQQKKKK";
  return IsPiece(code) ? kLetters[code] : '\0';
}

namespace {

TPosition FramedBoard(std::uint8_t state) {
  TPosition pos;
  pos.cell[0] = kPositionLength;
  for (int row = 1; row <= 8; ++row) {
    pos.cell[static_cast<std::size_t>(10 * row + 1)] = fcLeftEdge;
    pos.cell[static_cast<std::size_t>(10 * row + 10)] = fcRightEdge;
  }
  for (int column = 2; column <= 9; ++column) {
    pos.cell[static_cast<std::size_t>(column)] = fcBottomEdge;
    pos.cell[static_cast<std::size_t>(90 + column)] = fcTopEdge;
  }
  pos.cell[1] = fcBottomLeft;
  pos.cell[10] = fcBottomRight;
  pos.cell[91] = fcTopLeft;
  pos.cell[100] = fcTopRight;
  pos.SetState(state);
  return pos;
}

TPosition MakeStartPosition() {
  TPosition pos = FramedBoard(stWhiteToMove);
  // Rooks and kings start with their unmoved codes (10 and 16, 12 and 18), which carry the
  // castling rights.
  static constexpr std::uint8_t kWhiteRank[8] = {10, 5, 7, 13, 16, 7, 5, 10};
  static constexpr std::uint8_t kBlackRank[8] = {12, 6, 8, 14, 18, 8, 6, 12};
  for (std::size_t file = 0; file < 8; ++file) {
    pos.cell[12 + file] = kWhiteRank[file];
    pos.cell[22 + file] = pcWhitePawn;
    pos.cell[72 + file] = pcBlackPawn;
    pos.cell[82 + file] = kBlackRank[file];
  }
  return pos;
}

TPosition MakeBlankPosition() {
  TPosition pos;
  pos.cell[0] = kPositionLength;
  for (std::size_t cell = 1; cell <= 100; ++cell) {
    const std::size_t column = (cell - 1) % 10 + 1;
    pos.cell[cell] = (column == 1 || column == 10) ? fcBlankSide : fcBlankCell;
  }
  pos.SetState(stNoSide);
  return pos;
}

}  // namespace

const TPosition& StartPosition() {
  static const TPosition kPosition = MakeStartPosition();
  return kPosition;
}

const TPosition& EmptyBoard() {
  static const TPosition kPosition = FramedBoard(stNoSide);
  return kPosition;
}

const TPosition& BlankPosition() {
  static const TPosition kPosition = MakeBlankPosition();
  return kPosition;
}

TPosition RotatePosition(const TPosition& pos) {
  TPosition turned = pos;
  // Stops at h4: each swap also fills the partner in ranks 5 to 8 (12 with 89), so going on would
  // undo the turn.
  for (std::size_t i = 12; i <= 49; ++i) {
    if (IsBoardSquare(static_cast<std::uint8_t>(i))) std::swap(turned.cell[i], turned.cell[101 - i]);
  }
  return turned;
}

std::uint8_t WrappedStep(std::uint8_t square, int step) {
  constexpr int kRanks = 8 * kRankStep;
  constexpr int kFiles = 8 * kFileStep;
  int t = square + step;
  // The limits leave one cell for a sideways step off a corner, which the file tests below bring
  // back. From h8 a step of 11 gives 100, then 20 here, then 12, which is a1.
  if (t > SquareNumber(8, 8) + kFileStep) t -= kRanks;
  if (t < SquareNumber(1, 1) - kFileStep) t += kRanks;
  if (SquareFile(static_cast<std::uint8_t>(t)) == 0) t += kFiles;
  if (SquareFile(static_cast<std::uint8_t>(t)) == -1) t -= kFiles;
  return IsBoardSquareNumber(t) ? static_cast<std::uint8_t>(t) : 0;
}
