// Cell offsets on the 10 x 10 grid: +10 is one rank towards rank 8, +1 one file towards h.
// The order of each list is the order in which moves are generated.
#pragma once

#include <array>
#include <cstdint>

namespace chess_detail {

inline constexpr std::array<int, 8> kKnightSteps = {-21, -12, 8, 19, 21, 12, -8, -19};
// Queen and king; the bishop's directions are the odd entries (+9, +11, -9, -11) and the rook's
// the even ones (-1, +10, +1, -10), each in the order it searches them.
inline constexpr std::array<int, 8> kQueenSteps = {-1, 9, 10, 11, 1, -9, -10, -11};

// A cell reached by a step; unsigned 8-bit arithmetic, so a step off the low end wraps above 89.
inline std::uint8_t Step(std::uint8_t cell, int offset) { return static_cast<std::uint8_t>(cell + offset); }

inline constexpr bool IsPawnCode(std::uint8_t code) { return code >= 1 && code <= 4; }
inline constexpr bool IsKnightCode(std::uint8_t code) { return code == 5 || code == 6; }
inline constexpr bool IsRookCode(std::uint8_t code) { return code >= 9 && code <= 12; }
inline constexpr bool IsKingCode(std::uint8_t code) { return code >= 15 && code <= 18; }
// Pieces that slide along diagonals (bishops, queens) or along ranks and files (rooks, queens).
inline constexpr bool IsDiagonalSlider(std::uint8_t code) { return code == 7 || code == 8 || code == 13 || code == 14; }
inline constexpr bool IsStraightSlider(std::uint8_t code) { return IsRookCode(code) || code == 13 || code == 14; }
inline constexpr bool IsDiagonalStep(int offset) {
  return offset == 9 || offset == 11 || offset == -9 || offset == -11;
}

}  // namespace chess_detail

namespace chess_detail {

// The board squares along one direction from a cell, nearest first, as stepping with the offset
// and stopping at the first cell that is not a board square would visit them.
struct TRay {
  std::array<std::uint8_t, 7> square{};
  std::uint8_t length = 0;
};

// The knight's destinations from a cell, in the order of kKnightSteps.
struct TKnightTargets {
  std::array<std::uint8_t, 8> square{};
  std::uint8_t count = 0;
};

inline constexpr bool IsGridSquare(int cell) { return cell >= 12 && cell <= 89 && cell % 10 >= 2 && cell % 10 <= 9; }

// kRays[cell][i] follows kQueenSteps[i]; rook directions are the even i, bishop ones the odd i.
inline constexpr auto kRays = [] {
  std::array<std::array<TRay, 8>, 102> rays{};
  for (int cell = 0; cell < 102; ++cell) {
    if (!IsGridSquare(cell)) continue;
    for (std::size_t i = 0; i < 8; ++i) {
      TRay& ray = rays[static_cast<std::size_t>(cell)][i];
      for (int next = cell + kQueenSteps[i]; IsGridSquare(next); next += kQueenSteps[i]) {
        ray.square[ray.length++] = static_cast<std::uint8_t>(next);
      }
    }
  }
  return rays;
}();

inline constexpr auto kKnightTargets = [] {
  std::array<TKnightTargets, 102> targets{};
  for (int cell = 0; cell < 102; ++cell) {
    if (!IsGridSquare(cell)) continue;
    TKnightTargets& knight = targets[static_cast<std::size_t>(cell)];
    for (const int offset : kKnightSteps) {
      if (IsGridSquare(cell + offset)) knight.square[knight.count++] = static_cast<std::uint8_t>(cell + offset);
    }
  }
  return targets;
}();

}  // namespace chess_detail
