/*
 * Decides whether a side attacks a square by looking outward from that square: to the cells a pawn
 * or knight would attack from, then along the eight rays to the first piece. The king test scans
 * the whole board for the side's king and asks the same question for the other side. The position
 * is only read.
 */
#include "chess/attack_search.h"
#include "chess/directions.h"
#include "chess/moves.h"

namespace chess_detail {

bool IsAttackedBy(const TPosition& pos, std::uint8_t square, bool byWhite, std::uint8_t vacated) {
  if (!IsBoardSquare(square)) return false;
  const auto codeAt = [&](std::uint8_t cell) -> std::uint8_t { return cell == vacated ? pcEmpty : pos.cell[cell]; };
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
  const TKnightTargets& knights = kKnightTargets[square];
  for (std::size_t n = 0; n < knights.count; ++n) {
    if (codeAt(knights.square[n]) == knight) return true;
  }
  for (std::size_t i = 0; i < 8; ++i) {
    const bool diagonal = (i & 1) != 0;
    const TRay& ray = kRays[square][i];
    for (std::size_t n = 0; n < ray.length; ++n) {
      const std::uint8_t code = codeAt(ray.square[n]);
      if (code == pcEmpty) continue;
      if (IsSidePiece(code, byWhite)) {
        if (diagonal ? IsDiagonalSlider(code) : IsStraightSlider(code)) return true;
        // A king attacks one step only, so it counts just on the first cell of a ray.
        if (n == 0 && IsKingCode(code)) return true;
      }
      // The first piece of either side blocks everything behind it; a vacated cell reads as empty,
      // so the ray goes on through it.
      break;
    }
  }
  return false;
}

TKingCells FindKing(const TPosition& pos, bool white) {
  TKingCells kings;
  for (int index = 0; index < 64; ++index) {
    const std::uint8_t square = SquareFromIndex(index);
    kings.Visit(square, pos.cell[square], white ? pcWhiteKing : pcBlackKing);
  }
  return kings;
}

}  // namespace chess_detail

TAttackFlags SquareAttacked(const TPosition& pos, std::uint8_t square) {
  return {chess_detail::IsAttackedBy(pos, square, true), chess_detail::IsAttackedBy(pos, square, false)};
}

bool KingSafe(const TPosition& pos, bool white) {
  const std::uint8_t king = chess_detail::FindKing(pos, white).Square();
  // A side without a king counts as safe.
  return king == 0 || !chess_detail::IsAttackedBy(pos, king, !white);
}
