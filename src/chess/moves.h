// Attack tests, the legal move generator, move execution and the legality test.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "chess/position.h"

// Which sides attack a square.
struct TAttackFlags {
  bool byWhite = false;
  bool byBlack = false;
};

// A move as squares: from-square, to-square and the fifth character of its text
// (' ' or the promotion letter Q, R, B, N). A plain aggregate, so that lists of moves cost
// nothing to set up: write TMove{from, to, ' '}.
struct TMove {
  std::uint8_t from;
  std::uint8_t to;
  char promotion;

  // The five characters of the move text ("e2e4 ", "e7e8Q"); both squares must be board squares.
  std::array<char, 5> Chars() const {
    return {static_cast<char>(from % 10 + 0x5F), static_cast<char>(from / 10 + 0x30), static_cast<char>(to % 10 + 0x5F),
            static_cast<char>(to / 10 + 0x30), promotion};
  }
  // The move text as a string.
  std::string Text() const {
    const std::array<char, 5> chars = Chars();
    return {chars.begin(), chars.end()};
  }
  friend bool operator==(const TMove&, const TMove&) = default;
};

// The legal moves of a position as squares, in generation order. 256 entries hold every
// position's moves (no position has more than 218).
struct TMoveList {
  static constexpr int kCapacity = 256;
  std::array<TMove, kCapacity> move;  // entries past `count` are not set
  int count = 0;
};

// The legal moves as five-character texts, numbered 1..count in generation order.
struct TMoveTable {
  static constexpr int kCapacity = TMoveList::kCapacity;
  std::array<std::array<char, 5>, kCapacity> entry{};  // entry[n - 1] holds move n
  int count = 0;

  // The text of move `number` (1..kCapacity); five blanks past the last move.
  std::string_view Move(int number) const {
    const auto& text = entry[static_cast<std::size_t>(number - 1)];
    return {text.data(), text.size()};
  }
};

// Which sides attack `square`, ignoring whatever stands on the square itself.
TAttackFlags SquareAttacked(const TPosition& pos, std::uint8_t square);

// True when the named side's king (the first board square holding the moved king code, else the
// first holding the unmoved one) is not attacked by the other side; true when that side has no king.
bool KingSafe(const TPosition& pos, bool white);

// Lists the legal moves of the side to move into `list` and returns their number; when `from` is a
// board square only the moves of the piece standing there (castling only from the king's square).
// A position whose state is neither 31 nor 32 has no moves. On positions no play reaches, a byte on
// a square that is no piece code stops a piece like one of its own, and castling needs the mover's
// own unmoved rook.
int GenerateMoveList(const TPosition& pos, std::uint8_t from, TMoveList& list);

// The moves of GenerateMoveList(pos, 0, list) that end on `to`, in the same order, into `list`;
// their number.
int GenerateMovesTo(const TPosition& pos, std::uint8_t to, TMoveList& list);

// GenerateMoveList with the moves written as texts: entries 1..n are filled, every other entry is
// five blanks, and n is returned (and kept in table.count).
int GenerateMoves(const TPosition& pos, std::uint8_t from, TMoveTable& table);

// The number of legal moves of the side to move.
int CountMoves(const TPosition& pos);

// When the side to move (state 31 or 32) has no legal move, gives it its stalemate state (its king
// is safe) or its checkmate state; any other position is left as it is.
void SetFinalState(TPosition& pos);

// The position after `move`, which must be a move the generator listed; with quick false a side to
// move that has no legal move gets its stalemate or checkmate state. Squares that are not board
// squares leave the position unchanged.
TPosition MakeMove(const TPosition& pos, TMove move, bool quick);

// MakeMove for a move text (from-square, to-square, optional fifth character); a text that names
// no two board squares ("0-1", "1-0") leaves the position unchanged.
TPosition MakeMove(const TPosition& pos, std::string_view text, bool quick);

// True when `text` is a legal move of the position after normalising it in place: characters 1 and
// 3 are lowered (A-Z only) and a four-character text gets a trailing blank. "0-1" is accepted while
// the state is one of WhiteSideStates, "1-0" while it is one of BlackSideStates.
bool IsLegalMove(const TPosition& pos, std::string& text);

// Normalises a move text in place as IsLegalMove does and reads it into `move`; false when it is
// then not five characters starting with a board square. The move is IsLegalMove's exactly when
// it is among GenerateMoveList's moves.
bool ReadMoveText(std::string& text, TMove& move);
