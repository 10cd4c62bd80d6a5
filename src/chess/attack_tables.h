// Square sets of the 64 board squares (bit SquareIndex(square): a1 = bit 0, h1 = 7, h8 = 63) and
// the attack tables read by the fast move counter: knight, king and pawn attacks, the lines
// between squares, and rook and bishop attacks looked up by their blockers.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace chess_detail {

using TBitboard = std::uint64_t;

inline constexpr TBitboard Bit(int index) { return TBitboard{1} << index; }

// The lowest square index of a non-empty set, taken out of the set.
inline int PopFirst(TBitboard& set) {
  const int index = std::countr_zero(set);
  set &= set - 1;
  return index;
}

// The number of squares in a set by adding bit pairs, nibbles and bytes in place: what any
// processor runs.
inline int CountSquaresPortably(TBitboard set) {
  set -= (set >> 1) & 0x5555555555555555ull;
  set = (set & 0x3333333333333333ull) + ((set >> 2) & 0x3333333333333333ull);
  set = (set + (set >> 4)) & 0x0F0F0F0F0F0F0F0Full;
  return static_cast<int>((set * 0x0101010101010101ull) >> 56);
}

// Defined where the build targets an x86-64 without the population count instruction: there
// std::popcount becomes a library call, slower than counting portably, and the processor that
// runs the program may still have the instruction.
#if defined(__x86_64__) && !defined(__POPCNT__)
#define VM_X86_64_WITHOUT_POPCNT 1
#endif

// The number of squares in a set, the fastest way the build's target has.
inline int CountSquares(TBitboard set) {
#ifdef VM_X86_64_WITHOUT_POPCNT
  return CountSquaresPortably(set);
#else
  return std::popcount(set);
#endif
}

// A slider's attacks from one square: the blockers that matter, multiplied by a constant chosen
// so that every set of them lands on a slot of its own or on one with the same attacks.
struct TSliderSquare {
  TBitboard mask = 0;
  TBitboard multiplier = 0;
  const TBitboard* attacks = nullptr;
  unsigned shift = 0;

  TBitboard Lookup(TBitboard occupied) const { return attacks[((occupied & mask) * multiplier) >> shift]; }
};

struct TAttackTables {
  std::array<TBitboard, 64> knight{};
  std::array<TBitboard, 64> king{};
  std::array<std::array<TBitboard, 64>, 2> pawn{};      // [0] a White pawn's captures, [1] a Black one's
  std::array<std::array<TBitboard, 64>, 64> between{};  // squares strictly between two on a line
  std::array<std::array<TBitboard, 64>, 64> line{};     // the whole line through both; 0 if none
  std::array<TSliderSquare, 64> rook{};
  std::array<TSliderSquare, 64> bishop{};
  std::array<TBitboard, 102400 + 5248> sliderAttacks{};  // the slots of all rook and bishop squares

  TAttackTables();
  TAttackTables(const TAttackTables&) = delete;
  TAttackTables& operator=(const TAttackTables&) = delete;

  TBitboard Rook(int square, TBitboard occupied) const {
    return rook[static_cast<std::size_t>(square)].Lookup(occupied);
  }
  TBitboard Bishop(int square, TBitboard occupied) const {
    return bishop[static_cast<std::size_t>(square)].Lookup(occupied);
  }
};

// The tables, built on first use.
const TAttackTables& AttackTables();

}  // namespace chess_detail
