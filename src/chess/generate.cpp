// The legal move generator. Candidates are produced in the fixed order (squares upwards, each
// piece's directions in table order, promotions Q R B N, castling last, long before short) and
// each is kept when it leaves the mover's king safe. Positions of play are listed from the square
// sets in the same order; the mailbox generator here serves every other position.
#include <cassert>

#include "chess/attack_search.h"
#include "chess/board_invariants.h"
#include "chess/board_move_list.h"
#include "chess/board_moves.h"
#include "chess/directions.h"
#include "chess/kept_position.h"
#include "chess/legal_move_count.h"
#include "chess/legality.h"
#include "chess/moves.h"
#include "util/text.h"

namespace chess_detail {
namespace {

// The mover's pieces in square order and its kings, from one pass over the board.
struct TBoardScan {
  std::array<std::uint8_t, 64> own;
  int ownCount = 0;
  TKingCells kings;
  bool markedPawns = false;  // some pawn on the board carries an en-passant mark

  TBoardScan(const TPosition& pos, bool white) {
    const std::uint8_t movedKing = white ? pcWhiteKing : pcBlackKing;
    // Locals, so that the stores into `own` do not force the counters through memory.
    int count = 0;
    bool marked = false;
    TKingCells found;
    for (int index = 0; index < 64; ++index) {
      const std::uint8_t square = SquareFromIndex(index);
      const std::uint8_t code = pos.cell[square];
      if (code == pcEmpty) continue;
      marked |= code == pcWhitePawnEP || code == pcBlackPawnEP;
      own[static_cast<std::size_t>(count)] = square;
      count += IsSidePiece(code, white) ? 1 : 0;
      found.Visit(square, code, movedKing);
    }
    ownCount = count;
    markedPawns = marked;
    kings = found;
  }
};

class TGenerator {
 public:
  TGenerator(const TPosition& pos, TMoveList& list)
      : pos_(pos),
        white_(pos.State() == stWhiteToMove),
        scan_(pos, white_),
        legal_(pos, white_, scan_.kings, scan_.markedPawns),
        list_(list) {}

  void AllPieceMoves() {
    for (int i = 0; i < scan_.ownCount; ++i) PieceMoves(scan_.own[static_cast<std::size_t>(i)]);
  }

  void PieceMoves(std::uint8_t from) {
    const std::uint8_t code = pos_.cell[from];
    if (!IsSidePiece(code, white_)) return;
    const TPieceRule rule = legal_.RuleFor(from);
    if (IsPawnCode(code)) {
      PawnMoves(from, rule);
    } else if (IsKnightCode(code)) {
      KnightMoves(from, rule);
    } else if (code == pcWhiteBishop || code == pcBlackBishop) {
      RayMoves(from, rule, 1, 2, 7);
    } else if (IsRookCode(code)) {
      RayMoves(from, rule, 0, 2, 7);
    } else if (code == pcWhiteQueen || code == pcBlackQueen) {
      RayMoves(from, rule, 0, 1, 7);
    } else if (IsKingCode(code)) {
      RayMoves(from, rule, 0, 1, 1);
    }
  }

  // Castling needs the unmoved king and rook, free squares between them, and no attack on the
  // king's square or the two squares it crosses and lands on.
  void CastlingMoves(std::uint8_t from) {
    const std::uint8_t king = scan_.kings.firstUnmoved;
    if (king == 0 || (IsBoardSquare(from) && from != king)) return;
    const bool longWay = RookReady(Step(king, -4)) && Free(Step(king, -3)) && Free(Step(king, -2)) &&
                         Free(Step(king, -1));
    const bool shortWay = RookReady(Step(king, 3)) && Free(Step(king, 1)) && Free(Step(king, 2));
    if ((!longWay && !shortWay) || KingAttacked(king)) return;
    if (longWay && !Attacked(Step(king, -2)) && !Attacked(Step(king, -1))) Add(king, Step(king, -2), ' ');
    if (shortWay && !Attacked(Step(king, 1)) && !Attacked(Step(king, 2))) Add(king, Step(king, 2), ' ');
  }

 private:
  // A destination holding the mover's piece, or a byte that is no piece, stops the piece.
  bool Enterable(std::uint8_t code) const { return code == pcEmpty || IsSidePiece(code, !white_); }

  // Directions first, first + step, ... of kQueenSteps, each followed for at most `reach` squares.
  void RayMoves(std::uint8_t from, const TPieceRule& rule, std::size_t first, std::size_t step, int reach) {
    const auto& rays = kRays[from];
    for (std::size_t i = first; i < 8; i += step) {
      const TRay& ray = rays[i];
      const int length = ray.length < reach ? ray.length : reach;
      for (int n = 0; n < length; ++n) {
        const std::uint8_t to = ray.square[static_cast<std::size_t>(n)];
        const std::uint8_t code = pos_.cell[to];
        if (!Enterable(code)) break;
        if (legal_.Allows(rule, from, to)) Add(from, to, ' ');
        if (code != pcEmpty) break;
      }
    }
  }

  void KnightMoves(std::uint8_t from, const TPieceRule& rule) {
    const TKnightTargets& targets = kKnightTargets[from];
    for (std::size_t n = 0; n < targets.count; ++n) {
      const std::uint8_t to = targets.square[n];
      if (Enterable(pos_.cell[to]) && legal_.Allows(rule, from, to)) Add(from, to, ' ');
    }
  }

  void PawnMoves(std::uint8_t from, const TPieceRule& rule) {
    const int forward = white_ ? 10 : -10;
    const std::uint8_t single = Step(from, forward);
    if (Free(single)) {
      PawnMove(from, single, rule);
      const bool startRank = white_ ? (from >= 22 && from <= 29) : (from >= 72 && from <= 79);
      const std::uint8_t twice = Step(from, 2 * forward);
      if (startRank && Free(twice)) PawnMove(from, twice, rule);
    }
    // First the capture towards the a-file, then the one towards the h-file.
    const std::uint8_t enPassantPawn = white_ ? pcBlackPawnEP : pcWhitePawnEP;
    for (const int side : {-1, 1}) {
      const std::uint8_t to = Step(from, forward + side);
      if (!IsBoardSquare(to)) continue;
      const std::uint8_t beside = Step(from, side);
      const bool capture = IsSidePiece(pos_.cell[to], !white_);
      const bool enPassant = IsBoardSquare(beside) && pos_.cell[beside] == enPassantPawn;
      if (capture || enPassant) PawnMove(from, to, rule);
    }
  }

  // One test serves all four promotion entries.
  void PawnMove(std::uint8_t from, std::uint8_t to, const TPieceRule& rule) {
    if (!legal_.Allows(rule, from, to)) return;
    const bool promotion = white_ ? to >= 82 : to <= 19;
    if (!promotion) {
      Add(from, to, ' ');
      return;
    }
    for (const char letter : {'Q', 'R', 'B', 'N'}) Add(from, to, letter);
  }

  bool Free(std::uint8_t cell) const { return IsBoardSquare(cell) && pos_.cell[cell] == pcEmpty; }
  bool RookReady(std::uint8_t cell) const {
    return IsBoardSquare(cell) && pos_.cell[cell] == (white_ ? pcWhiteRookUnmoved : pcBlackRookUnmoved);
  }
  bool Attacked(std::uint8_t cell) const { return IsAttackedBy(pos_, cell, !white_); }
  // The check test made for the legality test answers for the king it looked at.
  bool KingAttacked(std::uint8_t king) const { return scan_.kings.count == 1 ? legal_.InCheck() : Attacked(king); }

  void Add(std::uint8_t from, std::uint8_t to, char promotion) {
    // No position has more legal moves than the list holds; the guard keeps foreign bytes safe.
    if (list_.count < TMoveList::kCapacity) list_.move[static_cast<std::size_t>(list_.count++)] = {from, to, promotion};
  }

  const TPosition& pos_;
  bool white_;
  TBoardScan scan_;
  TLegalityTest legal_;
  TMoveList& list_;
};

// The moves GenerateMoveList lists, from the mailbox, into `list`, which is empty.
void ListOnMailbox(const TPosition& pos, std::uint8_t from, TMoveList& list) {
  TGenerator generator(pos, list);
  if (IsBoardSquare(from)) {
    generator.PieceMoves(from);
  } else {
    generator.AllPieceMoves();
  }
  generator.CastlingMoves(from);
}

#ifndef NDEBUG
bool SameAsMailbox(const TPosition& pos, std::uint8_t from, const TMoveList& list) {
  TMoveList mailbox;
  ListOnMailbox(pos, from, mailbox);
  return SameMoves(list, mailbox);
}
#endif

}  // namespace
}  // namespace chess_detail

int GenerateMoveList(const TPosition& pos, std::uint8_t from, TMoveList& list) {
  list.count = 0;
  if (pos.State() != stWhiteToMove && pos.State() != stBlackToMove) return 0;
  if (chess_detail::TBoard board; chess_detail::ReadBoard(pos, board)) {
    chess_detail::ListLegalMoves(board, from, list);
    assert(chess_detail::SameAsMailbox(pos, from, list));
    return list.count;
  }
  chess_detail::ListOnMailbox(pos, from, list);
  return list.count;
}

int CountMoves(const TPosition& pos) {
  if (chess_detail::TBoard board; chess_detail::ReadBoard(pos, board)) {
    return static_cast<int>(chess_detail::FastestLegalMoveCount()(chess_detail::AttackTables(), board));
  }
  TMoveList list;
  return GenerateMoveList(pos, 0, list);
}

int GenerateMoves(const TPosition& pos, std::uint8_t from, TMoveTable& table) {
  for (auto& text : table.entry) text.fill(' ');
  TMoveList list;
  table.count = GenerateMoveList(pos, from, list);
  for (int n = 0; n < table.count; ++n) {
    table.entry[static_cast<std::size_t>(n)] = list.move[static_cast<std::size_t>(n)].Chars();
  }
  return table.count;
}

int GenerateMovesTo(const TPosition& pos, std::uint8_t to, TMoveList& list) {
  list.count = 0;
  if (const chess_detail::TKeptPosition* kept = chess_detail::KeptPosition(pos)) {
    chess_detail::ListLegalMovesTo(kept->board, kept->destinations, to, list);
    return list.count;
  }
  TMoveList all;
  GenerateMoveList(pos, 0, all);
  for (int i = 0; i < all.count; ++i) {
    const TMove& move = all.move[static_cast<std::size_t>(i)];
    if (move.to == to) list.move[static_cast<std::size_t>(list.count++)] = move;
  }
  return list.count;
}

bool ReadMoveText(std::string& text, TMove& move) {
  for (const std::size_t i : {std::size_t{0}, std::size_t{2}}) {
    if (i < text.size()) text[i] = LoCaseChar(text[i]);
  }
  if (text.size() == 4) text.push_back(' ');
  if (text.size() != 5) return false;
  const std::string_view view(text);
  move = TMove{SquareOf(view.substr(0, 2)), SquareOf(view.substr(2, 2)), text[4]};
  return IsBoardSquare(move.from);
}

bool IsLegalMove(const TPosition& pos, std::string& text) {
  // The lowering of ReadMoveText leaves both result texts as they are.
  if (text == "0-1") return IsWhiteSideState(pos.State());
  if (text == "1-0") return IsBlackSideState(pos.State());
  TMove move{};
  if (!ReadMoveText(text, move)) return false;
  TMoveList list;
  const int count = GenerateMoveList(pos, move.from, list);
  for (int n = 0; n < count; ++n) {
    if (list.move[static_cast<std::size_t>(n)] == move) return true;
  }
  return false;
}
