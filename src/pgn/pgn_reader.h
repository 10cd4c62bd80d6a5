// Reading PGN: the games of a PGN text, one at a time, as their tag pairs and the moves of their
// main line with the annotations that stay with a move. Comments and variations are counted and
// dropped. Any bytes are read without failing: what is not PGN becomes a problem or an error of
// the game it stands in, and the next game starts at the next tag pair after a game's end.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TPgnTag {
  std::string name;
  std::string value;  // escapes resolved, bytes as in the file
};

struct TPgnMove {
  std::string text;        // the move as written, without move number and suffix annotations
  std::vector<int> nags;   // $n and the suffixes !, ?, !!, ??, !?, ?! as their NAG numbers
  bool diagram = false;    // followed by the comment {[#]} or by $220
};

struct TPgnGame {
  int line = 1;  // where the game starts in the text
  std::vector<TPgnTag> tags;
  std::vector<TPgnMove> moves;
  std::string result;  // the game termination marker; empty when the game had none
  int comments = 0;    // dropped comments (not the diagram markers)
  int variations = 0;  // dropped variations, nested ones included
  std::vector<std::string> problems;  // what was skipped: tags that could not be read, stray characters
  int moreProblems = 0;  // problems past the first kMaxProblems, counted only

  static constexpr std::size_t kMaxProblems = 5;

  // The value of the first tag of that name, if any.
  std::optional<std::string_view> Tag(std::string_view name) const;
};

class TPgnReader {
 public:
  explicit TPgnReader(std::string_view text) : text_(text) {}

  // Reads the next game; false when nothing but blanks and comments is left.
  bool Next(TPgnGame& game);

 private:
  bool AtEnd() const { return at_ >= text_.size(); }
  char Peek() const { return text_[at_]; }
  void Advance();
  void SkipBlanksAndEscapes();
  // Skips a comment starting at the current character; returns its text.
  std::string ReadComment(TPgnGame& game);
  void TakeComment(const std::string& text, TPgnGame& game);
  void ReadTag(TPgnGame& game);
  void SkipVariation(TPgnGame& game);
  std::string ReadWord();
  void ReadNag(TPgnGame& game);
  void TakeWord(std::string_view word, TPgnGame& game);
  static void Problem(TPgnGame& game, std::string text);

  std::string_view text_;
  std::size_t at_ = 0;
  int line_ = 1;
  bool lineStart_ = true;
};
