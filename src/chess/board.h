// The position as square sets, the form in which legal moves are counted at speed. It holds the
// positions play can reach (see ReadBoard); every other position stays with the mailbox rules.
#pragma once

#include <array>
#include <cstdint>

#include "chess/attack_tables.h"
#include "chess/position.h"

namespace chess_detail {

enum TKind : int { kPawn, kKnight, kBishop, kRook, kQueen, kKing };
inline constexpr int kWhite = 0;
inline constexpr int kBlack = 1;
inline constexpr std::uint8_t kNoSquare = 64;

// Castling rights, one bit each: White long, White short, Black long, Black short.
inline constexpr std::uint8_t LongCastling(int side) { return static_cast<std::uint8_t>(1 << (2 * side)); }
inline constexpr std::uint8_t ShortCastling(int side) { return static_cast<std::uint8_t>(2 << (2 * side)); }

struct TBoard {
  std::array<TBitboard, 6> kind{};  // by TKind, both sides
  std::array<TBitboard, 2> side{};  // kWhite, kBlack
  std::uint8_t toMove = kWhite;
  std::uint8_t enPassant = kNoSquare;  // the square a pawn passed over in a double step just made
  std::uint8_t castling = 0;

  TBitboard Occupied() const { return side[0] | side[1]; }
  TBitboard Pieces(int colour, TKind k) const { return kind[k] & side[colour]; }
};

// True when a piece of side `by` attacks `square`, with `occupied` as the squares that block.
inline bool AttackedBy(const TAttackTables& t, const TBoard& b, int square, int by, TBitboard occupied) {
  const TBitboard theirs = b.side[by];
  const auto s = static_cast<std::size_t>(square);
  // A pawn of `by` attacks the square exactly when a pawn of the other side there would attack it.
  return ((t.pawn[by ^ 1][s] & b.kind[kPawn] & theirs) | (t.knight[s] & b.kind[kKnight] & theirs) |
          (t.king[s] & b.kind[kKing] & theirs) |
          (t.Bishop(square, occupied) & (b.kind[kBishop] | b.kind[kQueen]) & theirs) |
          (t.Rook(square, occupied) & (b.kind[kRook] | b.kind[kQueen]) & theirs)) != 0;
}

// Reads `pos` into `board` when the position is one the square sets describe move for move:
// state 31 or 32, only piece codes on the squares, one king a side with the side not to move out
// of check, unmoved kings and rooks only on their home squares, and at most one en-passant mark,
// on a pawn of the side that has just moved standing where its double step ended, with the square
// it passed over empty. False for any other position.
bool ReadBoard(const TPosition& pos, TBoard& board);

}  // namespace chess_detail
