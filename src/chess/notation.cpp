#include "chess/notation.h"

#include <algorithm>
#include <cstdlib>

#include "chess/directions.h"
#include "chess/moves.h"
#include "util/text.h"

namespace {

using chess_detail::IsKingCode;
using chess_detail::IsPawnCode;
using chess_detail::IsRookCode;

constexpr const char* kDescriptiveFiles[8] = {"QR", "QN", "QB", "Q", "K", "KB", "KN", "KR"};

// Pieces that count as the same kind as `code` when looking for a twin.
bool SameKind(std::uint8_t code, std::uint8_t moving) {
  if (IsRookCode(moving)) return IsRookCode(code) && IsWhitePiece(code) == IsWhitePiece(moving);
  return code == moving;
}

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

// "+" or "ch" when the move leaves the other side's king attacked.
std::string CheckPart(bool algebraic, const TPosition& pos, std::string_view text) {
  const bool whiteMoved = pos.State() == stWhiteToMove;
  if (KingSafe(MakeMove(pos, text, true), !whiteMoved)) return {};
  return algebraic ? "+" : "ch";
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
  const std::uint8_t moving = pos.cell[from];
  TMoveList list;
  GenerateMoveList(pos, 0, list);
  bool twin = false;
  bool sameFile = false;
  bool sameRank = false;
  for (int i = 0; i < list.count; ++i) {
    const TMove& other = list.move[static_cast<std::size_t>(i)];
    if (other.to != to || other.from == from || !SameKind(pos.cell[other.from], moving)) continue;
    twin = true;
    sameFile = sameFile || other.from % 10 == from % 10;
    sameRank = sameRank || other.from / 10 == from / 10;
  }
  const std::string name = SquareName(from);
  if (!twin) return {};
  if (!sameFile) return name.substr(0, 1);
  if (!sameRank) return name.substr(1, 1);
  return name;
}

std::string MoveNotation(std::uint16_t type, const TPosition& pos, std::string& text) {
  if (std::string result = ResultText(pos.State()); !result.empty()) return result;
  if ((type != ntAlgebraic && type != ntDescriptive) || text.size() < 4) return text;
  const bool algebraic = type == ntAlgebraic;

  const std::uint8_t from = SquareOf(std::string_view(text).substr(0, 2));
  const std::uint8_t to = SquareOf(std::string_view(text).substr(2, 2));
  if (!IsBoardSquare(from) || !IsBoardSquare(to)) return text;
  const std::uint8_t piece = pos.cell[from];
  const std::uint8_t target = pos.cell[to];
  if (IsKingCode(piece) && (to == from + 2 || to + 2 == from)) {
    return (to < from ? "O-O-O" : "O-O") + CheckPart(algebraic, pos, text);
  }

  const int distance = std::abs(to - from);
  const bool pawn = IsPawnCode(piece);
  const bool enPassant = pawn && target == pcEmpty && (distance == 9 || distance == 11);
  const bool pawnTakesPawn = enPassant || (pawn && IsPawnCode(target));
  const bool capture = IsPiece(target) || pawnTakesPawn;

  std::string piecePart;
  if (!algebraic) {
    piecePart = PieceLetter(piece);
  } else if (pawn) {
    if (distance != 10 && distance != 20) piecePart = SquareName(from).substr(0, 1);
  } else {
    piecePart = PieceLetter(piece) + Disambiguation(pos, from, to);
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

  text.resize(std::max<std::size_t>(text.size(), 5), ' ');
  std::string suffix;
  const char fifth = UpCaseChar(text[4]);
  if (fifth == 'B' || fifth == 'N' || fifth == 'Q' || fifth == 'R') {
    suffix = std::string(algebraic ? "=" : "/") + fifth;
  } else if (enPassant) {
    suffix = " ep";
  }

  return piecePart + (capture ? "x" : algebraic ? "" : "-") + destination + suffix + CheckPart(algebraic, pos, text);
}
