// A move being typed, read as it grows: coordinates (e2e4) or standard algebraic notation (Nf3,
// exd5, O-O, e8=Q, with or without "x", "+", "#", "!" and "?"), so that a typed move can be played
// as soon as it names one legal move and nothing longer could name another.
//
// Piece letters may be typed in either case: n, r, q and k can only be pieces; b is the b-file when
// a b-pawn move fits the text, otherwise a bishop (bxc3 is the pawn when it can take there, bc4 the
// bishop when no b-pawn can reach c4). Castling takes o as well as O and 0, a promotion q, r, b, n.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "chess/moves.h"
#include "chess/position.h"

// How far a text is a move text, by its letters alone: no move text, the start of one, or one
// that names a destination (or castling) and may still go on with signs.
enum class TMoveTextShape { None, Start, Whole };

// The shape of `text` as a coordinate move (file, rank, file, rank; file letters in either case).
TMoveTextShape CoordinateShape(std::string_view text);
// The shape of `text` in standard algebraic notation; files lower case, piece letters in either
// case (b read both ways), castling O-O, o-o or 0-0.
TMoveTextShape SanShape(std::string_view text);

struct TTypedMoveReading {
  std::vector<TMove> named;  // legal moves the text names as it stands, in generation order
  int reachable = 0;         // legal moves the text or any longer text could name (named ones included)

  // The text names one move, and no longer text could name another.
  bool Settled() const { return named.size() == 1 && reachable == 1; }
};

// Which legal moves of `pos` the typed `text` names, in coordinates (the from- and to-square; the
// promotion piece is asked for apart) or in SAN.
TTypedMoveReading ReadTypedMove(const TPosition& pos, std::string_view text);

// Check, mate and annotation signs as they may follow a move: "+", "#", then up to two of "!" and
// "?" ("+!?", "??"); the empty text too.
bool IsMoveSigns(std::string_view signs);
// The signs a typed move text ends with ("+", "#!!", "?!"), or "" when it ends with none.
std::string TypedSigns(std::string_view text);
// The annotation among the signs a typed move text ends with ("!", "?", "!!", "??", "!?" or "?!"),
// or "" when it ends with none.
std::string TypedAnnotation(std::string_view text);

// A move entered by typing or on the board, read once in the position it is played in: a move
// (its squares, and its promotion piece when one was named), or why it is none.
enum class TTypedMoveState { Move, Incomplete, Ambiguous, Illegal };

struct TTypedMove {
  TTypedMoveState state = TTypedMoveState::Incomplete;
  std::string text;               // as entered ("Nf3", "e2e5"), for the messages that quote it
  TMove move{0, 0, ' '};          // with Move: the squares, and the promotion piece or ' '
  bool choosePromotion = false;   // with Move: a pawn reaching the last rank whose piece is still to be chosen
  std::vector<TMove> candidates;  // with Ambiguous: the legal moves the text names, in generation order
  std::string note;               // the annotation typed with the move ("!?"), or ""

  bool IsMove() const { return state == TTypedMoveState::Move; }
};

// The typed `text` read in `pos`: four coordinate characters as the move between the two squares
// (a promotion's piece to be chosen); a text that names one move as that move; a pawn move to the
// last rank without its piece (e8, exd8) with the piece to be chosen; else Ambiguous when it names
// several, Incomplete when a longer text could name one, Illegal otherwise.
TTypedMove ReadTypedMoveValue(const TPosition& pos, std::string_view text);
// The move from `from` to `to` in `pos`, as picked on the board (text "e2e4"); a promotion's piece
// is to be chosen. Illegal when no legal move joins the two squares.
TTypedMove SquaresMove(const TPosition& pos, std::uint8_t from, std::uint8_t to);
