/*
 * Writes a position as a six-field FEN record. Castling rights and the en-passant square are
 * derived from the marked piece codes on the board, and the two clocks come from the caller, as
 * the position is not asked for them.
 */
#include "chess/fen.h"
#include "chess/fen_pieces.h"

namespace {

std::string BoardField(const TPosition& pos) {
  std::string field;
  for (int rank = 8; rank >= 1; --rank) {
    // Empty squares are held back until a piece or the end of the rank: a rank with only a rook on
    // a1 and a king on e1 becomes "R3K3".
    int empty = 0;
    for (int file = 1; file <= 8; ++file) {
      const char letter = chess_detail::FenLetter(pos.cell[static_cast<std::size_t>(10 * rank + file + 1)]);
      if (letter == '\0') {
        ++empty;
        continue;
      }
      if (empty > 0) field += static_cast<char>('0' + empty);
      empty = 0;
      field += letter;
    }
    if (empty > 0) field += static_cast<char>('0' + empty);
    if (rank > 1) field += '/';
  }
  return field;
}

std::string CastlingField(const TPosition& pos) {
  std::string field;
  if (pos.cell[16] == pcWhiteKingUnmoved && pos.cell[19] == pcWhiteRookUnmoved) field += 'K';
  if (pos.cell[16] == pcWhiteKingUnmoved && pos.cell[12] == pcWhiteRookUnmoved) field += 'Q';
  if (pos.cell[86] == pcBlackKingUnmoved && pos.cell[89] == pcBlackRookUnmoved) field += 'k';
  if (pos.cell[86] == pcBlackKingUnmoved && pos.cell[82] == pcBlackRookUnmoved) field += 'q';
  return field.empty() ? "-" : field;
}

// The square behind the pawn of the side that has just moved, when it has just made a double step.
std::string EnPassantField(const TPosition& pos, bool whiteToMove) {
  // With White to move, a marked Black pawn on e5 (56) gives 56 + 10 = 66, e6. The square is
  // written whether or not a pawn can capture there.
  const int pawnRank = whiteToMove ? 5 : 4;
  const std::uint8_t marked = whiteToMove ? pcBlackPawnEP : pcWhitePawnEP;
  for (int file = 2; file <= 9; ++file) {
    const int square = 10 * pawnRank + file;
    if (pos.cell[static_cast<std::size_t>(square)] == marked) {
      return SquareName(static_cast<std::uint8_t>(square + (whiteToMove ? 10 : -10)));
    }
  }
  return "-";
}

}  // namespace

std::string PositionToFen(const TPosition& pos, int halfmoveClock, int fullmoveNumber) {
  // Finished states count too: one that is only a Black-side state writes b, any other writes w.
  const bool whiteToMove = !(IsBlackSideState(pos.State()) && !IsWhiteSideState(pos.State()));
  return BoardField(pos) + (whiteToMove ? " w " : " b ") + CastlingField(pos) + " " + EnPassantField(pos, whiteToMove) +
         " " + std::to_string(halfmoveClock) + " " + std::to_string(fullmoveNumber);
}
