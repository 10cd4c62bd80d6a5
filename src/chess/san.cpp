/*
 * Writes a move as standard algebraic text and finds the legal move that a typed text means.
 * SanText needs the position before the move, since the mover, the capture and the check sign are
 * all worked out from it. In the other direction MatchMove has ReadWords split the text into what
 * it says about piece, squares and promotion, then tests generated moves against those words with
 * Fits. Check and mate signs in the input are dropped without being compared with the position.
 */
#include "chess/san.h"

#include <cstdlib>
#include <optional>

#include "chess/notation.h"
#include "util/text.h"

namespace {

// Gives the grid column 2 to 9, not 1 to 8 as SquareFile does; ReadWords stores files in the same
// numbering.
int FileOf(std::uint8_t square) { return square % 10; }
int RankOf(std::uint8_t square) { return square / 10; }
char FileLetter(std::uint8_t square) { return static_cast<char>('a' + FileOf(square) - 2); }

char MoverLetter(const TPosition& pos, const TMove& move) { return PieceLetter(pos.cell[move.from]); }

bool IsCastling(const TPosition& pos, const TMove& move) {
  return MoverLetter(pos, move) == 'K' && std::abs(FileOf(move.from) - FileOf(move.to)) == 2;
}

// MakeMove sets the final state here, so mate is read from it; otherwise the sign depends on the
// king of the side that did not move. Stalemate leaves that king safe and gets no sign.
std::string CheckSign(const TPosition& pos, const TMove& move) {
  const TPosition after = MakeMove(pos, move, false);
  if (after.State() == stWhiteCheckmated || after.State() == stBlackCheckmated) return "#";
  const bool moverWhite = pos.State() == stWhiteToMove;
  return KingSafe(after, !moverWhite) ? "" : "+";
}

// What a SAN or long-algebraic text says about a move; unset parts are free.
struct TMoveWords {
  std::optional<char> piece;  // P, N, B, R, Q or K
  std::optional<int> fromFile;
  std::optional<int> fromRank;
  std::uint8_t to = 0;
  // The blank equals that of a move without promotion, so "e8" alone does not fit a pawn move that
  // promotes.
  char promotion = ' ';
  int castling = 0;  // 1 short, 2 long
};

std::string_view WithoutSuffix(std::string_view text) {
  for (const std::string_view suffix : {"e.p.", "ep"}) {
    if (text.size() > suffix.size() && text.ends_with(suffix)) text.remove_suffix(suffix.size());
  }
  while (!text.empty() && (text.back() == '+' || text.back() == '#')) text.remove_suffix(1);
  return text;
}

bool IsFileChar(char c) { return c >= 'a' && c <= 'h'; }
bool IsRankChar(char c) { return c >= '1' && c <= '8'; }

std::optional<TMoveWords> ReadWords(std::string_view text) {
  text = WithoutSuffix(text);
  TMoveWords words;
  if (text == "O-O" || text == "0-0" || text == "o-o") {
    words.castling = 1;
    return words;
  }
  if (text == "O-O-O" || text == "0-0-0" || text == "o-o-o") {
    words.castling = 2;
    return words;
  }
  // Only capitals count as piece letters: "Bxc3" is a bishop move, while "bxc3" keeps its 'b' as
  // the file of a pawn.
  if (!text.empty() && std::string_view("PNBRQK").find(text.front()) != std::string_view::npos) {
    words.piece = text.front();
    text.remove_prefix(1);
  }
  // The squares and files without capture signs, hyphens and the promotion's punctuation.
  std::string rest;
  for (const char c : text) {
    if (c == 'x' || c == ':' || c == '-' || c == '=' || c == '(' || c == ')' || c == '/') continue;
    rest += c;
  }
  // The letter must follow a rank digit: "e7-e8=Q" has become "e7e8Q" and leaves "e7e8" with
  // promotion Q.
  if (!rest.empty() && std::string_view("QRBNqrbn").find(rest.back()) != std::string_view::npos && rest.size() >= 3 &&
      IsRankChar(rest[rest.size() - 2])) {
    words.promotion = UpCaseChar(rest.back());
    rest.pop_back();
  }
  // Two characters are the target alone ("e4"), three add a file or rank ("bd2"), four name both
  // squares ("b1d2").
  if (rest.size() < 2 || rest.size() > 4) return std::nullopt;
  const std::string_view dest = std::string_view(rest).substr(rest.size() - 2);
  if (!IsFileChar(dest[0]) || !IsRankChar(dest[1])) return std::nullopt;
  words.to = SquareOf(dest);
  const std::string_view from = std::string_view(rest).substr(0, rest.size() - 2);
  std::size_t at = 0;
  if (at < from.size() && IsFileChar(from[at])) words.fromFile = from[at++] - 'a' + 2;
  if (at < from.size() && IsRankChar(from[at])) words.fromRank = from[at++] - '0';
  // A leftover character means the parts were not in file, rank order, as in "1bd2".
  if (at != from.size()) return std::nullopt;
  // Without a piece letter a text naming the whole from-square is a coordinate move of any piece;
  // otherwise it is a pawn move.
  if (!words.piece && !(words.fromFile && words.fromRank)) words.piece = 'P';
  return words;
}

bool Fits(const TPosition& pos, const TMove& move, const TMoveWords& words) {
  if (words.castling != 0) {
    // The king's direction tells the two apart: short castling goes towards the higher file.
    return IsCastling(pos, move) && (words.castling == 1) == (FileOf(move.to) > FileOf(move.from));
  }
  if (move.to != words.to || move.promotion != words.promotion) return false;
  if (words.piece && MoverLetter(pos, move) != *words.piece) return false;
  if (words.fromFile && FileOf(move.from) != *words.fromFile) return false;
  return !words.fromRank || RankOf(move.from) == *words.fromRank;
}

}  // namespace

std::string SanText(const TPosition& pos, const TMove& move) {
  if (IsCastling(pos, move)) return (FileOf(move.to) > FileOf(move.from) ? "O-O" : "O-O-O") + CheckSign(pos, move);
  const char letter = MoverLetter(pos, move);
  std::string text;
  if (letter == 'P') {
    // A pawn changes file only when it captures. Testing the target cell instead would miss en
    // passant, where that cell is empty.
    if (FileOf(move.from) != FileOf(move.to)) text = {FileLetter(move.from), 'x'};
    text += SquareName(move.to);
    if (move.promotion != ' ') text += {'=', move.promotion};
  } else {
    text = {letter};
    text += Disambiguation(pos, move.from, move.to);
    if (IsPiece(pos.cell[move.to])) text += 'x';
    text += SquareName(move.to);
  }
  return text + CheckSign(pos, move);
}

// `move` is written at each fit, so after Ambiguous it holds the last one found; Unreadable and
// NoMove leave it alone. With knights on b1 and f3 both able to reach d2, "Nd2" fits twice and is
// Ambiguous.
TSanMatch MatchMove(const TPosition& pos, std::string_view text, TMove& move) {
  const std::optional<TMoveWords> words = ReadWords(text);
  if (!words) return TSanMatch::Unreadable;
  // Every move but castling must end on the named square: only those are looked at.
  TMoveList list;
  // Castling words name no target square, so the whole move list is needed.
  if (words->castling != 0) {
    GenerateMoveList(pos, 0, list);
  } else {
    GenerateMovesTo(pos, words->to, list);
  }
  int found = 0;
  for (int i = 0; i < list.count; ++i) {
    const TMove& candidate = list.move[static_cast<std::size_t>(i)];
    if (!Fits(pos, candidate, *words)) continue;
    move = candidate;
    ++found;
  }
  if (found == 0) return TSanMatch::NoMove;
  return found == 1 ? TSanMatch::Found : TSanMatch::Ambiguous;
}

// Reads coordinate text without looking at a position, so the result need not be legal; a square
// that cannot be read becomes 0. The text needs at least two characters, because `substr` throws
// when its start lies past the end.
TMove MoveOfText(std::string_view text) {
  return TMove{SquareOf(text.substr(0, 2)), SquareOf(text.substr(2, 2)), text.size() > 4 ? text[4] : ' '};
}
