/*
 * Splits PGN text into games in one forward pass over the bytes. Next collects leading comments
 * and tag pairs, then hands the moves to ReadLine, which calls itself for variations and passes
 * words to TakeWord. Position, line number and line-start flag are shared by the methods and,
 * apart from a byte order mark, move on through Advance, so the reader is left where the next game
 * begins. Input that does not fit is noted through Problem and stepped over, and reading goes on.
 */
#include "pgn/pgn_reader.h"

#include <algorithm>
#include <array>

namespace {

// Longest word kept; the rest of a longer one is read and dropped.
constexpr std::size_t kMaxWord = 64;
// Variations nested deeper than this are skipped, so that no text can exhaust the stack.
constexpr int kMaxDepth = 64;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
// A full stop is not among these, so "12.Nf6" arrives as one word and WithoutMoveNumbers has to
// split it.
bool EndsWord(char c) { return IsBlank(c) || std::string_view("{}()[];$*\"").find(c) != std::string_view::npos; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsNameChar(char c) { return IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsResult(std::string_view word) { return word == "1-0" || word == "0-1" || word == "1/2-1/2"; }

// The NAG of a suffix annotation; 0 for any other text.
int SuffixNag(std::string_view suffix) {
  // The order matters: the position plus one is the NAG, so "!?" at index 4 gives 5.
  constexpr std::array<std::string_view, 6> kSuffixes = {"!", "?", "!!", "??", "!?", "?!"};
  const auto found = std::find(kSuffixes.begin(), kSuffixes.end(), suffix);
  return found == kSuffixes.end() ? 0 : static_cast<int>(found - kSuffixes.begin()) + 1;
}

void Append(std::vector<TGameComment>& to, std::vector<TGameComment>& from) {
  to.insert(to.end(), from.begin(), from.end());
  from.clear();
}

// The word without the move numbers before it: digits followed by full stops, possibly glued to
// the move ("12...Nf6"), and full stops alone ("...12", "1998.05.??": what the stops leave is
// read again).
std::string_view WithoutMoveNumbers(std::string_view word) {
  while (true) {
    std::size_t digits = 0;
    while (digits < word.size() && IsDigit(word[digits])) ++digits;
    std::size_t dots = digits;
    while (dots < word.size() && word[dots] == '.') ++dots;
    // Digits without a stop stay, which keeps "1-0" whole: "34.1-0" loses "34." in the first round
    // and returns here in the second.
    if (dots == digits) return word;
    word.remove_prefix(dots);
  }
}

}  // namespace

std::optional<std::string_view> TPgnGame::Tag(std::string_view name) const {
  const std::string* value = FindTag(tags, name);
  return value != nullptr ? std::optional<std::string_view>(*value) : std::nullopt;
}

void TPgnReader::Problem(TPgnGame& game, std::string text) {
  if (game.problems.size() < TPgnGame::kMaxProblems) {
    game.problems.push_back(std::move(text));
  } else {
    ++game.moreProblems;
  }
}

void TPgnReader::Advance() {
  // Set from the character being left, so it is true right after a newline, which is where '%'
  // and, in variations, '[' have their special meaning. The caller must have checked AtEnd.
  lineStart_ = text_[at_] == '\n';
  if (lineStart_) ++line_;
  ++at_;
}

void TPgnReader::SkipBlanksAndEscapes() {
  // Set directly instead of through Advance, so that lineStart_ stays true and a '%' right behind
  // the mark still starts an escaped line.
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

TGameComment TPgnReader::ReadComment(TPgnGame& game) {
  TGameComment comment;
  comment.line = Peek() == ';';
  const char close = comment.line ? '\n' : '}';
  Advance();
  const std::size_t start = at_;
  while (!AtEnd() && Peek() != close) Advance();
  comment.text = std::string(text_.substr(start, at_ - start));
  while (comment.line && comment.text.ends_with('\r')) comment.text.pop_back();  // of a CR LF line end
  if (AtEnd() && close == '}') {
    Problem(game, "a comment that is not closed");
  } else if (!AtEnd()) {
    Advance();
  }
  return comment;
}

void TPgnReader::ReadTag(TPgnGame& game) {
  const std::size_t start = at_;
  Advance();
  const auto skipSpaces = [this] {
    while (!AtEnd() && (Peek() == ' ' || Peek() == '\t')) Advance();
  };
  TPgnTag tag;
  skipSpaces();
  // A name longer than kMaxWord stops here in its middle; no quote follows then, and the pair is
  // treated as broken.
  while (!AtEnd() && IsNameChar(Peek()) && tag.name.size() < kMaxWord) {
    tag.name += Peek();
    Advance();
  }
  skipSpaces();
  bool good = !tag.name.empty() && !AtEnd() && Peek() == '"';
  if (good) {
    Advance();
    while (!AtEnd() && Peek() != '"' && Peek() != '\n') {
      // Steps over the backslash so that the escaped quote or backslash is added below as plain
      // text; a backslash before other characters is kept.
      if (Peek() == '\\' && at_ + 1 < text_.size() && (text_[at_ + 1] == '"' || text_[at_ + 1] == '\\')) Advance();
      tag.value += Peek();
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
  Problem(game, "a variation nested too deep");
  ++game.variations;
  Advance();
  int depth = 1;
  while (!AtEnd() && depth > 0) {
    const char c = Peek();
    if (c == '[' && lineStart_) break;  // a tag pair: the variation was never closed
    // Comments are read as a whole and thrown away, since a parenthesis inside one must not change
    // the depth.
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
}

std::string TPgnReader::ReadWord() {
  std::string word;
  while (!AtEnd() && !EndsWord(Peek())) {
    if (word.size() < kMaxWord) word += Peek();
    Advance();
  }
  return word;
}

void TPgnReader::ReadNag(TMoveLine& line, TPgnGame& game) {
  Advance();
  int nag = 0;
  bool digits = false;
  while (!AtEnd() && IsDigit(Peek())) {
    // Capped at each digit, so nag * 10 stays far below overflow: "$99999" goes 9, 99, 999, 1000,
    // 1000.
    nag = std::min(nag * 10 + (Peek() - '0'), 1000);
    digits = true;
    Advance();
  }
  if (!digits) {
    Problem(game, "a '$' without a number");
    return;
  }
  if (line.empty()) {
    Problem(game, "the NAG $" + std::to_string(nag) + " before any move");
    return;
  }
  line.back().notes.nags.push_back(nag);
}

void TPgnReader::TakeWord(std::string_view word, TMoveLine& line, int depth, std::vector<TGameComment>& pending,
                          TPgnGame& game) {
  // For "12...Nf6!?" this leaves "Nf6!?"; the suffix loop then splits it into "Nf6" and "!?",
  // stored as NAG 5.
  word = WithoutMoveNumbers(word);
  std::size_t suffix = word.size();
  while (suffix > 0 && (word[suffix - 1] == '!' || word[suffix - 1] == '?')) --suffix;
  const std::string_view annotation = word.substr(suffix);
  word = word.substr(0, suffix);
  // A number or a result with an annotation glued to it ("12?", "1-0!") is no move, nor is an
  // "e.p." written apart from its move (whose annotation it may carry: "e.p.!").
  if (std::all_of(word.begin(), word.end(), IsDigit) || IsResult(word) || word == "e.p." || word == "ep") word = {};
  if (!word.empty()) {
    TLineMove move;
    move.text = std::string(word);
    // Comments in front of the main line's first move belong to the game, not to the move; in a
    // variation they stay with the move.
    if (depth == 0 && line.empty()) {
      Append(game.startComments, pending);
    } else {
      Append(move.notes.before, pending);
    }
    line.push_back(std::move(move));
  }
  if (annotation.empty()) return;
  const int nag = SuffixNag(annotation);
  // An annotation standing alone applies to the move before it; with a move in the same word, that
  // move was just added and is the last.
  if (nag == 0 || line.empty()) {
    Problem(game, "the annotation " + std::string(annotation));
  } else {
    line.back().notes.nags.push_back(nag);
  }
}

TPgnReader::TLineEnd TPgnReader::ReadLine(TMoveLine& line, int depth, TPgnGame& game) {
  std::vector<TGameComment> pending;  // comments that stand before the next move
  TLineEnd end = TLineEnd::Text;
  while (true) {
    SkipBlanksAndEscapes();
    if (AtEnd()) break;
    const char c = Peek();
    // Inside a variation a '[' counts as a new game only at the start of a line; elsewhere it is
    // reported as stray further down.
    if (c == '[' && (depth == 0 || lineStart_)) {
      end = TLineEnd::NextGame;  // the next game's tags: this line had no end
      break;
    }
    if (c == '{' || c == ';') {
      TGameComment comment = ReadComment(game);
      if (depth == 0 && (line.empty() || !IsDiagramOnly(comment.text))) ++game.comments;
      // Once the last move has variations, a comment can no longer go into `after` without losing
      // its place behind them, so it waits for the next move.
      if (line.empty() || !pending.empty() || !line.back().notes.variations.empty()) {
        pending.push_back(std::move(comment));
      } else {
        line.back().notes.after.push_back(std::move(comment));
      }
    } else if (c == '(') {
      if (line.empty()) {
        Problem(game, "a variation before any move");
        SkipVariation(game);
      } else if (depth + 1 >= kMaxDepth) {
        SkipVariation(game);
      } else {
        Advance();
        ++game.variations;
        TMoveLine variation;
        const TLineEnd inner = ReadLine(variation, depth + 1, game);
        if (!variation.empty()) line.back().notes.variations.push_back(std::move(variation));
        // NextGame or Text inside means that this line is over too, so the end is passed up
        // through each enclosing level to depth 0.
        if (inner != TLineEnd::Closed) {
          Problem(game, "a variation that is not closed");
          end = inner;
          break;
        }
      }
    } else if (c == ')' && depth > 0) {
      Advance();
      end = TLineEnd::Closed;
      break;
    } else if (c == '$') {
      ReadNag(line, game);
    } else if (c == '*') {
      Advance();
      if (depth == 0) {
        game.result = "*";
        end = TLineEnd::Result;
        break;
      }
    } else if (EndsWord(c)) {
      // The character must be consumed here: ReadWord would return an empty word for it and the
      // loop would not move on.
      Problem(game, std::string("a stray '") + c + "'");
      Advance();
    } else {
      const std::string word = ReadWord();
      if (const std::string_view bare = WithoutMoveNumbers(word); IsResult(bare)) {
        if (depth > 0) continue;  // a result inside a variation ends nothing
        game.result = bare;
        end = TLineEnd::Result;
        break;
      }
      TakeWord(word, line, depth, pending, game);
    }
  }
  // Comments after the last move stand after it.
  if (!line.empty()) {
    Append(line.back().notes.after, pending);
  } else if (depth == 0) {
    Append(game.startComments, pending);
  }
  return end;
}

bool TPgnReader::Next(TPgnGame& game) {
  game = TPgnGame{};
  bool started = false;
  bool commented = false;  // comments before the game's first tag pair or move belong to it
  const auto start = [&] {
    if (!started) {
      game.line = line_;
      if (!commented) game.offset = at_;
    }
    started = true;
  };
  while (true) {
    SkipBlanksAndEscapes();
    if (AtEnd()) break;
    const char c = Peek();
    // The first thing found fixes the offset, a comment included, so that the length covers
    // comments ahead of the tags; `line` waits for the tag or move itself.
    if (!started && !commented) game.offset = at_;
    if (c == '[') {
      start();
      ReadTag(game);
    } else if (c == '{' || c == ';') {
      commented = true;
      game.startComments.push_back(ReadComment(game));
      ++game.comments;
    } else {
      start();
      ReadLine(game.moves, 0, game);
      break;
    }
  }
  if (!started) return false;
  // When the game ended at the next one's '[', at_ stands behind blank lines that do not belong to
  // its bytes.
  std::size_t end = at_;
  while (end > game.offset && IsBlank(text_[end - 1])) --end;
  game.length = end - game.offset;
  return true;
}
