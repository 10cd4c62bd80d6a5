// The 33-byte compact form: pieces listed by kind, each as a square index with two flag bits.
#include "chess/position.h"

#include <array>

namespace {

constexpr std::uint8_t kKindBase[12] = {1, 3, 5, 6, 7, 8, 9, 11, 13, 14, 15, 17};
constexpr std::uint8_t kNoPiece = 0xFE;
constexpr std::uint8_t kFirstOfKind = 0x80;
constexpr std::uint8_t kMarked = 0x40;
constexpr std::size_t kPieceBytes = 32;

constexpr bool IsMarkedCode(std::uint8_t code) {
  return code == 2 || code == 4 || code == 10 || code == 12 || code == 16 || code == 18;
}

// The kind (0..11, the index into kKindBase) of each piece code, plain or marked; -1 for no piece.
constexpr std::array<int, 256> kKindOfCode = [] {
  std::array<int, 256> kinds{};
  kinds.fill(-1);
  for (int kind = 0; kind < 12; ++kind) {
    const std::uint8_t base = kKindBase[kind];
    kinds[base] = kind;
    if (IsMarkedCode(static_cast<std::uint8_t>(base + 1))) kinds[base + 1u] = kind;
  }
  return kinds;
}();

// Calls emit(byte, isPiece) for each byte of the piece list in order, however many there are;
// isPiece is false for the byte of a kind that has no piece. One pass over the board sorts the
// pieces into their kinds, each kind in square order.
template <class Emit>
void ListPieces(const TPosition& pos, Emit emit) {
  std::array<std::array<std::uint8_t, 64>, 12> bytes;
  std::array<std::size_t, 12> counts{};
  for (int index = 0; index < 64; ++index) {
    const std::uint8_t code = pos.cell[SquareFromIndex(index)];
    const int kind = kKindOfCode[code];
    if (kind < 0) continue;
    const bool marked = code != kKindBase[kind];
    const auto k = static_cast<std::size_t>(kind);
    bytes[k][counts[k]++] = static_cast<std::uint8_t>(index + (marked ? kMarked : 0));
  }
  for (std::size_t kind = 0; kind < 12; ++kind) {
    if (counts[kind] == 0) emit(kNoPiece, false);
    for (std::size_t n = 0; n < counts[kind]; ++n) {
      emit(static_cast<std::uint8_t>(bytes[kind][n] + (n == 0 ? kFirstOfKind : 0)), true);
    }
  }
}

}  // namespace

bool FitsCompactForm(const TPosition& pos) {
  // A marked code first of its kind on g8 would read back as "no piece of this kind".
  std::size_t count = 0;
  bool ambiguous = false;
  ListPieces(pos, [&](std::uint8_t byte, bool isPiece) {
    ++count;
    ambiguous = ambiguous || (isPiece && byte == kNoPiece);
  });
  return count <= kPieceBytes && !ambiguous;
}

TCompactPosition EncodePosition(const TPosition& pos) {
  TCompactPosition compact;
  compact.fill(kNoPiece);
  compact[0] = 33;
  std::size_t next = 1;
  ListPieces(pos, [&](std::uint8_t byte, bool) {
    if (next <= kPieceBytes) compact[next++] = byte;
  });
  compact[33] = pos.State();
  return compact;
}

TPosition DecodePosition(const TCompactPosition& compact) {
  TPosition pos = EmptyBoard();
  // The length byte may come from anywhere: never read past the piece bytes.
  const std::size_t end = compact[0] < 33 ? compact[0] : 33;
  std::size_t kind = 0;
  for (std::size_t j = 1; j < end; ++j) {
    const std::uint8_t byte = compact[j];
    if (byte & kFirstOfKind) ++kind;
    if (byte == kNoPiece || kind < 1 || kind > 12) continue;
    const std::uint8_t base = kKindBase[kind - 1];
    // Only pawns, rooks and kings have a marked code; on other kinds the bit is ignored.
    const bool marked = (byte & kMarked) != 0 && IsMarkedCode(static_cast<std::uint8_t>(base + 1));
    const std::uint8_t code = static_cast<std::uint8_t>(base + (marked ? 1 : 0));
    pos.cell[SquareFromIndex(byte & 0x3F)] = code;
  }
  pos.SetState(compact[33]);
  return pos;
}
