#include "chess/board.h"

namespace chess_detail {
namespace {

// The kind of each piece code 1..18.
constexpr std::array<TKind, 19> kKindOfCode = {kPawn,   kPawn,   kPawn,   kPawn, kPawn, kKnight, kKnight,
                                               kBishop, kBishop, kRook,   kRook, kRook, kRook,   kQueen,
                                               kQueen,  kKing,   kKing,   kKing, kKing};

// Where each marked rook or king code may stand: its side's home squares (square indexes).
bool AtHome(std::uint8_t code, int index) {
  switch (code) {
    case pcWhiteRookUnmoved: return index == 0 || index == 7;
    case pcBlackRookUnmoved: return index == 56 || index == 63;
    case pcWhiteKingUnmoved: return index == 4;
    case pcBlackKingUnmoved: return index == 60;
    default: return true;
  }
}

// The castling rights the unmoved codes on the home squares give.
std::uint8_t CastlingRights(const TPosition& pos) {
  std::uint8_t rights = 0;
  if (pos.cell[16] == pcWhiteKingUnmoved) {
    if (pos.cell[12] == pcWhiteRookUnmoved) rights |= LongCastling(kWhite);
    if (pos.cell[19] == pcWhiteRookUnmoved) rights |= ShortCastling(kWhite);
  }
  if (pos.cell[86] == pcBlackKingUnmoved) {
    if (pos.cell[82] == pcBlackRookUnmoved) rights |= LongCastling(kBlack);
    if (pos.cell[89] == pcBlackRookUnmoved) rights |= ShortCastling(kBlack);
  }
  return rights;
}

}  // namespace

bool ReadBoard(const TPosition& pos, TBoard& board) {
  if (pos.State() != stWhiteToMove && pos.State() != stBlackToMove) return false;
  board = TBoard{};
  board.toMove = static_cast<std::uint8_t>(pos.State() == stWhiteToMove ? kWhite : kBlack);
  int marked = -1;  // the square index of the pawn with the en-passant mark
  for (int index = 0; index < 64; ++index) {
    const std::uint8_t code = pos.cell[SquareFromIndex(index)];
    if (code == pcEmpty) continue;
    if (!IsPiece(code) || !AtHome(code, index)) return false;
    const TKind kind = kKindOfCode[code];
    if (code == pcWhitePawnEP || code == pcBlackPawnEP) {
      if (marked >= 0) return false;
      marked = index;
    }
    board.kind[kind] |= Bit(index);
    board.side[IsWhitePiece(code) ? kWhite : kBlack] |= Bit(index);
  }
  for (const int colour : {kWhite, kBlack}) {
    if (CountSquares(board.Pieces(colour, kKing)) != 1) return false;
  }
  if (marked >= 0) {
    // The pawn of the side that has just moved, on rank 4 (White) or 5 (Black), the square behind it free.
    const int mover = board.toMove ^ 1;
    const int passed = mover == kWhite ? marked - 8 : marked + 8;
    const bool doubleStepRank = mover == kWhite ? marked / 8 == 3 : marked / 8 == 4;
    if ((board.side[mover] & Bit(marked)) == 0 || !doubleStepRank || (board.Occupied() & Bit(passed)) != 0) return false;
    board.enPassant = static_cast<std::uint8_t>(passed);
  }
  board.castling = CastlingRights(pos);
  const int waiting = board.toMove ^ 1;
  const int waitingKing = std::countr_zero(board.Pieces(waiting, kKing));
  return !AttackedBy(AttackTables(), board, waitingKing, board.toMove, board.Occupied());
}

}  // namespace chess_detail
