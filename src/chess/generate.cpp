// The legal move generator. Candidates are produced in the fixed order (squares upwards, each
// piece's offsets in table order, promotions Q R B N, castling last, long before short) and each
// is kept when it leaves the mover's king safe.
#include "chess/attack_search.h"
#include "chess/directions.h"
#include "chess/legality.h"
#include "chess/moves.h"

namespace chess_detail {
namespace {

class TGenerator {
 public:
  TGenerator(const TPosition& pos, TMoveList& list)
      : pos_(pos), white_(pos.State() == stWhiteToMove), legal_(pos, white_), list_(list) {}

  void PieceMoves(std::uint8_t from) {
    const std::uint8_t code = pos_.cell[from];
    if (IsPawnCode(code)) {
      PawnMoves(from);
    } else if (IsKnightCode(code)) {
      StepMoves(from, kKnightSteps, false);
    } else if (code == pcWhiteBishop || code == pcBlackBishop) {
      StepMoves(from, kBishopSteps, true);
    } else if (IsRookCode(code)) {
      StepMoves(from, kRookSteps, true);
    } else if (code == pcWhiteQueen || code == pcBlackQueen) {
      StepMoves(from, kQueenSteps, true);
    } else if (IsKingCode(code)) {
      StepMoves(from, kQueenSteps, false);
    }
  }

  bool Owns(std::uint8_t code) const { return IsSidePiece(code, white_); }

  void CastlingMoves(std::uint8_t from) {
    const std::uint8_t king = FindUnmovedKing();
    if (king == 0 || (IsBoardSquare(from) && from != king) || Attacked(king)) return;
    if (RookReady(Step(king, -4)) && Free(Step(king, -3)) && Free(Step(king, -2)) && Free(Step(king, -1)) &&
        !Attacked(Step(king, -2)) && !Attacked(Step(king, -1))) {
      Add(king, Step(king, -2), ' ');
    }
    if (RookReady(Step(king, 3)) && Free(Step(king, 1)) && Free(Step(king, 2)) && !Attacked(Step(king, 1)) &&
        !Attacked(Step(king, 2))) {
      Add(king, Step(king, 2), ' ');
    }
  }

 private:
  template <std::size_t N>
  void StepMoves(std::uint8_t from, const std::array<int, N>& offsets, bool sliding) {
    for (const int offset : offsets) {
      for (std::uint8_t to = Step(from, offset); IsBoardSquare(to); to = Step(to, offset)) {
        const std::uint8_t code = pos_.cell[to];
        const bool enemy = IsSidePiece(code, !white_);
        if (code != pcEmpty && !enemy) break;  // own piece, or a byte that is no piece
        if (legal_.Allows(from, to)) Add(from, to, ' ');
        if (enemy || !sliding) break;
      }
    }
  }

  void PawnMoves(std::uint8_t from) {
    const int forward = white_ ? 10 : -10;
    const std::uint8_t single = Step(from, forward);
    if (Free(single)) {
      PawnMove(from, single);
      const bool startRank = white_ ? (from >= 22 && from <= 29) : (from >= 72 && from <= 79);
      const std::uint8_t twice = Step(from, 2 * forward);
      if (startRank && Free(twice)) PawnMove(from, twice);
    }
    const std::uint8_t enPassantPawn = white_ ? pcBlackPawnEP : pcWhitePawnEP;
    for (const int side : {-1, 1}) {
      const std::uint8_t to = Step(from, forward + side);
      if (!IsBoardSquare(to)) continue;
      const std::uint8_t beside = Step(from, side);
      const bool capture = IsSidePiece(pos_.cell[to], !white_);
      const bool enPassant = IsBoardSquare(beside) && pos_.cell[beside] == enPassantPawn;
      if (capture || enPassant) PawnMove(from, to);
    }
  }

  void PawnMove(std::uint8_t from, std::uint8_t to) {
    if (!legal_.Allows(from, to)) return;
    const bool promotion = white_ ? to >= 82 : to <= 19;
    if (!promotion) {
      Add(from, to, ' ');
      return;
    }
    for (const char letter : {'Q', 'R', 'B', 'N'}) Add(from, to, letter);
  }

  std::uint8_t FindUnmovedKing() const {
    const std::uint8_t unmoved = white_ ? pcWhiteKingUnmoved : pcBlackKingUnmoved;
    for (std::uint8_t square = 12; square <= 89; ++square) {
      if (IsBoardSquare(square) && pos_.cell[square] == unmoved) return square;
    }
    return 0;
  }
  bool Free(std::uint8_t cell) const { return IsBoardSquare(cell) && pos_.cell[cell] == pcEmpty; }
  bool RookReady(std::uint8_t cell) const {
    return IsBoardSquare(cell) && pos_.cell[cell] == (white_ ? pcWhiteRookUnmoved : pcBlackRookUnmoved);
  }
  bool Attacked(std::uint8_t cell) const { return IsAttackedBy(pos_, cell, !white_); }

  void Add(std::uint8_t from, std::uint8_t to, char promotion) {
    // No position has more legal moves than the list holds; the guard keeps foreign bytes safe.
    if (list_.count < TMoveList::kCapacity) list_.move[static_cast<std::size_t>(list_.count++)] = {from, to, promotion};
  }

  const TPosition& pos_;
  bool white_;
  TLegalityTest legal_;
  TMoveList& list_;
};

}  // namespace
}  // namespace chess_detail

int GenerateMoveList(const TPosition& pos, std::uint8_t from, TMoveList& list) {
  list.count = 0;
  if (pos.State() != stWhiteToMove && pos.State() != stBlackToMove) return 0;
  chess_detail::TGenerator generator(pos, list);
  if (IsBoardSquare(from)) {
    if (generator.Owns(pos.cell[from])) generator.PieceMoves(from);
  } else {
    for (std::uint8_t square = 12; square <= 89; ++square) {
      if (IsBoardSquare(square) && generator.Owns(pos.cell[square])) generator.PieceMoves(square);
    }
  }
  generator.CastlingMoves(from);
  return list.count;
}

int CountMoves(const TPosition& pos) {
  TMoveList list;
  return GenerateMoveList(pos, 0, list);
}

int GenerateMoves(const TPosition& pos, std::uint8_t from, TMoveTable& table) {
  for (auto& text : table.entry) text.fill(' ');
  TMoveList list;
  table.count = GenerateMoveList(pos, from, list);
  for (int n = 0; n < table.count; ++n) {
    const TMove& move = list.move[static_cast<std::size_t>(n)];
    const std::string text = move.Text();
    std::copy(text.begin(), text.end(), table.entry[static_cast<std::size_t>(n)].begin());
  }
  return table.count;
}

bool IsLegalMove(const TPosition& pos, std::string& text) {
  for (const std::size_t i : {std::size_t{0}, std::size_t{2}}) {
    if (i < text.size() && text[i] >= 'A' && text[i] <= 'Z') text[i] = static_cast<char>(text[i] - 'A' + 'a');
  }
  if (text == "0-1") return IsWhiteSideState(pos.State());
  if (text == "1-0") return IsBlackSideState(pos.State());
  if (text.size() == 4) text.push_back(' ');
  if (text.size() != 5) return false;
  const std::uint8_t from = SquareOf(std::string_view(text).substr(0, 2));
  if (!IsBoardSquare(from)) return false;
  TMoveTable table;
  const int count = GenerateMoves(pos, from, table);
  for (int n = 1; n <= count; ++n) {
    if (table.Move(n) == text) return true;
  }
  return false;
}
