// The encoded chess position: a 10 x 10 grid of cells (the 64 squares in a frame of border cells)
// with a length byte in front and a state byte behind, and the small square and piece helpers.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Piece codes. Colour, castling rights and the en-passant possibility are folded into one byte;
// the marked code of each pair (EP pawn, unmoved rook, unmoved king) is the plain code plus one.
inline constexpr std::uint8_t pcEmpty = 0;
inline constexpr std::uint8_t pcWhitePawn = 1;
inline constexpr std::uint8_t pcWhitePawnEP = 2;
inline constexpr std::uint8_t pcBlackPawn = 3;
inline constexpr std::uint8_t pcBlackPawnEP = 4;
inline constexpr std::uint8_t pcWhiteKnight = 5;
inline constexpr std::uint8_t pcBlackKnight = 6;
inline constexpr std::uint8_t pcWhiteBishop = 7;
inline constexpr std::uint8_t pcBlackBishop = 8;
inline constexpr std::uint8_t pcWhiteRook = 9;
inline constexpr std::uint8_t pcWhiteRookUnmoved = 10;
inline constexpr std::uint8_t pcBlackRook = 11;
inline constexpr std::uint8_t pcBlackRookUnmoved = 12;
inline constexpr std::uint8_t pcWhiteQueen = 13;
inline constexpr std::uint8_t pcBlackQueen = 14;
inline constexpr std::uint8_t pcWhiteKing = 15;
inline constexpr std::uint8_t pcWhiteKingUnmoved = 16;
inline constexpr std::uint8_t pcBlackKing = 17;
inline constexpr std::uint8_t pcBlackKingUnmoved = 18;

// Frame codes of the border cells, turned into border images by the diagram renderer.
inline constexpr std::uint8_t fcBlankCell = 0x5A;
inline constexpr std::uint8_t fcBlankSide = 0x5B;
inline constexpr std::uint8_t fcLeftEdge = 0x5C;
inline constexpr std::uint8_t fcRightEdge = 0x5D;
inline constexpr std::uint8_t fcTopEdge = 0x5E;
inline constexpr std::uint8_t fcBottomEdge = 0x5F;
inline constexpr std::uint8_t fcTopLeft = 0x60;
inline constexpr std::uint8_t fcTopRight = 0x61;
inline constexpr std::uint8_t fcBottomLeft = 0x62;
inline constexpr std::uint8_t fcBottomRight = 0x63;

// State bytes: who is to move, or how the game ended (White first in each pair).
inline constexpr std::uint8_t stNoSide = 30;
inline constexpr std::uint8_t stWhiteToMove = 31;
inline constexpr std::uint8_t stBlackToMove = 32;
inline constexpr std::uint8_t stWhiteStalemated = 33;
inline constexpr std::uint8_t stBlackStalemated = 34;
inline constexpr std::uint8_t stWhiteCheckmated = 35;
inline constexpr std::uint8_t stBlackCheckmated = 36;
inline constexpr std::uint8_t stDrawAgreed = 37;
inline constexpr std::uint8_t stDrawByRepetition = 38;
inline constexpr std::uint8_t stWhiteResigns = 39;
inline constexpr std::uint8_t stBlackResigns = 40;
inline constexpr std::uint8_t stWhiteLostOnTime = 41;
inline constexpr std::uint8_t stBlackLostOnTime = 42;

// Cell numbers of the grid: byte 0 is the length, 1..100 the cells, 101 the state byte.
inline constexpr int kPositionLength = 101;
inline constexpr int kStateCell = 101;

// A chess position; every position in use has cell[0] == 101.
struct TPosition {
  std::array<std::uint8_t, 102> cell{};

  std::uint8_t State() const { return cell[kStateCell]; }
  void SetState(std::uint8_t state) { cell[kStateCell] = state; }
  friend bool operator==(const TPosition&, const TPosition&) = default;
};

namespace chess_detail {
// 1 for the 64 board squares (12..19, 22..29, ..., 82..89), 0 for every other byte value.
inline constexpr std::array<std::uint8_t, 256> kBoardSquare = [] {
  std::array<std::uint8_t, 256> table{};
  for (int rank = 1; rank <= 8; ++rank) {
    for (int file = 2; file <= 9; ++file) table[static_cast<std::size_t>(10 * rank + file)] = 1;
  }
  return table;
}();
}  // namespace chess_detail

// True exactly for the 64 cells that are squares of the board.
inline bool IsBoardSquare(std::uint8_t cell) { return chess_detail::kBoardSquare[cell] != 0; }

// True for the White piece codes {1, 2, 5, 7, 9, 10, 13, 15, 16}.
inline constexpr bool IsWhitePiece(std::uint8_t code) { return code < 19 && ((0x1A6A6u >> code) & 1u) != 0; }
// True for the Black piece codes {3, 4, 6, 8, 11, 12, 14, 17, 18}.
inline constexpr bool IsBlackPiece(std::uint8_t code) { return code < 19 && ((0x65958u >> code) & 1u) != 0; }
// True for every piece code 1..18 (any other byte on a square is no piece).
inline constexpr bool IsPiece(std::uint8_t code) { return code >= 1 && code <= 18; }
// True for the pieces of the named side.
inline constexpr bool IsSidePiece(std::uint8_t code, bool white) {
  return white ? IsWhitePiece(code) : IsBlackPiece(code);
}
// True for the states {31, 33, 35, 37, 38, 39, 41}: White to move, White lost, or a draw.
inline constexpr bool IsWhiteSideState(std::uint8_t state) {
  return state < 64 && ((0x2EA80000000ull >> state) & 1u) != 0;
}
// True for the states {32, 34, 36, 37, 38, 40, 42}: Black to move, Black lost, or a draw.
inline constexpr bool IsBlackSideState(std::uint8_t state) {
  return state < 64 && ((0x57500000000ull >> state) & 1u) != 0;
}

// The square named by two characters, file letter A-H (either case) and rank digit 1-8; else 0.
std::uint8_t SquareOf(std::string_view text);
// The lower-case name of a board square ("e4" for 46); the empty string for any other cell.
std::string SquareName(std::uint8_t square);
// The rank 1..8 and the file 1..8 (a = 1) of a board square.
inline constexpr int SquareRank(std::uint8_t square) { return square / 10; }
inline constexpr int SquareFile(std::uint8_t square) { return square % 10 - 1; }
// The cell number of file 1..8 and rank 1..8; numbers out of those ranges give no board square.
inline constexpr int SquareNumber(int file, int rank) { return 10 * rank + file + 1; }
// The cell steps of one file and one rank up the board.
inline constexpr int kFileStep = 1;
inline constexpr int kRankStep = 10;
// True for a cell number (of any size) that is one of the 64 board squares.
inline bool IsBoardSquareNumber(int number) {
  return number >= 0 && number < 256 && IsBoardSquare(static_cast<std::uint8_t>(number));
}
// True for the dark squares: a1 and every square of the same colour.
inline constexpr bool IsDarkSquare(std::uint8_t square) { return (SquareRank(square) + SquareFile(square)) % 2 == 0; }
// The square where `square` lies on the board turned round (h8 for a1).
inline constexpr std::uint8_t TurnedSquare(std::uint8_t square) { return static_cast<std::uint8_t>(101 - square); }
// The square `step` cells (files of kFileStep, ranks of kRankStep) on from board square `square`,
// wrapping from the top rank to the bottom one and from one side of a rank to the other; 0 when
// it is still no board square.
std::uint8_t WrappedStep(std::uint8_t square, int step);
// The index 0..63 of a board square (a1 = 0, h1 = 7, a2 = 8, ..., h8 = 63).
inline constexpr int SquareIndex(std::uint8_t square) { return (square / 10) * 8 + (square % 10) - 10; }
// The board square with index 0..63 (the inverse of SquareIndex).
inline std::uint8_t SquareFromIndex(int index) {
  return static_cast<std::uint8_t>((index >> 3) * 10 + (index & 7) + 12);
}
// The letter P, N, B, R, Q or K of a piece code; character 0 for any other code.
char PieceLetter(std::uint8_t code);

// The opening position, White to move.
const TPosition& StartPosition();
// Standard frame, no pieces, state stNoSide.
const TPosition& EmptyBoard();
// The placeholder for a diagram without a position: blank cells and sides, state stNoSide.
const TPosition& BlankPosition();
// The board turned by 180 degrees (a1 with h8, ...); frame cells and state byte unchanged.
TPosition RotatePosition(const TPosition& pos);

// The compact form of game files: [0] = 33, [1..32] pieces grouped by kind, [33] the state byte.
using TCompactPosition = std::array<std::uint8_t, 34>;
// True when the pieces of the position fit the 32 bytes of the compact form.
bool FitsCompactForm(const TPosition& pos);
// The compact form of a position; pieces that do not fit (see FitsCompactForm) are left out.
TCompactPosition EncodePosition(const TPosition& pos);
// The position of a compact form; any 34 bytes give a valid position with the standard frame.
TPosition DecodePosition(const TCompactPosition& compact);
