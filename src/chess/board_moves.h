// Legal moves on the square sets: playing a move on a copy of a board, and the legal moves of a
// board handed to an output as sets of destinations. The checkers of the king and the pins
// against it are found once, so that only king moves and en passant are tested one by one.
#pragma once

#include "chess/board.h"

namespace chess_detail {

inline constexpr TBitboard kFileA = 0x0101010101010101ull;
inline constexpr TBitboard kFileH = kFileA << 7;
inline constexpr TBitboard kRank3 = 0xFFull << 16;
inline constexpr TBitboard kRank6 = 0xFFull << 40;
// The ranks on which a pawn promotes (each side's pawns reach only their own).
inline constexpr TBitboard kPromotionRanks = 0xFF000000000000FFull;

// The rights a move keeps when it starts or ends on a square: a king or rook leaving its home
// square, or a rook taken there, ends them.
inline constexpr std::array<std::uint8_t, 64> kCastlingKept = [] {
  std::array<std::uint8_t, 64> kept{};
  kept.fill(0x0F);
  for (const int side : {kWhite, kBlack}) {
    const int home = side == kWhite ? 4 : 60;
    const auto all = static_cast<std::uint8_t>(LongCastling(side) | ShortCastling(side));
    kept[static_cast<std::size_t>(home)] = static_cast<std::uint8_t>(0x0F & ~all);
    kept[static_cast<std::size_t>(home - 4)] = static_cast<std::uint8_t>(0x0F & ~LongCastling(side));
    kept[static_cast<std::size_t>(home + 3)] = static_cast<std::uint8_t>(0x0F & ~ShortCastling(side));
  }
  return kept;
}();

// The board after the piece of `kind` on `from` goes to `to`, taking what stands there.
inline TBoard Played(const TBoard& board, TKind kind, int from, int to) {
  TBoard next = board;
  const int us = board.toMove;
  const int them = us ^ 1;
  const TBitboard target = Bit(to);
  if ((next.side[them] & target) != 0) {
    for (int k = kPawn; k < kKing; ++k) next.kind[k] &= ~target;
    next.side[them] &= ~target;
  }
  const TBitboard path = Bit(from) | target;
  next.kind[kind] ^= path;
  next.side[us] ^= path;
  next.enPassant = kind == kPawn && (from ^ to) == 16 ? static_cast<std::uint8_t>((from + to) / 2) : kNoSquare;
  next.castling &= static_cast<std::uint8_t>(kCastlingKept[static_cast<std::size_t>(from)] &
                                             kCastlingKept[static_cast<std::size_t>(to)]);
  next.toMove = static_cast<std::uint8_t>(them);
  return next;
}

inline TBoard Promoted(const TBoard& board, int from, int to, TKind promotion) {
  TBoard next = Played(board, kPawn, from, to);
  next.kind[kPawn] ^= Bit(to);
  next.kind[promotion] |= Bit(to);
  return next;
}

// The pawn on `from` takes the pawn that has just passed over the board's en-passant square.
inline TBoard TakenEnPassant(const TBoard& board, int from) {
  TBoard next = Played(board, kPawn, from, board.enPassant);
  const TBitboard taken = Bit(board.toMove == kWhite ? board.enPassant - 8 : board.enPassant + 8);
  next.kind[kPawn] ^= taken;
  next.side[board.toMove ^ 1] ^= taken;
  return next;
}

// The king goes two files from its home square to `kingTo`, the rook of that corner beside it.
inline TBoard Castled(const TBoard& board, int kingTo) {
  const int home = board.toMove == kWhite ? 4 : 60;
  TBoard next = Played(board, kKing, home, kingTo);
  const bool shortWay = kingTo > home;
  const TBitboard rookPath = Bit(shortWay ? home + 3 : home - 4) | Bit(shortWay ? home + 1 : home - 1);
  next.kind[kRook] ^= rookPath;
  next.side[board.toMove] ^= rookPath;
  return next;
}

// The legal moves of the side to move. Generate hands them to an output with
//   Piece(kind, from, destinations)  moves of one piece (no pawn),
//   Pawns(destinations, offset)      pawn moves, each from destination - offset; a destination on
//                                    the first or last rank stands for the four promotions,
//   EnPassant(from)                  the capture en passant by the pawn on `from`,
//   Castle(kingTo)                   castling, the king going to `kingTo`.
class TLegalMoves {
 public:
  TLegalMoves(const TAttackTables& tables, const TBoard& board)
      : t_(tables),
        b_(board),
        us_(board.toMove),
        them_(board.toMove ^ 1),
        own_(board.side[us_]),
        enemy_(board.side[them_]),
        occupied_(own_ | enemy_),
        king_(std::countr_zero(board.Pieces(us_, kKing))) {
    const TBitboard straight = (b_.kind[kRook] | b_.kind[kQueen]) & enemy_;
    const TBitboard diagonal = (b_.kind[kBishop] | b_.kind[kQueen]) & enemy_;
    const auto k = static_cast<std::size_t>(king_);
    checkers_ = (((t_.pawn[us_][k] & b_.kind[kPawn]) | (t_.knight[k] & b_.kind[kKnight])) & enemy_) |
                (t_.Rook(king_, occupied_) & straight) | (t_.Bishop(king_, occupied_) & diagonal);
    // Sliders that see the king through our pieces alone pin the one piece between, if only one.
    TBitboard snipers = (t_.Rook(king_, enemy_) & straight) | (t_.Bishop(king_, enemy_) & diagonal);
    while (snipers != 0) {
      const TBitboard between = t_.between[k][static_cast<std::size_t>(PopFirst(snipers))] & occupied_;
      if (between != 0 && (between & (between - 1)) == 0) pinned_ |= between;
    }
    if (checkers_ == 0) {
      allowed_ = ~TBitboard{0};
    } else if ((checkers_ & (checkers_ - 1)) == 0) {
      allowed_ = t_.between[k][static_cast<std::size_t>(std::countr_zero(checkers_))] | checkers_;
    }
  }

  template <class Out>
  void Generate(Out& out) const {
    KingMoves(out);
    if (allowed_ == 0) return;  // a double check: only the king moves
    const TBitboard targets = ~own_ & allowed_;
    for (TBitboard set = b_.Pieces(us_, kKnight) & ~pinned_; set != 0;) {
      const int from = PopFirst(set);
      out.Piece(kKnight, from, t_.knight[static_cast<std::size_t>(from)] & targets);
    }
    for (TBitboard set = b_.Pieces(us_, kBishop); set != 0;) {
      const int from = PopFirst(set);
      out.Piece(kBishop, from, t_.Bishop(from, occupied_) & targets & PinLine(from));
    }
    for (TBitboard set = b_.Pieces(us_, kRook); set != 0;) {
      const int from = PopFirst(set);
      out.Piece(kRook, from, t_.Rook(from, occupied_) & targets & PinLine(from));
    }
    for (TBitboard set = b_.Pieces(us_, kQueen); set != 0;) {
      const int from = PopFirst(set);
      out.Piece(kQueen, from, (t_.Rook(from, occupied_) | t_.Bishop(from, occupied_)) & targets & PinLine(from));
    }
    const TBitboard pawns = b_.Pieces(us_, kPawn);
    PawnMoves(pawns & ~pinned_, allowed_, out);
    for (TBitboard set = pawns & pinned_; set != 0;) {
      const int from = PopFirst(set);
      PawnMoves(Bit(from), allowed_ & PinLine(from), out);
    }
    if (b_.enPassant != kNoSquare) EnPassantMoves(out);
    if (checkers_ == 0) CastlingMoves(out);
  }

 private:
  // The squares a piece on `square` may move to without leaving its pin; all when not pinned.
  TBitboard PinLine(int square) const {
    return (pinned_ & Bit(square)) != 0 ? t_.line[static_cast<std::size_t>(king_)][static_cast<std::size_t>(square)]
                                        : ~TBitboard{0};
  }
  bool Attacked(int square, TBitboard occupied) const { return AttackedBy(t_, b_, square, them_, occupied); }

  template <class Out>
  void KingMoves(Out& out) const {
    const TBitboard withoutKing = occupied_ ^ Bit(king_);
    TBitboard safe = 0;
    for (TBitboard set = t_.king[static_cast<std::size_t>(king_)] & ~own_; set != 0;) {
      const int to = PopFirst(set);
      if (!Attacked(to, withoutKing)) safe |= Bit(to);
    }
    out.Piece(kKing, king_, safe);
  }

  // Steps, double steps and captures of `pawns`, to destinations in `allowed`.
  template <class Out>
  void PawnMoves(TBitboard pawns, TBitboard allowed, Out& out) const {
    const TBitboard empty = ~occupied_;
    const TBitboard captures = enemy_ & allowed;
    if (us_ == kWhite) {
      const TBitboard single = (pawns << 8) & empty;
      out.Pawns(single & allowed, 8);
      out.Pawns(((single & kRank3) << 8) & empty & allowed, 16);
      out.Pawns(((pawns & ~kFileA) << 7) & captures, 7);
      out.Pawns(((pawns & ~kFileH) << 9) & captures, 9);
    } else {
      const TBitboard single = (pawns >> 8) & empty;
      out.Pawns(single & allowed, -8);
      out.Pawns(((single & kRank6) >> 8) & empty & allowed, -16);
      out.Pawns(((pawns & ~kFileA) >> 9) & captures, -9);
      out.Pawns(((pawns & ~kFileH) >> 7) & captures, -7);
    }
  }

  // Taking en passant removes two pieces from a line at once: each capture is played and tested.
  template <class Out>
  void EnPassantMoves(Out& out) const {
    const auto square = static_cast<std::size_t>(b_.enPassant);
    for (TBitboard set = t_.pawn[them_][square] & b_.Pieces(us_, kPawn); set != 0;) {
      const int from = PopFirst(set);
      const TBoard next = TakenEnPassant(b_, from);
      if (!AttackedBy(t_, next, king_, them_, next.Occupied())) out.EnPassant(from);
    }
  }

  // Castling, asked only when the king is not in check: free squares between king and rook, and
  // no attack on the two squares the king crosses and lands on.
  template <class Out>
  void CastlingMoves(Out& out) const {
    const int home = us_ == kWhite ? 4 : 60;
    if ((b_.castling & LongCastling(us_)) != 0 && (occupied_ & (Bit(home - 1) | Bit(home - 2) | Bit(home - 3))) == 0 &&
        !Attacked(home - 1, occupied_) && !Attacked(home - 2, occupied_)) {
      out.Castle(home - 2);
    }
    if ((b_.castling & ShortCastling(us_)) != 0 && (occupied_ & (Bit(home + 1) | Bit(home + 2))) == 0 &&
        !Attacked(home + 1, occupied_) && !Attacked(home + 2, occupied_)) {
      out.Castle(home + 2);
    }
  }

  const TAttackTables& t_;
  const TBoard& b_;
  int us_;
  int them_;
  TBitboard own_;
  TBitboard enemy_;
  TBitboard occupied_;
  int king_;
  TBitboard checkers_ = 0;
  TBitboard pinned_ = 0;
  TBitboard allowed_ = 0;  // destinations that answer a check; every square when not in check
};

// An output of TLegalMoves that counts the moves; Count gives the number of squares in a set.
template <class Count>
struct TMoveCounter {
  std::uint64_t count = 0;

  void Piece(TKind, int, TBitboard destinations) { count += static_cast<std::uint64_t>(Count{}(destinations)); }
  void Pawns(TBitboard destinations, int) {
    count += static_cast<std::uint64_t>(Count{}(destinations & ~kPromotionRanks) +
                                        4 * Count{}(destinations & kPromotionRanks));
  }
  void EnPassant(int) { ++count; }
  void Castle(int) { ++count; }
};

// The build's way of counting the squares of a set.
struct TBuildCount {
  int operator()(TBitboard set) const { return CountSquares(set); }
};

template <class Count = TBuildCount>
std::uint64_t CountLegalMoves(const TAttackTables& tables, const TBoard& board) {
  TMoveCounter<Count> counter;
  TLegalMoves(tables, board).Generate(counter);
  return counter.count;
}

// An output of TLegalMoves that hands the board after each move to `visit`.
template <class Visit>
struct TChildBoards {
  const TBoard& board;
  Visit& visit;

  void Piece(TKind kind, int from, TBitboard destinations) {
    while (destinations != 0) visit(Played(board, kind, from, PopFirst(destinations)));
  }
  void Pawns(TBitboard destinations, int offset) {
    while (destinations != 0) {
      const int to = PopFirst(destinations);
      if ((Bit(to) & kPromotionRanks) == 0) {
        visit(Played(board, kPawn, to - offset, to));
        continue;
      }
      for (const TKind promotion : {kQueen, kRook, kBishop, kKnight})
        visit(Promoted(board, to - offset, to, promotion));
    }
  }
  void EnPassant(int from) { visit(TakenEnPassant(board, from)); }
  void Castle(int kingTo) { visit(Castled(board, kingTo)); }
};

}  // namespace chess_detail
