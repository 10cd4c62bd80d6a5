/*
 * Turns sets of legal destinations into a move list with a fixed order. Which moves are legal is
 * settled by the destination sets; the code here decides only the sequence, by walking the side to
 * move's pieces from the lowest square index up and reading each piece's set in its own direction
 * order. Castling is kept in a separate set and appended last. Both entry points empty the list
 * first, since the helper class only appends.
 */
#include "chess/board_move_list.h"

#include "chess/board_destinations.h"
#include "chess/directions.h"

namespace chess_detail {
namespace {

// kRays as square sets by square index: [index][i] follows kQueenSteps[i].
constexpr auto kRaySets = [] {
  std::array<std::array<TBitboard, 8>, 64> sets{};
  for (int cell = 12; cell <= 89; ++cell) {
    if (!IsGridSquare(cell)) continue;
    for (std::size_t i = 0; i < 8; ++i) {
      const TRay& ray = kRays[static_cast<std::size_t>(cell)][i];
      for (std::size_t n = 0; n < ray.length; ++n) {
        sets[static_cast<std::size_t>(SquareIndex(static_cast<std::uint8_t>(cell)))][i] |= Bit(
            SquareIndex(ray.square[n]));
      }
    }
  }
  return sets;
}();

// Keeps references only, so the board, the sets and the list must outlive it, and the sets must
// belong to that same board.
class TOrderedList {
 public:
  TOrderedList(const TBoard& board, const TDestinationSets& destinations, TMoveList& list)
      : board_(board), destinations_(destinations), list_(list) {}

  // The moves of the piece on `from` that end on a square of `only`.
  void PieceMoves(int from, TBitboard only = ~TBitboard{0}) {
    const TBitboard to = destinations_.to[static_cast<std::size_t>(from)] & only;
    // A square without destinations leaves here, before the final else could take it for a queen
    // or king.
    if (to == 0) return;
    const TBitboard square = Bit(from);
    if ((board_.kind[kPawn] & square) != 0) {
      PawnMoves(from, to);
    } else if ((board_.kind[kKnight] & square) != 0) {
      const TKnightTargets& targets = kKnightTargets[SquareFromIndex(from)];
      for (std::size_t n = 0; n < targets.count; ++n) {
        const int target = SquareIndex(targets.square[n]);
        if ((to & Bit(target)) != 0) Add(from, target, ' ');
      }
    } else if ((board_.kind[kBishop] & square) != 0) {
      RayMoves(from, to, 1, 2);
    } else if ((board_.kind[kRook] & square) != 0) {
      RayMoves(from, to, 0, 2);
    } else {
      RayMoves(from, to, 0, 1);  // queen or king
    }
  }

  void CastlingMoves(TBitboard only = ~TBitboard{0}) {
    const int home = board_.toMove == kWhite ? 4 : 60;
    for (TBitboard set = destinations_.castling & only; set != 0;) Add(home, PopFirst(set), ' ');  // c-file first
  }

 private:
  // The directions first, first + step, ... of kQueenSteps; along each the nearest square first.
  void RayMoves(int from, TBitboard to, std::size_t first, std::size_t step) {
    for (std::size_t i = first; i < 8; i += step) {
      // The ray ignores blockers; `to` already stops at them.
      TBitboard along = to & kRaySets[static_cast<std::size_t>(from)][i];
      if (kQueenSteps[i] > 0) {
        while (along != 0) Add(from, PopFirst(along), ' ');
      } else {
        // On a negative step the nearest square has the highest index, so bits are taken from the
        // top: from d4 (27) downwards 19, 11, 3.
        for (; along != 0; along &= ~Bit(63 - std::countl_zero(along))) Add(from, 63 - std::countl_zero(along), ' ');
      }
    }
  }

  // The step, the double step, then the captures towards the a-file and towards the h-file.
  void PawnMoves(int from, TBitboard to) {
    const bool white = board_.toMove == kWhite;
    const std::array<int, 4> offsets = white ? std::array<int, 4>{8, 16, 7, 9} : std::array<int, 4>{-8, -16, -9, -7};
    for (const int offset : offsets) {
      const int square = from + offset;
      // The range test keeps Bit within 0 to 63: a white pawn on 48 plus 16 gives 64. An offset
      // that wraps round the edge, such as 8 + 7 = 15 from a2 to h2, is dropped because that
      // square is not in `to`.
      if (square < 0 || square > 63 || (to & Bit(square)) == 0) continue;
      if ((Bit(square) & kPromotionRanks) == 0) {
        Add(from, square, ' ');
        continue;
      }
      for (const char letter : {'Q', 'R', 'B', 'N'}) Add(from, square, letter);
    }
  }

  void Add(int from, int to, char promotion) {
    list_.move[static_cast<std::size_t>(list_.count++)] = {SquareFromIndex(from), SquareFromIndex(to), promotion};
  }

  const TBoard& board_;
  const TDestinationSets& destinations_;
  TMoveList& list_;
};

}  // namespace

void ListLegalMoves(const TBoard& board, std::uint8_t from, TMoveList& list) {
  list.count = 0;
  const TDestinationSets destinations(board);
  TOrderedList ordered(board, destinations, list);
  if (IsBoardSquare(from)) {
    const int index = SquareIndex(from);
    ordered.PieceMoves(index);
    // Castling is not in the king's own set, so it is added when `from` holds that king.
    if ((board.Pieces(board.toMove, kKing) & Bit(index)) != 0) ordered.CastlingMoves();
    return;
  }
  for (TBitboard own = board.side[board.toMove]; own != 0;) ordered.PieceMoves(PopFirst(own));
  ordered.CastlingMoves();
}

void ListLegalMovesTo(const TBoard& board, const TDestinationSets& destinations, std::uint8_t to, TMoveList& list) {
  list.count = 0;
  if (!IsBoardSquare(to)) return;
  TOrderedList ordered(board, destinations, list);
  const TBitboard target = Bit(SquareIndex(to));
  for (TBitboard own = board.side[board.toMove]; own != 0;) ordered.PieceMoves(PopFirst(own), target);
  // Castling is matched by the king's landing square, so g1 can add only White's short castling.
  ordered.CastlingMoves(target);
}

}  // namespace chess_detail
