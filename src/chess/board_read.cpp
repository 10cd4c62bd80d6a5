#include "chess/board.h"

#include <bit>
#include <cassert>
#include <cstring>

#include "chess/board_invariants.h"

namespace chess_detail {
namespace {

// What a byte on a square is to the square sets, and what must be looked at before taking it.
struct TCodeInfo {
  enum class TCheck : std::uint8_t { kNone, kNoPiece, kMarkedPawn, kUnmoved };
  TKind kind = kPawn;
  std::uint8_t colour = kWhite;
  TCheck check = TCheck::kNoPiece;
};

constexpr std::array<TCodeInfo, 256> kCodeInfo = [] {
  using TCheck = TCodeInfo::TCheck;
  constexpr std::array<TKind, 19> kKindOfCode = {kPawn,   kPawn,   kPawn, kPawn, kPawn, kKnight, kKnight,
                                                 kBishop, kBishop, kRook, kRook, kRook, kRook,   kQueen,
                                                 kQueen,  kKing,   kKing, kKing, kKing};
  std::array<TCodeInfo, 256> info{};
  for (std::uint8_t code = 1; code <= 18; ++code) {
    TCheck check = TCheck::kNone;
    if (code == pcWhitePawnEP || code == pcBlackPawnEP) check = TCheck::kMarkedPawn;
    if (code == pcWhiteRookUnmoved || code == pcBlackRookUnmoved || code == pcWhiteKingUnmoved ||
        code == pcBlackKingUnmoved) {
      check = TCheck::kUnmoved;
    }
    info[code] = {kKindOfCode[code], static_cast<std::uint8_t>(IsWhitePiece(code) ? kWhite : kBlack), check};
  }
  return info;
}();

// Where each unmoved rook or king code may stand: its side's home squares (square indexes).
bool AtHome(std::uint8_t code, int index) {
  switch (code) {
    case pcWhiteRookUnmoved: return index == 0 || index == 7;
    case pcBlackRookUnmoved: return index == 56 || index == 63;
    case pcWhiteKingUnmoved: return index == 4;
    default: return index == 60;  // pcBlackKingUnmoved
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
  for (int rank = 0; rank < 8; ++rank) {
    // The eight cells of the rank at once, so that empty squares cost nothing.
    std::uint64_t row = 0;
    std::memcpy(&row, &pos.cell[static_cast<std::size_t>(10 * rank + 12)], sizeof row);
    while (row != 0) {
      const int lowest = std::countr_zero(row) & ~7;
      const auto code = static_cast<std::uint8_t>(row >> lowest);
      row &= ~(std::uint64_t{0xFF} << lowest);
      const int file = std::endian::native == std::endian::little ? lowest / 8 : 7 - lowest / 8;
      const TCodeInfo info = kCodeInfo[code];
      const int index = 8 * rank + file;
      if (info.check != TCodeInfo::TCheck::kNone) [[unlikely]] {
        switch (info.check) {
          case TCodeInfo::TCheck::kNone: break;
          case TCodeInfo::TCheck::kNoPiece: return false;
          case TCodeInfo::TCheck::kMarkedPawn:
            if (marked >= 0) return false;
            marked = index;
            break;
          case TCodeInfo::TCheck::kUnmoved:
            if (!AtHome(code, index)) return false;
            break;
        }
      }
      board.kind[info.kind] |= Bit(index);
      board.side[info.colour] |= Bit(index);
    }
  }
  for (const int colour : {kWhite, kBlack}) {
    if (CountSquares(board.Pieces(colour, kKing)) != 1) return false;
  }
  if (marked >= 0) {
    // The pawn of the side that has just moved, on rank 4 (White) or 5 (Black), the square behind it free.
    const int mover = board.toMove ^ 1;
    const int passed = mover == kWhite ? marked - 8 : marked + 8;
    const bool doubleStepRank = mover == kWhite ? marked / 8 == 3 : marked / 8 == 4;
    if ((board.side[mover] & Bit(marked)) == 0 || !doubleStepRank || (board.Occupied() & Bit(passed)) != 0)
      return false;
    board.enPassant = static_cast<std::uint8_t>(passed);
  }
  board.castling = CastlingRights(pos);
  const int waiting = board.toMove ^ 1;
  const int waitingKing = std::countr_zero(board.Pieces(waiting, kKing));
  if (AttackedBy(AttackTables(), board, waitingKing, board.toMove, board.Occupied())) return false;
  assert(BoardAgrees(pos, board));
  return true;
}

}  // namespace chess_detail
