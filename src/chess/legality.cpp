#include "chess/legality.h"

#include "chess/attack_search.h"
#include "chess/directions.h"
#include "chess/moves.h"

namespace chess_detail {

namespace {

constexpr std::array<std::uint8_t, 102> kSquareBit = [] {
  std::array<std::uint8_t, 102> table{};
  for (int index = 0; index < 64; ++index) {
    table[static_cast<std::size_t>((index >> 3) * 10 + (index & 7) + 12)] = static_cast<std::uint8_t>(index);
  }
  return table;
}();

std::uint64_t Bit(std::uint8_t square) { return 1ull << kSquareBit[square]; }

bool IsPawnCapturer(std::uint8_t code, bool white) {
  return white ? (code == pcWhitePawn || code == pcWhitePawnEP) : (code == pcBlackPawn || code == pcBlackPawnEP);
}

}  // namespace

TLegalityTest::TLegalityTest(const TPosition& pos, bool white) : pos_(pos), white_(white) {
  const TKingCells king = FindKing(pos, white);
  if (king.count == 0) {
    mode_ = TMode::kNoKing;
  } else if (king.count > 1) {
    // Which king KingSafe looks at may change with the move: play every candidate.
    mode_ = TMode::kByPlaying;
  } else {
    king_ = king.square;
    FindChecksAndPins();
  }
}

void TLegalityTest::FindChecksAndPins() {
  const bool enemy = !white_;
  int checkers = 0;
  std::uint64_t evasions = 0;
  const auto addChecker = [&](std::uint64_t squares) {
    ++checkers;
    evasions |= squares;
  };

  for (const int offset : enemy ? std::array<int, 2>{-11, -9} : std::array<int, 2>{9, 11}) {
    const std::uint8_t cell = Step(king_, offset);
    if (IsBoardSquare(cell) && IsPawnCapturer(pos_.cell[cell], enemy)) addChecker(Bit(cell));
  }
  const std::uint8_t knight = enemy ? pcWhiteKnight : pcBlackKnight;
  for (const int offset : kKnightSteps) {
    const std::uint8_t cell = Step(king_, offset);
    if (IsBoardSquare(cell) && pos_.cell[cell] == knight) addChecker(Bit(cell));
  }
  for (const int offset : kQueenSteps) {
    const bool diagonal = IsDiagonalStep(offset);
    std::uint64_t line = 0;
    std::uint8_t shield = 0;  // the mover's piece first on the line, if any
    std::uint8_t cell = Step(king_, offset);
    for (; IsBoardSquare(cell); cell = Step(cell, offset)) {
      line |= Bit(cell);
      const std::uint8_t code = pos_.cell[cell];
      if (code == pcEmpty) continue;
      const bool slider = IsSidePiece(code, enemy) && (diagonal ? IsDiagonalSlider(code) : IsStraightSlider(code));
      if (shield == 0 && IsSidePiece(code, enemy) && (slider || (line == Bit(cell) && IsKingCode(code)))) {
        addChecker(line);
      } else if (shield != 0 && slider) {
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
  evasions_ = checkers == 0 ? ~0ull : checkers == 1 ? evasions : 0;
}

bool TLegalityTest::AllowsByPlaying(std::uint8_t from, std::uint8_t to) const {
  return KingSafe(MakeMove(pos_, TMove{from, to, ' '}, true), white_);
}

bool TLegalityTest::Allows(std::uint8_t from, std::uint8_t to) const {
  switch (mode_) {
    case TMode::kNoKing: return true;
    case TMode::kByPlaying: return AllowsByPlaying(from, to);
    case TMode::kByBoard: break;
  }
  if (from == king_) return !IsAttackedBy(pos_, to, !white_, king_);
  if (IsPawnCode(pos_.cell[from])) {
    // A pawn move that removes a pawn behind its destination (en passant) changes two lines at once.
    const std::uint8_t behind = Step(to, white_ ? -10 : 10);
    if (IsBoardSquare(behind) && (pos_.cell[behind] == pcWhitePawnEP || pos_.cell[behind] == pcBlackPawnEP)) {
      return AllowsByPlaying(from, to);
    }
  }
  std::uint64_t allowed = evasions_;
  for (int i = 0; i < pinCount_; ++i) {
    if (pinned_[static_cast<std::size_t>(i)] == from) allowed &= pinLine_[static_cast<std::size_t>(i)];
  }
  return (allowed & Bit(to)) != 0;
}

}  // namespace chess_detail
