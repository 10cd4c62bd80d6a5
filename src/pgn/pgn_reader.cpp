/*
 * Splits PGN text into games in a single forward scan. Next looks at one character to choose the
 * reader for a tag, comment, variation, NAG or word, and each of those consumes at least that
 * character, so the scan cannot stall. The position, line number and line-start flag live on
 * between calls, which lets each Next go on where the last one stopped. Annotations attach to the
 * last move read so far, so the pieces must be taken in text order.
 */
#include "pgn/pgn_reader.h"

#include <algorithm>
#include <array>

namespace {

// Longest word and tag value kept; the rest of a longer one is read and dropped.
constexpr std::size_t kMaxWord = 64;
constexpr std::size_t kMaxValue = 255;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
// The full stop and the slash do not end a word, so "12.e4" and "1/2-1/2" arrive whole.
bool EndsWord(char c) { return IsBlank(c) || std::string_view("{}()[];$*\"").find(c) != std::string_view::npos; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsNameChar(char c) {
  return IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool IsResult(std::string_view word) { return word == "1-0" || word == "0-1" || word == "1/2-1/2"; }

// The NAG of a suffix annotation; 0 for any other text.
int SuffixNag(std::string_view suffix) {
  constexpr std::array<std::string_view, 6> kSuffixes = {"!", "?", "!!", "??", "!?", "?!"};
  const auto found = std::find(kSuffixes.begin(), kSuffixes.end(), suffix);
  return found == kSuffixes.end() ? 0 : static_cast<int>(found - kSuffixes.begin()) + 1;
}

constexpr int kDiagramNag = 220;

}  // namespace

std::optional<std::string_view> TPgnGame::Tag(std::string_view name) const {
  for (const TPgnTag& tag : tags) {
    if (tag.name == name) return tag.value;
  }
  return std::nullopt;
}

void TPgnReader::Problem(TPgnGame& game, std::string text) {
  if (game.problems.size() < TPgnGame::kMaxProblems) {
    game.problems.push_back(std::move(text));
  } else {
    ++game.moreProblems;
  }
}

// Must not be called at the end of the text, since it reads the current character. lineStart_ is
// true at the very start and right after a newline, which is what makes '%' an escape and '['
// inside a variation a tag.
void TPgnReader::Advance() {
  lineStart_ = text_[at_] == '\n';
  if (lineStart_) ++line_;
  ++at_;
}

void TPgnReader::SkipBlanksAndEscapes() {
  if (at_ == 0 && text_.starts_with("\xEF\xBB\xBF")) at_ = 3;  // a UTF-8 byte order mark
  while (!AtEnd()) {
    if (IsBlank(Peek())) {
      Advance();
    } else if (Peek() == '%' && lineStart_) {
      while (!AtEnd() && Peek() != '\n') Advance();
    } else {
      return;
    }
  }
}

std::string TPgnReader::ReadComment(TPgnGame& game) {
  const char close = Peek() == '{' ? '}' : '\n';
  Advance();
  std::string text;
  while (!AtEnd() && Peek() != close) {
    // Characters past the limit are still consumed, so the end of a long comment is found.
    if (text.size() < kMaxValue) text += Peek();
    Advance();
  }
  // A ';' comment may end with the text; only a brace comment needs its closing character.
  if (AtEnd() && close == '}') {
    Problem(game, "a comment that is not closed");
  } else if (!AtEnd()) {
    Advance();
  }
  return text;
}

void TPgnReader::TakeComment(const std::string& text, TPgnGame& game) {
  const std::size_t marker = text.find("[#]");
  if (marker == std::string::npos || game.moves.empty()) {
    ++game.comments;
    return;
  }
  game.moves.back().diagram = true;
  std::string rest = text;
  // A marker on its own is no dropped comment: "[#]" counts nothing, "[#] sharp" counts one.
  rest.erase(marker, 3);
  if (std::any_of(rest.begin(), rest.end(), [](char c) { return !IsBlank(c); })) ++game.comments;
}

void TPgnReader::ReadTag(TPgnGame& game) {
  const std::size_t start = at_;
  Advance();
  const auto skipSpaces = [this] {
    while (!AtEnd() && (Peek() == ' ' || Peek() == '\t')) Advance();
  };
  TPgnTag tag;
  skipSpaces();
  while (!AtEnd() && IsNameChar(Peek()) && tag.name.size() < kMaxWord) {
    tag.name += Peek();
    Advance();
  }
  skipSpaces();
  bool good = !tag.name.empty() && !AtEnd() && Peek() == '"';
  if (good) {
    Advance();
    while (!AtEnd() && Peek() != '"' && Peek() != '\n') {
      // Steps over the backslash so that the escaped quote is stored instead of ending the value.
      // A backslash before any other character is kept as text.
      if (Peek() == '\\' && at_ + 1 < text_.size() && (text_[at_ + 1] == '"' || text_[at_ + 1] == '\\')) Advance();
      if (tag.value.size() < kMaxValue) tag.value += Peek();
      Advance();
    }
    good = !AtEnd() && Peek() == '"';
    if (good) Advance();
    skipSpaces();
    good = good && !AtEnd() && Peek() == ']';
  }
  if (good) {
    Advance();
    game.tags.push_back(std::move(tag));
    return;
  }
  // A broken tag pair ends at its closing bracket or at the end of its line.
  while (!AtEnd() && Peek() != ']' && Peek() != '\n') Advance();
  const std::size_t end = !AtEnd() && Peek() == ']' ? at_ + 1 : at_;
  Problem(game, "the tag pair " + std::string(text_.substr(start, std::min(end - start, kMaxWord))));
  if (!AtEnd() && Peek() == ']') Advance();
}

void TPgnReader::SkipVariation(TPgnGame& game) {
  ++game.variations;
  Advance();
  int depth = 1;
  while (!AtEnd() && depth > 0) {
    const char c = Peek();
    if (c == '[' && lineStart_) break;  // a tag pair: the variation was never closed
    // Comments are read whole, so that brackets inside them do not change the depth.
    if (c == '{' || c == ';') {
      ReadComment(game);
      continue;
    }
    if (c == '(') {
      ++depth;
      ++game.variations;
    } else if (c == ')') {
      --depth;
    }
    Advance();
  }
  if (depth > 0) Problem(game, "a variation that is not closed");
}

std::string TPgnReader::ReadWord() {
  std::string word;
  while (!AtEnd() && !EndsWord(Peek())) {
    if (word.size() < kMaxWord) word += Peek();
    Advance();
  }
  return word;
}

void TPgnReader::ReadNag(TPgnGame& game) {
  Advance();
  int nag = 0;
  bool digits = false;
  while (!AtEnd() && IsDigit(Peek())) {
    // The cap keeps a long run of digits from overflowing: $123456 ends as 1000.
    nag = std::min(nag * 10 + (Peek() - '0'), 1000);
    digits = true;
    Advance();
  }
  if (!digits) {
    Problem(game, "a '$' without a number");
    return;
  }
  if (game.moves.empty()) return;
  if (nag == kDiagramNag) {
    game.moves.back().diagram = true;
  } else {
    game.moves.back().nags.push_back(nag);
  }
}

void TPgnReader::TakeWord(std::string_view word, TPgnGame& game) {
  if ((word == "e.p." || word == "ep") && !game.moves.empty()) return;  // written apart from its move
  // A move number: digits followed by full stops, possibly glued to the move ("12...Nf6").
  std::size_t digits = 0;
  while (digits < word.size() && IsDigit(word[digits])) ++digits;
  // A bare "12" is a move number whose full stop is absent or stands apart, so it adds nothing.
  if (digits == word.size()) return;
  // Digits without a full stop stay part of the move, so "0-0" keeps its first zero. Full stops
  // without digits, as in "...Nf6", are removed.
  if (word[digits] == '.' || digits == 0) {
    std::size_t dots = digits;
    while (dots < word.size() && word[dots] == '.') ++dots;
    if (dots > digits) word.remove_prefix(dots);
  }
  std::size_t suffix = word.size();
  while (suffix > 0 && (word[suffix - 1] == '!' || word[suffix - 1] == '?')) --suffix;
  const std::string_view annotation = word.substr(suffix);
  word = word.substr(0, suffix);
  // The word is empty here when a number or a suffix stood alone: "12." adds no move, and a
  // separate "!" goes to the move before it.
  if (!word.empty()) game.moves.push_back({std::string(word), {}, false});
  if (annotation.empty()) return;
  const int nag = SuffixNag(annotation);
  if (nag == 0 || game.moves.empty()) {
    Problem(game, "the annotation " + std::string(annotation));
  } else {
    game.moves.back().nags.push_back(nag);
  }
}

bool TPgnReader::Next(TPgnGame& game) {
  game = TPgnGame{};
  bool started = false;
  bool inMoves = false;
  const auto start = [&](bool moves) {
    if (!started) game.line = line_;
    started = true;
    inMoves = inMoves || moves;
  };
  while (true) {
    SkipBlanksAndEscapes();
    if (AtEnd()) break;
    const char c = Peek();
    if (c == '[') {
      // The bracket stays unread, so the following call begins with it as its first tag.
      if (inMoves) break;  // the next game's tags: this one had no termination marker
      start(false);
      ReadTag(game);
    } else if (c == '{' || c == ';') {
      TakeComment(ReadComment(game), game);
    } else if (c == '(') {
      start(true);
      SkipVariation(game);
    } else if (c == '$') {
      start(true);
      ReadNag(game);
    } else if (c == '*') {
      start(true);
      Advance();
      game.result = "*";
      break;
    } else if (EndsWord(c)) {
      // Reached by ')', ']', '}' and '"'. The character must be consumed here, because ReadWord
      // would return an empty word without moving on.
      start(true);
      Problem(game, std::string("a stray '") + c + "'");
      Advance();
    } else {
      start(true);
      const std::string word = ReadWord();
      if (IsResult(word)) {
        game.result = word;
        break;
      }
      TakeWord(word, game);
    }
  }
  return started;
}
