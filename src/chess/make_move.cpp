/*
 * Plays a move on a copy of the position without testing its legality. Besides moving pieces it
 * maintains the marks that later move generation reads from the piece codes: unmoved kings and
 * rooks, and the pawn that has just made a double step. Unless `quick` is set, SetFinalState then
 * looks for a reply and records mate or stalemate.
 */
#include <cstdlib>

#include "chess/directions.h"
#include "chess/moves.h"

namespace {

// Rooks and kings lose their unmoved mark when they move.
std::uint8_t AsMoved(std::uint8_t code) {
  const bool unmoved = code == pcWhiteRookUnmoved || code == pcBlackRookUnmoved || code == pcWhiteKingUnmoved ||
                       code == pcBlackKingUnmoved;
  // Each unmoved code is one above its moved code.
  return unmoved ? static_cast<std::uint8_t>(code - 1) : code;
}

std::uint8_t PromotedCode(char letter, bool white, std::uint8_t pawn) {
  switch (letter) {
    case 'Q': return white ? pcWhiteQueen : pcBlackQueen;
    case 'R': return white ? pcWhiteRook : pcBlackRook;
    case 'B': return white ? pcWhiteBishop : pcBlackBishop;
    case 'N': return white ? pcWhiteKnight : pcBlackKnight;
    default: return pawn;
  }
}

// Only the pawn that has just made a double step may be taken en passant.
void ClearEnPassantMarks(TPosition& pos) {
  for (std::size_t rank = 1; rank <= 8; ++rank) {
    std::uint8_t* row = &pos.cell[10 * rank + 2];
    for (std::size_t file = 0; file < 8; ++file) {
      const bool marked = row[file] == pcWhitePawnEP || row[file] == pcBlackPawnEP;
      row[file] = static_cast<std::uint8_t>(row[file] - (marked ? 1 : 0));
    }
  }
}

void MoveCastlingRook(TPosition& pos, std::uint8_t rookFrom, std::uint8_t rookTo) {
  if (!IsBoardSquare(rookFrom) || !IsBoardSquare(rookTo)) return;
  pos.cell[rookTo] = AsMoved(pos.cell[rookFrom]);
  pos.cell[rookFrom] = pcEmpty;
}

}  // namespace

TPosition MakeMove(const TPosition& pos, TMove move, bool quick) {
  using chess_detail::Step;
  const std::uint8_t from = move.from;
  const std::uint8_t to = move.to;
  if (!IsBoardSquare(from) || !IsBoardSquare(to)) return pos;
  TPosition next = pos;
  const bool whiteMoved = pos.State() == stWhiteToMove;

  std::uint8_t piece = pos.cell[from];
  // A marked pawn of the side that moves (never seen in play) moves as a plain pawn.
  if (piece == pcWhitePawnEP || piece == pcBlackPawnEP) --piece;
  piece = AsMoved(piece);
  next.cell[from] = pcEmpty;
  next.cell[to] = piece;

  if (piece == pcWhitePawn || piece == pcBlackPawn) {
    // A marked pawn right behind the destination is taken en passant: White's e5 to d6 (65)
    // removes the pawn on d5 (55). This must run before the marks are cleared below.
    const std::uint8_t behind = Step(to, whiteMoved ? -10 : 10);
    if (IsBoardSquare(behind) && (next.cell[behind] == pcWhitePawnEP || next.cell[behind] == pcBlackPawnEP)) {
      next.cell[behind] = pcEmpty;
    }
    const bool lastRank = whiteMoved ? to >= 82 : to <= 19;
    if (lastRank) next.cell[to] = PromotedCode(move.promotion, whiteMoved, piece);
  }

  if (piece == pcWhiteKing || piece == pcBlackKing) {
    // A king moving two files is castling. From e1 (16) to g1 (18) the rook goes 19 to 17; to c1
    // (14) it goes 12 to 15.
    if (to == from + 2) MoveCastlingRook(next, Step(to, 1), Step(to, -1));
    if (to + 2 == from) MoveCastlingRook(next, Step(to, -2), Step(to, 1));
  }

  // Old marks go first; clearing after the new mark is set would wipe that one as well.
  ClearEnPassantMarks(next);
  // Two ranks are 20 cells apart. Other pieces can move that far too, hence the test for a pawn.
  const bool doubleStep = std::abs(to - from) == 20;
  if (doubleStep && (next.cell[to] == pcWhitePawn || next.cell[to] == pcBlackPawn)) ++next.cell[to];

  next.SetState(pos.State() == stWhiteToMove ? stBlackToMove : stWhiteToMove);
  if (!quick) SetFinalState(next);
  return next;
}

void SetFinalState(TPosition& pos) {
  if (CountMoves(pos) != 0) return;  // also for every state but 31 and 32
  const bool white = pos.State() == stWhiteToMove;
  const bool safe = KingSafe(pos, white);
  pos.SetState(white ? (safe ? stWhiteStalemated : stWhiteCheckmated) : (safe ? stBlackStalemated : stBlackCheckmated));
}

TPosition MakeMove(const TPosition& pos, std::string_view text, bool quick) {
  // Result texts such as "1-0" have three characters and end here.
  if (text.size() < 4) return pos;
  TMove move{SquareOf(text.substr(0, 2)), SquareOf(text.substr(2, 2)), text.size() > 4 ? text[4] : ' '};
  return MakeMove(pos, move, quick);
}
