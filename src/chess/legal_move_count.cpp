#include "chess/legal_move_count.h"

#include "chess/board_moves.h"

namespace chess_detail {
namespace {

struct TPortableCount {
  int operator()(TBitboard set) const { return CountSquaresPortably(set); }
};

std::uint64_t CountPortably(const TAttackTables& tables, const TBoard& board) {
  return CountLegalMoves<TPortableCount>(tables, board);
}

// A build for x86-64 processors without POPCNT gets a second count for those that have it: the
// whole generation inlined into one function compiled for that instruction, so that no count
// inside it calls out, chosen once and called once per board.
#ifdef VM_X86_64_WITHOUT_POPCNT
struct TInstructionCount {
  int operator()(TBitboard set) const { return __builtin_popcountll(set); }
};

[[gnu::target("popcnt"), gnu::flatten]] std::uint64_t CountWithInstruction(const TAttackTables& tables,
                                                                           const TBoard& board) {
  return CountLegalMoves<TInstructionCount>(tables, board);
}

TLegalMoveCount ChooseFastest() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("popcnt") ? CountWithInstruction : CountPortably;
}
#else
// The build's own count already is the fastest (the instruction, or the only way there is).
std::uint64_t CountAsBuilt(const TAttackTables& tables, const TBoard& board) { return CountLegalMoves(tables, board); }

TLegalMoveCount ChooseFastest() { return CountAsBuilt; }
#endif

}  // namespace

TLegalMoveCount FastestLegalMoveCount() {
  static const TLegalMoveCount fastest = ChooseFastest();
  return fastest;
}

TLegalMoveCount PortableLegalMoveCount() { return CountPortably; }

}  // namespace chess_detail
