// Decides whether a candidate move leaves the mover's king safe, with the result of playing it on
// a copy and asking KingSafe, but without playing it where the board shows the answer: the king's
// checkers and the pins against it are found once per position.
#pragma once

#include <array>
#include <cstdint>

#include "chess/position.h"

namespace chess_detail {

class TLegalityTest {
 public:
  // Prepares the test for the side to move of `pos` (White when `white`).
  TLegalityTest(const TPosition& pos, bool white);

  // True when playing from -> to (both board squares, the mover's piece on `from`) leaves the
  // mover's king unattacked.
  bool Allows(std::uint8_t from, std::uint8_t to) const;

 private:
  enum class TMode { kNoKing, kByPlaying, kByBoard };

  bool AllowsByPlaying(std::uint8_t from, std::uint8_t to) const;
  void FindChecksAndPins();

  const TPosition& pos_;
  bool white_;
  TMode mode_ = TMode::kByBoard;
  std::uint8_t king_ = 0;
  std::uint64_t evasions_ = ~0ull;  // destinations that end a check (all while not in check)
  int pinCount_ = 0;
  std::array<std::uint8_t, 8> pinned_{};      // pinned pieces
  std::array<std::uint64_t, 8> pinLine_{};    // the squares each may still move to
};

}  // namespace chess_detail
