// The oracle for the move generator: the rules followed step by step, every candidate played on a
// copy of the position and kept when the mover's king is then safe. The real generator must list
// exactly the same texts in exactly the same order.
#pragma once

#include <string>
#include <vector>

#include "chess/moves.h"
#include "chess/position.h"

namespace chess_test {

// Moves gathers its list in a fixed order: pieces by ascending square, each by its own offset
// order, then castling. Since order is compared too, rearranging a loop or an offset table changes
// the expected result.
class TReferenceGenerator {
 public:
  explicit TReferenceGenerator(const TPosition& pos) : pos_(pos), white_(pos.State() == stWhiteToMove) {}

  // A board square in from limits the list to the piece standing there; another value, such as 0,
  // asks for the whole side. With neither side to move the list is empty.
  std::vector<std::string> Moves(std::uint8_t from) {
    moves_.clear();
    if (pos_.State() != stWhiteToMove && pos_.State() != stBlackToMove) return moves_;
    for (int square = 12; square <= 89; ++square) {
      const auto r = static_cast<std::uint8_t>(square);
      if (!IsBoardSquare(r) || (IsBoardSquare(from) && r != from) || !Own(pos_.cell[r])) continue;
      PieceMoves(r);
    }
    Castling(from);
    return moves_;
  }

 private:
  // The sum is narrowed to a byte, so a step below zero wraps to a high number: 12 - 21 becomes
  // 247, which IsBoardSquare refuses.
  static std::uint8_t At(std::uint8_t cell, int offset) { return static_cast<std::uint8_t>(cell + offset); }
  bool Own(std::uint8_t code) const { return white_ ? IsWhitePiece(code) : IsBlackPiece(code); }
  bool Enemy(std::uint8_t code) const { return white_ ? IsBlackPiece(code) : IsWhitePiece(code); }
  bool Empty(std::uint8_t cell) const { return IsBoardSquare(cell) && pos_.cell[cell] == pcEmpty; }
  bool Attacked(std::uint8_t cell) const {
    const TAttackFlags flags = SquareAttacked(pos_, cell);
    return white_ ? flags.byBlack : flags.byWhite;
  }

  bool Legal(std::uint8_t from, std::uint8_t to) const {
    const std::string text = SquareName(from) + SquareName(to) + " ";
    return KingSafe(MakeMove(pos_, text, true), white_);
  }
  void Add(std::uint8_t from, std::uint8_t to, char fifth) {
    moves_.push_back(SquareName(from) + SquareName(to) + fifth);
  }
  void AddTested(std::uint8_t from, std::uint8_t to, bool promotion) {
    if (!Legal(from, to)) return;
    if (!promotion) {
      Add(from, to, ' ');
      return;
    }
    // One king test serves all four pieces, because whichever piece the pawn becomes, it blocks
    // the same lines to its own king.
    for (const char letter : {'Q', 'R', 'B', 'N'}) Add(from, to, letter);
  }

  void PieceMoves(std::uint8_t r) {
    const std::uint8_t code = pos_.cell[r];
    static const std::vector<int> kKnight = {-21, -12, 8, 19, 21, 12, -8, -19};
    static const std::vector<int> kBishop = {9, 11, -9, -11};
    static const std::vector<int> kRook = {-1, 10, 1, -10};
    static const std::vector<int> kQueen = {-1, 9, 10, 11, 1, -9, -10, -11};
    if (code >= 1 && code <= 4) return PawnMoves(r);
    if (code == 5 || code == 6) return Walk(r, kKnight, false);
    if (code == 7 || code == 8) return Walk(r, kBishop, true);
    if (code >= 9 && code <= 12) return Walk(r, kRook, true);
    if (code == 13 || code == 14) return Walk(r, kQueen, true);
    if (code >= 15 && code <= 18) return Walk(r, kQueen, false);
  }

  void Walk(std::uint8_t r, const std::vector<int>& offsets, bool sliding) {
    for (const int d : offsets) {
      for (std::uint8_t t = At(r, d); IsBoardSquare(t); t = At(t, d)) {
        const std::uint8_t code = pos_.cell[t];
        if (code != pcEmpty && !Enemy(code)) break;  // own piece, or a byte that is no piece
        // An illegal square does not end the walk: in check, a nearer square may leave the king
        // attacked while a farther one blocks the line or takes the checker.
        if (Legal(r, t)) Add(r, t, ' ');
        if (Enemy(code) || !sliding) break;
      }
    }
  }

  void PawnMoves(std::uint8_t r) {
    const int step = white_ ? 10 : -10;
    const bool startRank = white_ ? r >= 22 && r <= 29 : r >= 72 && r <= 79;
    const auto promotionRank = [&](std::uint8_t t) { return white_ ? t >= 82 && t <= 89 : t >= 12 && t <= 19; };
    if (Empty(At(r, step))) {
      AddTested(r, At(r, step), promotionRank(At(r, step)));
      // This hangs on the square in between being empty, not on the single step being legal. With
      // a White king on a4, a Black rook on h4 and a pawn on e2, e3 is illegal but e4 blocks the
      // check.
      if (startRank && Empty(At(r, 2 * step))) AddTested(r, At(r, 2 * step), false);
    }
    const std::uint8_t enPassantPawn = white_ ? pcBlackPawnEP : pcWhitePawnEP;
    const int captures[2] = {white_ ? 9 : -11, white_ ? 11 : -9};
    const int besides[2] = {-1, 1};
    for (int i = 0; i < 2; ++i) {
      const std::uint8_t t = At(r, captures[i]);
      // The two arrays go in pairs: the capture square and the square beside lie on the same file.
      // A White pawn on e5, 56, captures on 65, d6, and looks beside it at 55, d5, for the en
      // passant pawn.
      const std::uint8_t beside = At(r, besides[i]);
      if (!IsBoardSquare(t)) continue;
      if (Enemy(pos_.cell[t]) || (IsBoardSquare(beside) && pos_.cell[beside] == enPassantPawn)) {
        AddTested(r, t, promotionRank(t));
      }
    }
  }

  void Castling(std::uint8_t from) {
    const std::uint8_t unmovedKing = white_ ? pcWhiteKingUnmoved : pcBlackKingUnmoved;
    const std::uint8_t unmovedRook = white_ ? pcWhiteRookUnmoved : pcBlackRookUnmoved;
    std::uint8_t k = 0;
    for (int square = 12; square <= 89 && k == 0; ++square) {
      if (IsBoardSquare(static_cast<std::uint8_t>(square)) &&
          pos_.cell[static_cast<std::size_t>(square)] == unmovedKing) {
        k = static_cast<std::uint8_t>(square);
      }
    }
    if (k == 0 || (IsBoardSquare(from) && from != k) || Attacked(k)) return;
    const auto rook = [&](std::uint8_t cell) { return IsBoardSquare(cell) && pos_.cell[cell] == unmovedRook; };
    // The rook's neighbour must be empty but may be attacked, since the king never crosses it:
    // from e1, 16, squares 13 to 15 must be empty and only 14 and 15 unattacked. Those attack
    // tests stand in for Legal, so Add is called directly.
    if (rook(At(k, -4)) && Empty(At(k, -3)) && Empty(At(k, -2)) && Empty(At(k, -1)) && !Attacked(At(k, -2)) &&
        !Attacked(At(k, -1))) {
      Add(k, At(k, -2), ' ');
    }
    if (rook(At(k, 3)) && Empty(At(k, 1)) && Empty(At(k, 2)) && !Attacked(At(k, 1)) && !Attacked(At(k, 2))) {
      Add(k, At(k, 2), ' ');
    }
  }

  // Held by reference, so the position must outlive the generator. white_ is fixed at construction
  // and does not follow a later change of side.
  const TPosition& pos_;
  bool white_;
  std::vector<std::string> moves_;
};

}  // namespace chess_test
