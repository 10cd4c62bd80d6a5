// Cell offsets on the 10 x 10 grid: +10 is one rank towards rank 8, +1 one file towards h.
// The order of each list is the order in which moves are generated.
#pragma once

#include <array>
#include <cstdint>

namespace chess_detail {

inline constexpr std::array<int, 8> kKnightSteps = {-21, -12, 8, 19, 21, 12, -8, -19};
inline constexpr std::array<int, 4> kBishopSteps = {9, 11, -9, -11};
inline constexpr std::array<int, 4> kRookSteps = {-1, 10, 1, -10};
inline constexpr std::array<int, 8> kQueenSteps = {-1, 9, 10, 11, 1, -9, -10, -11};

// A cell reached by a step; unsigned 8-bit arithmetic, so a step off the low end wraps above 89.
inline std::uint8_t Step(std::uint8_t cell, int offset) {
  return static_cast<std::uint8_t>(cell + offset);
}

inline constexpr bool IsPawnCode(std::uint8_t code) { return code >= 1 && code <= 4; }
inline constexpr bool IsKnightCode(std::uint8_t code) { return code == 5 || code == 6; }
inline constexpr bool IsRookCode(std::uint8_t code) { return code >= 9 && code <= 12; }
inline constexpr bool IsKingCode(std::uint8_t code) { return code >= 15 && code <= 18; }
// Pieces that slide along diagonals (bishops, queens) or along ranks and files (rooks, queens).
inline constexpr bool IsDiagonalSlider(std::uint8_t code) {
  return code == 7 || code == 8 || code == 13 || code == 14;
}
inline constexpr bool IsStraightSlider(std::uint8_t code) {
  return IsRookCode(code) || code == 13 || code == 14;
}
inline constexpr bool IsDiagonalStep(int offset) {
  return offset == 9 || offset == 11 || offset == -9 || offset == -11;
}

}  // namespace chess_detail
