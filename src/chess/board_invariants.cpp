#include "chess/board_invariants.h"

#ifndef NDEBUG

#include <array>
#include <bit>
#include <string_view>
#include <utility>

namespace chess_detail {
namespace {

// The square index of each side's home-rank corner: a1, a8.
int HomeCorner(int colour) { return colour == kWhite ? 0 : 56; }

std::uint8_t UnmovedKing(int colour) { return colour == kWhite ? pcWhiteKingUnmoved : pcBlackKingUnmoved; }
std::uint8_t UnmovedRook(int colour) { return colour == kWhite ? pcWhiteRookUnmoved : pcBlackRookUnmoved; }

bool Holds(const TBoard& board, int colour, TKind kind, int index) {
  return (board.Pieces(colour, kind) & Bit(index)) != 0;
}

// The castling rights the unmoved king and rooks on their home squares of `pos` give.
std::uint8_t RightsOf(const TPosition& pos) {
  std::uint8_t rights = 0;
  for (const int colour : {kWhite, kBlack}) {
    const auto code = [&](int offset) { return pos.cell[SquareFromIndex(HomeCorner(colour) + offset)]; };
    if (code(4) != UnmovedKing(colour)) continue;
    if (code(0) == UnmovedRook(colour)) rights |= LongCastling(colour);
    if (code(7) == UnmovedRook(colour)) rights |= ShortCastling(colour);
  }
  return rights;
}

// The square a marked pawn of `pos` passed over; kNoSquare without one, 255 with more than one.
std::uint8_t EnPassantOf(const TPosition& pos) {
  std::uint8_t passed = kNoSquare;
  for (int index = 0; index < 64; ++index) {
    const std::uint8_t code = pos.cell[SquareFromIndex(index)];
    if (code != pcWhitePawnEP && code != pcBlackPawnEP) continue;
    if (passed != kNoSquare) return 255;
    passed = static_cast<std::uint8_t>(code == pcWhitePawnEP ? index - 8 : index + 8);
  }
  return passed;
}

// The square sets of the pieces on `pos`, each code taken by its letter; false when a square
// holds a byte that is no piece.
bool PiecesOf(const TPosition& pos, TBoard& sets) {
  static const std::array<int, 256> kKindOfCode = [] {
    constexpr std::string_view kLetters = "PNBRQK";
    std::array<int, 256> kinds{};
    kinds.fill(-1);
    for (std::uint8_t code = 1; code <= 18; ++code) kinds[code] = static_cast<int>(kLetters.find(PieceLetter(code)));
    return kinds;
  }();
  for (int index = 0; index < 64; ++index) {
    const std::uint8_t code = pos.cell[SquareFromIndex(index)];
    if (code == pcEmpty) continue;
    const int kind = kKindOfCode[code];
    if (kind < 0) return false;
    sets.kind[static_cast<std::size_t>(kind)] |= Bit(index);
    sets.side[IsWhitePiece(code) ? kWhite : kBlack] |= Bit(index);
  }
  return true;
}

}  // namespace

bool BoardWellFormed(const TBoard& board) {
  if ((board.side[kWhite] & board.side[kBlack]) != 0) return false;
  TBitboard seen = 0;
  for (const TBitboard set : board.kind) {
    if ((seen & set) != 0) return false;
    seen |= set;
  }
  if (seen != board.Occupied() || board.toMove > kBlack) return false;
  for (const int colour : {kWhite, kBlack}) {
    if (!std::has_single_bit(board.Pieces(colour, kKing))) return false;
    const int corner = HomeCorner(colour);
    const bool kingHome = Holds(board, colour, kKing, corner + 4);
    // Each right with the rook of its corner: a-file for the long way, h-file for the short.
    for (const auto& [right, rookFile] : {std::pair{LongCastling(colour), 0}, std::pair{ShortCastling(colour), 7}}) {
      if ((board.castling & right) != 0 && !(kingHome && Holds(board, colour, kRook, corner + rookFile))) return false;
    }
  }
  if (board.enPassant == kNoSquare) return true;
  const int rank = board.enPassant / 8;
  return board.enPassant < 64 && (rank == 2 || rank == 5) && (board.Occupied() & Bit(board.enPassant)) == 0;
}

bool BoardAgrees(const TPosition& pos, const TBoard& board) {
  if (!BoardWellFormed(board)) return false;
  if (pos.State() != (board.toMove == kWhite ? stWhiteToMove : stBlackToMove)) return false;
  TBoard pieces;
  if (!PiecesOf(pos, pieces) || pieces.kind != board.kind || pieces.side != board.side) return false;
  return board.castling == RightsOf(pos) && board.enPassant == EnPassantOf(pos);
}

bool SameMoves(const TMoveList& a, const TMoveList& b) {
  if (a.count != b.count) return false;
  for (std::size_t n = 0; n < static_cast<std::size_t>(a.count); ++n) {
    if (a.move[n] != b.move[n]) return false;
  }
  return true;
}

}  // namespace chess_detail

#endif
