/*
 * Works out once, from the king's square, which enemy pieces give check and which of the mover's
 * pieces are pinned, and turns that into a destination mask per piece. RuleFor picks the test a
 * piece needs, and AllowsSpecial handles what a mask alone cannot express. With no king every move
 * passes; with several, each candidate is played out.
 */
#include "chess/legality.h"

#include "chess/directions.h"
#include "chess/moves.h"

namespace chess_detail {

namespace {

bool IsPawnOf(std::uint8_t code, bool white) {
  return white ? (code == pcWhitePawn || code == pcWhitePawnEP) : (code == pcBlackPawn || code == pcBlackPawnEP);
}

}  // namespace

TLegalityTest::TLegalityTest(const TPosition& pos, bool white, TKingCells kings, bool markedPawns)
    : pos_(pos), white_(white), markedPawns_(markedPawns) {
  if (kings.count == 0) {
    mode_ = TMode::kNoKing;
  } else if (kings.count > 1) {
    // Which king KingSafe looks at may change with the move: play every candidate.
    mode_ = TMode::kByPlaying;
  } else {
    king_ = kings.Square();
    FindChecksAndPins();
  }
}

// A move other than the king's keeps the king safe when it takes the only checker or steps
// between it and the king, and does not take a pinned piece off the line of its pin.
void TLegalityTest::FindChecksAndPins() {
  const bool enemy = !white_;
  std::uint64_t evasions = 0;
  const auto addChecker = [&](std::uint64_t squares) {
    ++checkers_;
    evasions |= squares;
  };

  // Enemy pawns that attack the king stand on the side they advance from: against a king on e8
  // (86), White pawns give check from 75 and 77.
  for (const int offset : enemy ? std::array<int, 2>{-11, -9} : std::array<int, 2>{9, 11}) {
    const std::uint8_t cell = Step(king_, offset);
    if (IsBoardSquare(cell) && IsPawnOf(pos_.cell[cell], enemy)) addChecker(SquareBit(cell));
  }
  const std::uint8_t knight = enemy ? pcWhiteKnight : pcBlackKnight;
  const TKnightTargets& knights = kKnightTargets[king_];
  for (std::size_t n = 0; n < knights.count; ++n) {
    if (pos_.cell[knights.square[n]] == knight) addChecker(SquareBit(knights.square[n]));
  }
  for (std::size_t i = 0; i < 8; ++i) {
    const bool diagonal = (i & 1) != 0;
    const TRay& ray = kRays[king_][i];
    std::uint64_t line = 0;
    std::uint8_t shield = 0;  // the mover's piece first on the line, if any
    for (std::size_t n = 0; n < ray.length; ++n) {
      const std::uint8_t cell = ray.square[n];
      line |= SquareBit(cell);
      const std::uint8_t code = pos_.cell[cell];
      if (code == pcEmpty) continue;
      const bool enemyPiece = IsSidePiece(code, enemy);
      const bool slider = enemyPiece && (diagonal ? IsDiagonalSlider(code) : IsStraightSlider(code));
      if (shield == 0 && enemyPiece && (slider || (n == 0 && IsKingCode(code)))) {
        addChecker(line);
      } else if (shield != 0 && slider) {
        // The line includes the pinning piece: with the king on e1, a rook on e2 pinned by a rook
        // on e8 may still go to e3 up to e8. A ray adds at most one pin, so eight entries suffice.
        pinned_[static_cast<std::size_t>(pinCount_)] = shield;
        pinLine_[static_cast<std::size_t>(pinCount_)] = line;
        ++pinCount_;
      } else if (shield == 0 && IsSidePiece(code, white_)) {
        shield = cell;
        continue;
      }
      break;
    }
  }
  // One checker can be taken or perhaps blocked; against two, no mask can answer both, so only
  // king moves remain.
  evasions_ = checkers_ == 0 ? ~0ull : checkers_ == 1 ? evasions : 0;
}

TPieceRule TLegalityTest::RuleFor(std::uint8_t from) const {
  using TKind = TPieceRule::TKind;
  switch (mode_) {
    case TMode::kNoKing: return {TKind::kBySquares, ~0ull};
    case TMode::kByPlaying: return {TKind::kByPlaying, 0};
    case TMode::kByBoard: break;
  }
  if (from == king_) return {TKind::kKingMove, 0};
  std::uint64_t squares = evasions_;
  for (int i = 0; i < pinCount_; ++i) {
    // While in check this leaves a pinned piece nothing, because the rays from the king share no
    // square.
    if (pinned_[static_cast<std::size_t>(i)] == from) squares &= pinLine_[static_cast<std::size_t>(i)];
  }
  const bool pawn = IsPawnCode(pos_.cell[from]);
  return {pawn && markedPawns_ ? TKind::kPawnMove : TKind::kBySquares, squares};
}

bool TLegalityTest::AllowsSpecial(const TPieceRule& rule, std::uint8_t from, std::uint8_t to) const {
  switch (rule.kind) {
    // The king's old square counts as vacated: a king on e2 checked by a rook on e8 may not step
    // back to e1.
    case TPieceRule::TKind::kKingMove: return !IsAttackedBy(pos_, to, !white_, king_);
    case TPieceRule::TKind::kByPlaying: return AllowsByPlaying(from, to);
    case TPieceRule::TKind::kPawnMove: {
      // Taking a pawn behind the destination (en passant) opens two lines at once.
      const std::uint8_t behind = Step(to, white_ ? -10 : 10);
      if (IsBoardSquare(behind) && (pos_.cell[behind] == pcWhitePawnEP || pos_.cell[behind] == pcBlackPawnEP)) {
        return AllowsByPlaying(from, to);
      }
      break;
    }
    case TPieceRule::TKind::kBySquares: break;
  }
  return (rule.squares & SquareBit(to)) != 0;
}

bool TLegalityTest::AllowsByPlaying(std::uint8_t from, std::uint8_t to) const {
  // The quick form leaves out SetFinalState, whose move count could lead back into this test. A
  // pawn left unpromoted on the last rank blocks lines just as a new piece would.
  return KingSafe(MakeMove(pos_, TMove{from, to, ' '}, true), white_);
}

}  // namespace chess_detail
