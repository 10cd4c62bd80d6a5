#include "chess/typed_move.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "util/text.h"

namespace {

// One letter of a move text: any character of `chars`, which may be left out when `optional`.
struct TLetter {
  std::string_view chars;
  bool optional = false;
};

constexpr std::string_view kFiles = "abcdefgh";
constexpr std::string_view kRanks = "12345678";
constexpr std::string_view kAnyCaseFiles = "abcdefghABCDEFGH";

constexpr TLetter kCoordinate[] = {{kAnyCaseFiles}, {kRanks}, {kAnyCaseFiles}, {kRanks}};
// The SAN texts without their signs.
constexpr TLetter kPieceMove[] = {{"NBRQK"}, {kFiles, true}, {kRanks, true}, {"x", true}, {kFiles}, {kRanks}};
constexpr TLetter kPawnMove[] = {{kFiles, true}, {"x", true}, {kFiles}, {kRanks}, {"=", true}, {"QRBN", true}};
constexpr TLetter kShortCastling[] = {{"O0"}, {"-"}, {"O0"}};
constexpr TLetter kLongCastling[] = {{"O0"}, {"-"}, {"O0"}, {"-"}, {"O0"}};
constexpr std::string_view kAnnotationSigns = "!?";
constexpr std::string_view kSignChars = "+#!?";
// Check or mate, then up to two of "!" and "?".
constexpr TLetter kSigns[] = {{"+#", true}, {"!?", true}, {"!?", true}};

// The best shape any way of reading `text` against `letters` gives (None < Start < Whole).
TMoveTextShape Match(std::span<const TLetter> letters, std::string_view text) {
  if (text.empty()) {
    const bool whole = std::all_of(letters.begin(), letters.end(), [](const TLetter& l) { return l.optional; });
    return whole ? TMoveTextShape::Whole : TMoveTextShape::Start;
  }
  if (letters.empty()) return TMoveTextShape::None;
  TMoveTextShape best = TMoveTextShape::None;
  if (letters.front().chars.find(text.front()) != std::string_view::npos)
    best = Match(letters.subspan(1), text.substr(1));
  if (letters.front().optional) best = std::max(best, Match(letters.subspan(1), text));
  return best;
}

// How the text reads with its letters in the case SAN spells them: a first n, r, q or k (and b,
// when `bishop`) as a piece, o as castling, a promotion piece after the rank or "=" in capitals.
std::string SanSpelling(std::string_view text, bool bishop) {
  std::string spelled(text);
  if (spelled.empty()) return spelled;
  const char first = spelled.front();
  if (first == 'o' || first == 'O') {
    std::replace(spelled.begin(), spelled.end(), 'o', 'O');
    return spelled;
  }
  if (std::string_view("nrqk").find(first) != std::string_view::npos || (bishop && first == 'b'))
    spelled.front() = UpCaseChar(first);
  if (kFiles.find(spelled.front()) == std::string_view::npos) return spelled;
  // A pawn move: its promotion piece.
  for (std::size_t i = 1; i < spelled.size(); ++i) {
    const char before = spelled[i - 1];
    const bool afterRank = (before >= '1' && before <= '8') || before == '=';
    if (afterRank && std::string_view("qrbn").find(spelled[i]) != std::string_view::npos)
      spelled[i] = UpCaseChar(spelled[i]);
  }
  return spelled;
}

// The shape of a SAN text: within its move part, or the whole move part followed by signs.
TMoveTextShape SanMatch(std::span<const TLetter> move, std::string_view text) {
  TMoveTextShape best = Match(move, text);
  for (std::size_t signs = 1; signs <= text.size() && best != TMoveTextShape::Whole; ++signs) {
    const std::size_t split = text.size() - signs;
    if (Match(move, text.substr(0, split)) == TMoveTextShape::Whole && IsMoveSigns(text.substr(split)))
      best = TMoveTextShape::Whole;
  }
  return best;
}

char FileLetter(std::uint8_t square) { return SquareName(square)[0]; }

// Every SAN text of the move without its signs: castling with O or 0; a piece with or without the
// from-square's file, rank or both and, for a capture, with or without "x"; a pawn capture with or
// without "x", a promotion with or without "=".
std::vector<std::string> SanForms(const TPosition& pos, const TMove& move) {
  const std::string from = SquareName(move.from);
  const std::string to = SquareName(move.to);
  const char letter = PieceLetter(pos.cell[move.from]);
  const int fileStep = move.to % 10 - move.from % 10;
  if (letter == 'K' && (fileStep == 2 || fileStep == -2)) {
    return fileStep > 0 ? std::vector<std::string>{"O-O", "0-0"} : std::vector<std::string>{"O-O-O", "0-0-0"};
  }
  std::vector<std::string> forms;
  const bool capture = IsPiece(pos.cell[move.to]) || (letter == 'P' && fileStep != 0);
  const std::vector<std::string> captureSigns = capture ? std::vector<std::string>{"", "x"}
                                                        : std::vector<std::string>{""};
  if (letter != 'P') {
    for (const std::string& start : {std::string(), from.substr(0, 1), from.substr(1, 1), from})
      for (const std::string& sign : captureSigns) forms.push_back(letter + start + sign + to);
    return forms;
  }
  std::vector<std::string> promotions = {""};
  if (move.promotion != ' ') promotions = {std::string("=") + move.promotion, std::string(1, move.promotion)};
  for (const std::string& promotion : promotions) {
    if (fileStep == 0) {
      forms.push_back(to + promotion);
    } else {
      for (const std::string& sign : captureSigns) forms.push_back(FileLetter(move.from) + sign + to + promotion);
    }
  }
  return forms;
}

}  // namespace

TMoveTextShape CoordinateShape(std::string_view text) { return Match(kCoordinate, text); }

namespace {

TMoveTextShape SpelledSanShape(std::string_view text) {
  return std::max({SanMatch(kPieceMove, text), SanMatch(kPawnMove, text), SanMatch(kShortCastling, text),
                   SanMatch(kLongCastling, text)});
}

// The reading of a text whose letters are spelled as SAN spells them.
TTypedMoveReading ReadSpelledMove(const TPosition& pos, std::string_view text) {
  TTypedMoveReading reading;
  if (text.empty()) return reading;
  // A coordinate text names the from- and to-square; the promotion piece is not part of it.
  const bool coordinate = CoordinateShape(text) != TMoveTextShape::None;
  const std::string lowered = LowerText(text);
  TMoveList list;
  GenerateMoveList(pos, 0, list);
  for (int i = 0; i < list.count; ++i) {
    const TMove& move = list.move[static_cast<std::size_t>(i)];
    bool named = false;
    bool reachable = false;
    if (coordinate) {
      const std::string squares = SquareName(move.from) + SquareName(move.to);
      named = lowered == squares;
      reachable = squares.starts_with(lowered);
    }
    for (const std::string& form : SanForms(pos, move)) {
      named = named || (text.starts_with(form) && IsMoveSigns(text.substr(form.size())));
      reachable = reachable || form.starts_with(text);
    }
    if (named) reading.named.push_back(move);
    if (named || reachable) ++reading.reachable;
  }
  return reading;
}

}  // namespace

TMoveTextShape SanShape(std::string_view text) {
  return std::max(SpelledSanShape(SanSpelling(text, false)), SpelledSanShape(SanSpelling(text, true)));
}

TTypedMoveReading ReadTypedMove(const TPosition& pos, std::string_view text) {
  TTypedMoveReading reading = ReadSpelledMove(pos, SanSpelling(text, false));
  // A first b that no b-pawn move fits is a bishop.
  if (text.starts_with('b') && reading.reachable == 0) reading = ReadSpelledMove(pos, SanSpelling(text, true));
  return reading;
}

bool IsMoveSigns(std::string_view signs) { return Match(kSigns, signs) == TMoveTextShape::Whole; }

std::string TypedSigns(std::string_view text) {
  const std::size_t start = text.find_last_not_of(kSignChars) + 1;
  const std::string_view signs = text.substr(start);
  return IsMoveSigns(signs) ? std::string(signs) : std::string();
}

std::string TypedAnnotation(std::string_view text) {
  std::string signs = TypedSigns(text);
  std::erase_if(signs, [](char c) { return kAnnotationSigns.find(c) == std::string_view::npos; });
  return signs;
}

TTypedMove SquaresMove(const TPosition& pos, std::uint8_t from, std::uint8_t to) {
  TTypedMove typed;
  typed.text = SquareName(from) + SquareName(to);
  typed.state = TTypedMoveState::Illegal;
  if (!IsBoardSquare(from)) return typed;
  TMoveList list;
  const int count = GenerateMoveList(pos, from, list);
  for (int i = 0; i < count; ++i) {
    const TMove& move = list.move[static_cast<std::size_t>(i)];
    if (move.to != to) continue;
    typed.state = TTypedMoveState::Move;
    typed.move = TMove{from, to, ' '};
    typed.choosePromotion = typed.choosePromotion || move.promotion != ' ';
  }
  return typed;
}

TTypedMove ReadTypedMoveValue(const TPosition& pos, std::string_view text) {
  TTypedMove typed;
  if (CoordinateShape(text) == TMoveTextShape::Whole) {
    typed = SquaresMove(pos, SquareOf(text.substr(0, 2)), SquareOf(text.substr(2, 2)));
    typed.text = std::string(text);
    return typed;
  }
  typed.text = std::string(text);
  typed.note = TypedAnnotation(text);
  const TTypedMoveReading reading = ReadTypedMove(pos, text);
  const TTypedMoveReading queening = ReadTypedMove(pos, std::string(text) + "Q");
  if (reading.named.size() == 1) {
    typed.state = TTypedMoveState::Move;
    typed.move = reading.named.front();
  } else if (queening.named.size() == 1 && queening.named.front().promotion != ' ') {
    typed.state = TTypedMoveState::Move;
    typed.move = TMove{queening.named.front().from, queening.named.front().to, ' '};
    typed.choosePromotion = true;
  } else if (reading.named.size() > 1) {
    typed.state = TTypedMoveState::Ambiguous;
    typed.candidates = reading.named;
  } else {
    typed.state = reading.reachable > 0 ? TTypedMoveState::Incomplete : TTypedMoveState::Illegal;
  }
  return typed;
}
