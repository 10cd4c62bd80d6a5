/*
 * Builds the lookup tables that give a piece's attacked squares without walking the board. One
 * constructor run fills the knight, king and pawn sets by single steps, then the slider slots,
 * then the sets for pairs of squares. Sliders rest on one ray walk, which yields both the blocker
 * mask of a square and the attacks stored for each set of blockers. Rook and bishop slots share
 * one array, and each square's entry points to its own stretch of it.
 */
#include "chess/attack_tables.h"

namespace chess_detail {
namespace {

// Multipliers for the rook and the bishop on each square, found by trying sparse random numbers
// until one sends every blocker set of the square to a slot of exactly the square's table size.
// clang-format off
constexpr std::array<TBitboard, 64> kRookMultipliers = {
    0x4880001040008022ull, 0x40c0092000401000ull, 0x41000a2000401100ull, 0x8100100020040901ull,
    0x0a00100200086004ull, 0x2d00010002a82400ull, 0x4400500081080204ull, 0x0100004100008022ull,
    0x00058000804000e1ull, 0x0100402010004000ull, 0x2402002186001240ull, 0x0020040080410200ull,
    0x0000808004000800ull, 0x1002801201040080ull, 0x1244000210010408ull, 0x1202000048842902ull,
    0x0c20208000400088ull, 0x0011010040002087ull, 0x00a0004040100800ull, 0x2010010011002008ull,
    0x0010110008010084ull, 0xc002008080020400ull, 0x8001008080020001ull, 0x0080020001008044ull,
    0x0180104a40002000ull, 0x8020200240005000ull, 0x0110002020080400ull, 0x0090082100100100ull,
    0x2088050100080010ull, 0x0000020080800400ull, 0x0000900400480201ull, 0x0400010a00084084ull,
    0x0040008048800020ull, 0x0100200080804000ull, 0x0012002012004084ull, 0x0050008008080100ull,
    0x40c1000801000410ull, 0x8000020080800400ull, 0x0822423004002188ull, 0x0141040042002081ull,
    0x5140408001010020ull, 0x0010004020004000ull, 0x0000200010008080ull, 0x0208001000808008ull,
    0x0804000408008080ull, 0x1003000400890002ull, 0x6002004134020088ull, 0x00000040b4020001ull,
    0x840d102080084500ull, 0x0140008040200880ull, 0x0500802000100080ull, 0x0048401022000a00ull,
    0x0003001004080100ull, 0x0034010002004040ull, 0x8400b00822014400ull, 0xc040800100004080ull,
    0x00004a0020110082ull, 0x4200108440042101ull, 0x400820820040100aull, 0x0005000810002105ull,
    0x0012002008100402ull, 0x00420004d0010802ull, 0x0008421009081084ull, 0xc018110400409022ull,
};
constexpr std::array<TBitboard, 64> kBishopMultipliers = {
    0x0010010810808a00ull, 0x0008902400802000ull, 0xa00808c408801000ull, 0x3042408101488000ull,
    0x0002021028800100ull, 0x0000900460080408ull, 0x0010420260220102ull, 0x000a020601240200ull,
    0x8080103022084044ull, 0x1004249004010030ull, 0x0016040802084408ull, 0x000844440c841000ull,
    0x0400084840c00200ull, 0x2200084808048000ull, 0x81000b1409144080ull, 0x000c010048020821ull,
    0x0004044124042400ull, 0x2190202001014100ull, 0x0044000810240510ull, 0x0028000404200804ull,
    0x0079000090402001ull, 0x00c2010101010108ull, 0xc802000402410414ull, 0x1210202042080400ull,
    0x001048042458100cull, 0x088411404202080aull, 0x0000208010008081ull, 0x0006020808008048ull,
    0x0001010008104000ull, 0x0090084210805000ull, 0x8802004042011010ull, 0x0100a08042004400ull,
    0x501410c601082000ull, 0x0104420811200104ull, 0x8008405004080020ull, 0x0000600800410810ull,
    0x0018022400004100ull, 0x0805005300960100ull, 0x10b0440500808680ull, 0x00040180a8018420ull,
    0x2000820840412000ull, 0x540401046200b011ull, 0x00d5024022001000ull, 0x8004020a44004800ull,
    0x028102120a000400ull, 0x0002340820204200ull, 0x0430020204000058ull, 0x201421261ea04202ull,
    0x0401008804400840ull, 0x8084240104100040ull, 0x8008042402082400ull, 0x01a2020020880000ull,
    0x2808009120220020ull, 0x0601081090009010ull, 0x0141040800890000ull, 0x0084413801010000ull,
    0x010a010082100200ull, 0x000202a401080980ull, 0x60410010440c0444ull, 0x0000000084840401ull,
    0x00000d2010420200ull, 0x2180020520040104ull, 0x18024002442408a0ull, 0x2a042802404a0200ull,
};
// clang-format on

struct TDirection {
  int rank;
  int file;
};
constexpr std::array<TDirection, 4> kRookDirections = {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
constexpr std::array<TDirection, 4> kBishopDirections = {{{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};

bool OnBoard(int rank, int file) { return rank >= 0 && rank < 8 && file >= 0 && file < 8; }

// The squares a slider on `square` reaches in the four directions, each ray ending at the first
// square of `occupied`; with `edges` false a ray leaves out its last square (the blocker mask).
TBitboard SlideFrom(int square, const std::array<TDirection, 4>& directions, TBitboard occupied, bool edges) {
  TBitboard reached = 0;
  for (const TDirection& d : directions) {
    for (int rank = square / 8 + d.rank, file = square % 8 + d.file; OnBoard(rank, file);
         rank += d.rank, file += d.file) {
      // The last square of a ray can't change what is reached, since nothing lies behind it, so
      // leaving it out of the mask keeps the table small. A rook on a1 keeps a2 to a7 and b1 to
      // g1, 12 squares.
      if (!edges && !OnBoard(rank + d.rank, file + d.file)) break;
      reached |= Bit(rank * 8 + file);
      if ((occupied & Bit(rank * 8 + file)) != 0) break;
    }
  }
  return reached;
}

// The squares one step away in each of the given (rank, file) offsets.
template <std::size_t N>
TBitboard StepsFrom(int square, const std::array<TDirection, N>& steps) {
  TBitboard reached = 0;
  for (const TDirection& d : steps) {
    // Rank and file are checked apart because the index alone would wrap round the edge: a knight
    // on h1 (7) stepping {1, 2} gives 17, which is b3, but file 9 rejects it.
    if (OnBoard(square / 8 + d.rank, square % 8 + d.file)) reached |= Bit(square + d.rank * 8 + d.file);
  }
  return reached;
}

// Fills the slots of one slider kind from `next` on; returns the first slot after them.
TBitboard* FillSlider(std::array<TSliderSquare, 64>& squares, const std::array<TBitboard, 64>& multipliers,
                      const std::array<TDirection, 4>& directions, TBitboard* next) {
  for (int square = 0; square < 64; ++square) {
    TSliderSquare& entry = squares[static_cast<std::size_t>(square)];
    entry.mask = SlideFrom(square, directions, 0, false);
    entry.multiplier = multipliers[static_cast<std::size_t>(square)];
    // The product's top bits become the slot number, as many as the mask has squares: 12 for a
    // rook on a1 gives a shift of 52 and 4096 slots.
    entry.shift = static_cast<unsigned>(64 - CountSquares(entry.mask));
    // This points into the table object's own array, so a copied object would still read the
    // original's slots.
    entry.attacks = next;
    // Every subset of the mask, by the carry-rippler walk.
    TBitboard blockers = 0;
    do {
      // Blocker sets may share a slot only when their attacks are equal; a multiplier that breaks
      // this would let a later set overwrite an earlier one's attacks.
      next[(blockers * entry.multiplier) >> entry.shift] = SlideFrom(square, directions, blockers, true);
      // Subtracting the mask steps to its next subset: mask 101 in binary gives 000, 001, 100, 101
      // and then 000 again, which ends the loop. The empty set comes first, so the test has to
      // stand at the end.
      blockers = (blockers - entry.mask) & entry.mask;
    } while (blockers != 0);
    next += TBitboard{1} << (64 - entry.shift);
  }
  return next;
}

}  // namespace

TAttackTables::TAttackTables() {
  static constexpr std::array<TDirection, 8> kKnightSteps = {
      {{1, 2}, {2, 1}, {2, -1}, {1, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}}};
  static constexpr std::array<TDirection, 8> kKingSteps = {
      {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}};
  static constexpr std::array<TDirection, 2> kWhitePawnCaptures = {{{1, -1}, {1, 1}}};
  static constexpr std::array<TDirection, 2> kBlackPawnCaptures = {{{-1, -1}, {-1, 1}}};
  for (int square = 0; square < 64; ++square) {
    const auto s = static_cast<std::size_t>(square);
    knight[s] = StepsFrom(square, kKnightSteps);
    king[s] = StepsFrom(square, kKingSteps);
    // Rank 1 is filled too, because AttackedBy looks from the target: pawn[0] of e1 holds d2 and
    // f2, where Black pawns attacking e1 stand.
    pawn[0][s] = StepsFrom(square, kWhitePawnCaptures);
    pawn[1][s] = StepsFrom(square, kBlackPawnCaptures);
  }
  // The bishops start where the rooks end; 102400 rook slots and 5248 bishop slots fill the array
  // exactly.
  TBitboard* next = FillSlider(rook, kRookMultipliers, kRookDirections, sliderAttacks.data());
  FillSlider(bishop, kBishopMultipliers, kBishopDirections, next);

  for (int a = 0; a < 64; ++a) {
    for (int b = 0; b < 64; ++b) {
      if (a == b) continue;
      for (const bool straight : {true, false}) {
        const auto& directions = straight ? kRookDirections : kBishopDirections;
        // Two different squares share a straight line or a diagonal or neither, never both; for
        // neither, both entries keep their initial 0.
        if ((SlideFrom(a, directions, 0, true) & Bit(b)) == 0) continue;
        const auto sa = static_cast<std::size_t>(a);
        const auto sb = static_cast<std::size_t>(b);
        // Neither walk contains its own start, so both ends are added. For a1 and c3 this gives
        // the diagonal a1 to h8.
        line[sa][sb] = (SlideFrom(a, directions, 0, true) & SlideFrom(b, directions, 0, true)) | Bit(a) | Bit(b);
        // Each walk stops at the other square, so only the squares between are in both: b2 for a1
        // and c3, and none for neighbours.
        between[sa][sb] = SlideFrom(a, directions, Bit(b), true) & SlideFrom(b, directions, Bit(a), true);
      }
    }
  }
}

const TAttackTables& AttackTables() {
  static const TAttackTables kTables;
  return kTables;
}

}  // namespace chess_detail
