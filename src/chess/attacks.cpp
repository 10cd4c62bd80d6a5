#include "chess/attack_search.h"
#include "chess/directions.h"
#include "chess/moves.h"

namespace chess_detail {

bool IsAttackedBy(const TPosition& pos, std::uint8_t square, bool byWhite, std::uint8_t vacated) {
  if (!IsBoardSquare(square)) return false;
  const auto codeAt = [&](std::uint8_t cell) -> std::uint8_t {
    return cell == vacated ? pcEmpty : pos.cell[cell];
  };
  // Pawns attack forwards: a White pawn from one rank below, a Black pawn from one rank above.
  const std::uint8_t pawn = byWhite ? pcWhitePawn : pcBlackPawn;
  for (const int offset : byWhite ? std::array<int, 2>{-11, -9} : std::array<int, 2>{9, 11}) {
    const std::uint8_t cell = Step(square, offset);
    if (IsBoardSquare(cell)) {
      const std::uint8_t code = codeAt(cell);
      if (code == pawn || code == pawn + 1) return true;
    }
  }
  const std::uint8_t knight = byWhite ? pcWhiteKnight : pcBlackKnight;
  for (const int offset : kKnightSteps) {
    const std::uint8_t cell = Step(square, offset);
    if (IsBoardSquare(cell) && codeAt(cell) == knight) return true;
  }
  for (const int offset : kQueenSteps) {
    const bool diagonal = IsDiagonalStep(offset);
    std::uint8_t cell = Step(square, offset);
    bool adjacent = true;
    while (IsBoardSquare(cell)) {
      const std::uint8_t code = codeAt(cell);
      if (code != pcEmpty) {
        if (IsSidePiece(code, byWhite)) {
          if (diagonal ? IsDiagonalSlider(code) : IsStraightSlider(code)) return true;
          if (adjacent && IsKingCode(code)) return true;
        }
        break;
      }
      cell = Step(cell, offset);
      adjacent = false;
    }
  }
  return false;
}

TKingCells FindKing(const TPosition& pos, bool white) {
  const std::uint8_t moved = white ? pcWhiteKing : pcBlackKing;
  TKingCells found;
  std::uint8_t firstUnmoved = 0;
  for (std::uint8_t square = 12; square <= 89; ++square) {
    if (!IsBoardSquare(square)) continue;
    const std::uint8_t code = pos.cell[square];
    if (code == moved) {
      if (found.square == 0) found.square = square;
      ++found.count;
    } else if (code == moved + 1) {
      if (firstUnmoved == 0) firstUnmoved = square;
      ++found.count;
    }
  }
  if (found.square == 0) found.square = firstUnmoved;
  return found;
}

}  // namespace chess_detail

TAttackFlags SquareAttacked(const TPosition& pos, std::uint8_t square) {
  return {chess_detail::IsAttackedBy(pos, square, true), chess_detail::IsAttackedBy(pos, square, false)};
}

bool KingSafe(const TPosition& pos, bool white) {
  const std::uint8_t king = chess_detail::FindKing(pos, white).square;
  return king == 0 || !chess_detail::IsAttackedBy(pos, king, !white);
}
