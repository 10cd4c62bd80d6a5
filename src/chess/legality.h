// Decides whether a candidate move leaves the mover's king safe, with the same result as playing
// it on a copy and asking KingSafe, but without playing it where the board shows the answer: the
// checkers of the king and the pins against it are found once per position, which gives each
// piece the set of destinations that keep the king safe.
#pragma once

#include <array>
#include <cstdint>

#include "chess/attack_search.h"
#include "chess/position.h"

namespace chess_detail {

// The bit of a board square in a 64-bit square set (bit SquareIndex(square)).
inline constexpr std::array<std::uint8_t, 102> kSquareBit = [] {
  std::array<std::uint8_t, 102> table{};
  for (int index = 0; index < 64; ++index) {
    table[static_cast<std::size_t>((index >> 3) * 10 + (index & 7) + 12)] = static_cast<std::uint8_t>(index);
  }
  return table;
}();
inline std::uint64_t SquareBit(std::uint8_t square) { return 1ull << kSquareBit[square]; }

// How the moves of one piece are tested.
struct TPieceRule {
  enum class TKind : std::uint8_t {
    kBySquares,  // the destination must be in `squares`
    kPawnMove,   // the same, unless the move takes a marked pawn behind its destination
    kKingMove,   // the destination must not be attacked once the king has left its square
    kByPlaying,  // play the move on a copy and ask KingSafe
  };
  TKind kind = TKind::kBySquares;
  std::uint64_t squares = ~0ull;
};

class TLegalityTest {
 public:
  // Prepares the test for the side to move of `pos` (White when `white`), whose kings are `kings`;
  // `markedPawns` tells whether any pawn on the board carries an en-passant mark.
  TLegalityTest(const TPosition& pos, bool white, TKingCells kings, bool markedPawns);

  // The rule for the moves of the mover's piece on `from`.
  TPieceRule RuleFor(std::uint8_t from) const;

  // True when playing from -> to (the mover's piece on `from`, tested by `rule`) leaves the
  // mover's king unattacked.
  bool Allows(const TPieceRule& rule, std::uint8_t from, std::uint8_t to) const {
    if (rule.kind == TPieceRule::TKind::kBySquares) return (rule.squares & SquareBit(to)) != 0;
    return AllowsSpecial(rule, from, to);
  }

  // True when the mover's only king is attacked (asked only when the mover has one king).
  bool InCheck() const { return checkers_ > 0; }

 private:
  enum class TMode : std::uint8_t { kNoKing, kByPlaying, kByBoard };

  bool AllowsSpecial(const TPieceRule& rule, std::uint8_t from, std::uint8_t to) const;
  bool AllowsByPlaying(std::uint8_t from, std::uint8_t to) const;
  void FindChecksAndPins();

  const TPosition& pos_;
  bool white_;
  bool markedPawns_;
  TMode mode_ = TMode::kByBoard;
  std::uint8_t king_ = 0;
  int checkers_ = 0;
  std::uint64_t evasions_ = ~0ull;  // destinations that end a check (all while not in check)
  int pinCount_ = 0;
  std::array<std::uint8_t, 8> pinned_{};    // pinned pieces
  std::array<std::uint64_t, 8> pinLine_{};  // the squares each may still move to
};

}  // namespace chess_detail
