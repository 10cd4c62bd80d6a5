// Reading PGN: the games of a PGN text, one at a time, as their tag pairs and their main line with
// everything that stands around its moves (comments, NAGs, variations nested to any depth), the
// texts as bytes of the file. Any bytes are read without failing: what is not PGN becomes a
// problem of the game it stands in, and the next game starts at the next tag pair after a game's
// end.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/game_annotations.h"
#include "game/move_notes.h"

using TPgnTag = TGameTag;  // the value with escapes resolved, bytes as in the file

struct TPgnGame {
  int line = 1;            // where the game starts in the text
  std::size_t offset = 0;  // the game's bytes in the text, from its first tag pair or move
  std::size_t length = 0;  // to its termination marker
  std::vector<TPgnTag> tags;
  std::vector<TGameComment> startComments;  // before the first move
  // The main line: each move as written, without move number and suffix annotations ("!" and
  // the like become NAGs), with what stands around it.
  TMoveLine moves;
  std::string result;                 // the game termination marker; empty when the game had none
  int comments = 0;                   // comments of the main line, not counting those that only mark a diagram
  int variations = 0;                 // variations, nested ones included
  std::vector<std::string> problems;  // what was skipped: tags that could not be read, stray characters
  int moreProblems = 0;               // problems past the first kMaxProblems, counted only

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
  // How the reading of a line of moves ended.
  enum class TLineEnd { Text, Result, NextGame, Closed };

  bool AtEnd() const { return at_ >= text_.size(); }
  char Peek() const { return text_[at_]; }
  void Advance();
  void SkipBlanksAndEscapes();
  // Reads a comment starting at the current character.
  TGameComment ReadComment(TPgnGame& game);
  void ReadTag(TPgnGame& game);
  // Reads moves into `line` up to the end of the game (depth 0) or the variation's ')'.
  TLineEnd ReadLine(TMoveLine& line, int depth, TPgnGame& game);
  void SkipVariation(TPgnGame& game);
  std::string ReadWord();
  void ReadNag(TMoveLine& line, TPgnGame& game);
  // Takes a word that is no result: a move number, a move with its suffix annotation, or both.
  // The comments pending before it go with the move.
  void TakeWord(std::string_view word, TMoveLine& line, int depth, std::vector<TGameComment>& pending, TPgnGame& game);
  static void Problem(TPgnGame& game, std::string text);

  std::string_view text_;
  std::size_t at_ = 0;
  int line_ = 1;
  bool lineStart_ = true;
};
