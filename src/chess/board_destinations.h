// The legal moves of a board as the set of destinations of each piece, from one run of the
// generator: enough to test a move, list the moves of one piece or to one square, and find the
// pieces of a kind that reach the same square.
#pragma once

#include "chess/board_moves.h"

namespace chess_detail {

// An output of TLegalMoves that gathers each piece's destinations by the square index it stands on.
struct TDestinationSets {
  std::array<TBitboard, 64> to{};  // castling excepted
  TBitboard castling = 0;          // the king's castling destinations
  int castlingFrom = kNoSquare;    // the king's square when it may castle
  int enPassant = kNoSquare;

  explicit TDestinationSets(const TBoard& board) : enPassant(board.enPassant) {
    TLegalMoves(AttackTables(), board).Generate(*this);
  }

  void Piece(TKind, int from, TBitboard destinations) { to[static_cast<std::size_t>(from)] |= destinations; }
  void Pawns(TBitboard destinations, int offset) {
    while (destinations != 0) {
      const int square = PopFirst(destinations);
      to[static_cast<std::size_t>(square - offset)] |= Bit(square);
    }
  }
  void EnPassant(int from) { to[static_cast<std::size_t>(from)] |= Bit(enPassant); }
  void Castle(int kingTo) {
    castling |= Bit(kingTo);
    castlingFrom = (kingTo & 56) + 4;  // the home square on the king's rank
  }

  // True when the side to move has a legal move.
  bool Any() const {
    TBitboard all = castling;
    for (const TBitboard set : to) all |= set;
    return all != 0;
  }

  // True when the piece on `from` may go to `square`, castling included.
  bool Reaches(int from, int square) const {
    const TBitboard all = to[static_cast<std::size_t>(from)] | (from == castlingFrom ? castling : 0);
    return (all & Bit(square)) != 0;
  }
};

}  // namespace chess_detail
