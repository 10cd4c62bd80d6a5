/*
 * Tests one move for legality and, when it is legal, works out the position after it, whether it
 * gives check and which like pieces could have gone to the same square. PlayLegalMove first asks
 * for a kept board of the position; with one, PlayOnBoard reads legality from its destination sets
 * and keeps the resulting board for the next call. Without one, the mailbox generator lists the
 * moves and TwinSquares finds the like pieces. A refused move leaves `played` untouched on both
 * paths.
 */
#include "chess/played_move.h"

#include <cassert>

#include "chess/directions.h"
#include "chess/kept_position.h"

namespace chess_detail {
namespace {

// King is what remains when no other set has the square, so the caller must first know that a
// piece stands there.
TKind KindOn(const TBoard& board, int square) {
  for (int k = kPawn; k < kKing; ++k) {
    if ((board.kind[static_cast<std::size_t>(k)] & Bit(square)) != 0) return static_cast<TKind>(k);
  }
  return kKing;
}

TKind PromotionKind(char letter) {
  switch (letter) {
    case 'R': return kRook;
    case 'B': return kBishop;
    case 'N': return kKnight;
    default: return kQueen;
  }
}

// The fifth character the generator gives a move of the piece of `kind` to `to`: a promotion
// letter on the last rank, else a blank.
bool FitsPromotion(TKind kind, int to, char promotion) {
  if (kind != kPawn || (Bit(to) & kPromotionRanks) == 0) return promotion == ' ';
  return promotion == 'Q' || promotion == 'R' || promotion == 'B' || promotion == 'N';
}

// The board after a move the destination sets allow.
TBoard BoardAfter(const TBoard& board, TKind kind, int from, int to, char promotion) {
  if (kind == kPawn && to == board.enPassant) return TakenEnPassant(board, from);
  if (kind == kPawn && (Bit(to) & kPromotionRanks) != 0) return Promoted(board, from, to, PromotionKind(promotion));
  // A single king step changes the index by 1, 7, 8 or 9, so a difference of 2 is castling: e1 to
  // g1 is 4 to 6.
  if (kind == kKing && (to - from == 2 || from - to == 2)) return Castled(board, to);
  return Played(board, kind, from, to);
}

// The fast path: false when the move is not legal. The board after the move becomes the kept
// one, ready for the next move of the game.
bool PlayOnBoard(const TPosition& pos, const TKeptPosition& kept, const TMove& move, TPlayedMove& played) {
  // A frame cell would pass for a real square once turned into an index: cell 20 gives 6, which is
  // g1.
  if (!IsBoardSquare(move.to)) return false;
  const TBoard& board = kept.board;
  const TDestinationSets& destinations = kept.destinations;
  const int from = SquareIndex(move.from);
  const int to = SquareIndex(move.to);
  const int us = board.toMove;
  if ((board.side[us] & Bit(from)) == 0) return false;
  const TKind kind = KindOn(board, from);
  if (!destinations.Reaches(from, to) || !FitsPromotion(kind, to, move.promotion)) return false;

  TBitboard twins = 0;
  for (TBitboard others = board.Pieces(us, kind) & ~Bit(from); others != 0;) {
    const int other = PopFirst(others);
    if ((destinations.to[static_cast<std::size_t>(other)] & Bit(to)) != 0) twins |= Bit(other);
  }
  // Must come before KeepPosition, because `board` and `destinations` refer into `kept`.
  const TBoard next = BoardAfter(board, kind, from, to, move.promotion);
  // `kept` is replaced from here on.
  played.after = MakeMove(pos, move, true);
  const bool hasMoves = KeepPosition(played.after, next).destinations.Any();
  const int king = std::countr_zero(next.Pieces(next.toMove, kKing));
  played.check = AttackedBy(AttackTables(), next, king, us, next.Occupied());
  assert(played.check == !KingSafe(played.after, next.toMove == kWhite));
  played.twins = twins;
  if (!hasMoves) {
    const bool white = next.toMove == kWhite;
    played.after.SetState(white ? (played.check ? stWhiteCheckmated : stWhiteStalemated)
                                : (played.check ? stBlackCheckmated : stBlackStalemated));
  }
  return true;
}

}  // namespace
}  // namespace chess_detail

std::uint64_t TwinSquares(const TPosition& pos, std::uint8_t from, std::uint8_t to) {
  using chess_detail::IsRookCode;
  if (!IsBoardSquare(from)) return 0;
  const std::uint8_t moving = pos.cell[from];
  TMoveList list;
  GenerateMovesTo(pos, to, list);
  std::uint64_t twins = 0;
  for (int i = 0; i < list.count; ++i) {
    const std::uint8_t other = list.move[static_cast<std::size_t>(i)].from;
    const std::uint8_t code = pos.cell[other];
    // Rooks have two codes a side (9 and 10 for White), so they are matched by rook and colour,
    // not by equal code.
    const bool sameKind = IsRookCode(moving) ? IsRookCode(code) && IsWhitePiece(code) == IsWhitePiece(moving)
                                             : code == moving;
    if (other != from && sameKind) twins |= 1ull << SquareIndex(other);
  }
  return twins;
}

bool PlayLegalMove(const TPosition& pos, const TMove& move, TPlayedMove& played) {
  if (!IsBoardSquare(move.from)) return false;
  if (const chess_detail::TKeptPosition* kept = chess_detail::KeptPosition(pos)) {
    return chess_detail::PlayOnBoard(pos, *kept, move, played);
  }
  TMoveList list;
  GenerateMoveList(pos, move.from, list);
  bool listed = false;
  for (int i = 0; i < list.count; ++i) listed = listed || list.move[static_cast<std::size_t>(i)] == move;
  if (!listed) return false;
  played.after = MakeMove(pos, move, false);
  // The side comes from `pos`, since the new state may already be a final one. `pos` must
  // therefore not be `played.after` itself.
  played.check = !KingSafe(played.after, pos.State() != stWhiteToMove);
  played.twins = TwinSquares(pos, move.from, move.to);
  return true;
}
