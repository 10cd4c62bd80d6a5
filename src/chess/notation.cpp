/*
 * Writes a move as coordinate, algebraic or descriptive text in one template that both
 * MoveNotation overloads share. The overloads differ in the two callables they hand over: one
 * works out check and twins from the position, the other reads them from a TPlayedMove. The
 * template calls them only where the text depends on them, so a coordinate text costs neither. The
 * position is the one before the move, and its state byte is looked at first, because a finished
 * game yields its result whatever the move.
 */
#include "chess/notation.h"

#include <algorithm>
#include <cstdlib>

#include "chess/directions.h"
#include "chess/moves.h"
#include "chess/played_move.h"
#include "util/text.h"

namespace {

using chess_detail::IsKingCode;
using chess_detail::IsPawnCode;

constexpr const char* kDescriptiveFiles[8] = {"QR", "QN", "QB", "Q", "K", "KB", "KN", "KR"};

// An empty result, as for states 30, 31 and 32, tells Notation to go on and write the move.
std::string ResultText(std::uint8_t state) {
  switch (state) {
    case stWhiteStalemated:
    case stBlackStalemated:
    case stDrawAgreed:
    case stDrawByRepetition: return "Draw";
    case stWhiteCheckmated:
    case stWhiteResigns:
    case stWhiteLostOnTime: return "0-1";
    case stBlackCheckmated:
    case stBlackResigns:
    case stBlackLostOnTime: return "1-0";
    default: return {};
  }
}

std::string CheckPart(bool algebraic, bool check) {
  if (!check) return {};
  return algebraic ? "+" : "ch";
}

// File letter, rank digit or both of `from` that tell it apart from the twin squares
// (bit SquareIndex); nothing without twins.
std::string DisambiguationAmong(std::uint8_t from, std::uint64_t twins) {
  if (twins == 0) return {};
  const int index = SquareIndex(from);
  bool sameFile = false;
  bool sameRank = false;
  for (int other = 0; other < 64; ++other) {
    if (((twins >> other) & 1) == 0) continue;
    // In an index 0..63 the low three bits are the file and the rest is the rank. Knights on b1
    // (1) and f3 (21) differ in file, so "b" is enough; a twin sharing neither file nor rank also
    // leads to the file letter.
    sameFile = sameFile || (other & 7) == (index & 7);
    sameRank = sameRank || (other >> 3) == (index >> 3);
  }
  const std::string name = SquareName(from);
  if (!sameFile) return name.substr(0, 1);
  if (!sameRank) return name.substr(1, 1);
  return name;
}

// The notation of the move, asking `givesCheck()` whether it checks and `twins(from, to)` for
// the other pieces of its kind that reach its square, each only when the text needs it.
template <class Check, class Twins>
std::string Notation(std::uint16_t type, const TPosition& pos, std::string& text, Check givesCheck, Twins twins) {
  if (std::string result = ResultText(pos.State()); !result.empty()) return result;
  if ((type != ntAlgebraic && type != ntDescriptive) || text.size() < 4) return text;
  const bool algebraic = type == ntAlgebraic;

  const std::uint8_t from = SquareOf(std::string_view(text).substr(0, 2));
  const std::uint8_t to = SquareOf(std::string_view(text).substr(2, 2));
  if (!IsBoardSquare(from) || !IsBoardSquare(to)) return text;
  const std::uint8_t piece = pos.cell[from];
  const std::uint8_t target = pos.cell[to];
  // The sums are ints, so nothing wraps: e1 is 16, g1 is 18 and c1 is 14. Two cells sideways is a
  // step a king makes only in castling.
  if (IsKingCode(piece) && (to == from + 2 || to + 2 == from)) {
    return (to < from ? "O-O-O" : "O-O") + CheckPart(algebraic, givesCheck());
  }

  const int distance = std::abs(to - from);
  const bool pawn = IsPawnCode(piece);
  // A pawn step of 9 or 11 cells is diagonal, and an empty target then means en passant: e5 (56)
  // to d6 (65) is 9.
  const bool enPassant = pawn && target == pcEmpty && (distance == 9 || distance == 11);
  const bool pawnTakesPawn = enPassant || (pawn && IsPawnCode(target));
  const bool capture = IsPiece(target) || pawnTakesPawn;

  std::string piecePart;
  if (!algebraic) {
    piecePart = PieceLetter(piece);
  } else if (pawn) {
    if (distance != 10 && distance != 20) piecePart = SquareName(from).substr(0, 1);
  } else {
    piecePart = PieceLetter(piece) + DisambiguationAmong(from, twins(from, to));
  }

  std::string destination;
  if (algebraic) {
    destination = SquareName(to);
  } else if (IsPiece(target)) {
    destination = PieceLetter(target);
  } else if (enPassant) {
    destination = "P";
  } else {
    destination = DescriptiveSquare(to, pos.State() == stWhiteToMove);
  }

  // text[4] is read next, so a four-character text needs its blank first; longer texts keep their
  // length.
  text.resize(std::max<std::size_t>(text.size(), 5), ' ');
  std::string suffix;
  const char fifth = UpCaseChar(text[4]);
  if (fifth == 'B' || fifth == 'N' || fifth == 'Q' || fifth == 'R') {
    suffix = std::string(algebraic ? "=" : "/") + fifth;
  } else if (enPassant) {
    suffix = " ep";
  }

  // From the opening position e2e4 comes out as "e4" in algebraic and as "P-K4" in descriptive,
  // where the dash marks a move that takes nothing.
  return piecePart + (capture ? "x" : algebraic ? "" : "-") + destination + suffix + CheckPart(algebraic, givesCheck());
}

}  // namespace

std::string DescriptiveSquare(std::uint8_t square, bool whiteView) {
  if (square > 99) return {};
  const int rank = square / 10;
  const int file = square % 10;
  std::string name = file >= 2 && file <= 9 ? kDescriptiveFiles[file - 2] : "";
  return name + std::to_string(whiteView ? rank : 9 - rank);
}

std::string Disambiguation(const TPosition& pos, std::uint8_t from, std::uint8_t to) {
  if (!IsBoardSquare(from)) return {};
  return DisambiguationAmong(from, TwinSquares(pos, from, to));
}

std::string MoveNotation(std::uint16_t type, const TPosition& pos, std::string& text) {
  const auto givesCheck = [&] {
    const bool whiteMoved = pos.State() == stWhiteToMove;
    // The king tested is the opponent's, and the quick move will do because no final state is
    // needed for that.
    return !KingSafe(MakeMove(pos, text, true), !whiteMoved);
  };
  const auto twins = [&](std::uint8_t from, std::uint8_t to) { return TwinSquares(pos, from, to); };
  return Notation(type, pos, text, givesCheck, twins);
}

std::string MoveNotation(std::uint16_t type, const TPosition& pos, std::string& text, const TPlayedMove& played) {
  const auto givesCheck = [&] { return played.check; };
  const auto twins = [&](std::uint8_t, std::uint8_t) { return played.twins; };
  return Notation(type, pos, text, givesCheck, twins);
}
