// A PGN file read block by block and cut into the texts of its games, so that a file of any size
// is read in the memory of a few blocks and one game. Each text ends where the reader
// (pgn/pgn_reader.h) ends that game, after its termination marker or before the tag pair that
// starts the next one, so that reading the texts one by one gives the games that reading the
// whole file gives: brackets inside comments, tag strings and escaped lines start no game.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>

#include "pgn/pgn_bytes.h"

// The text of one game, and the line of the file it starts on. It may hold no game (the blanks and
// comments after the last one).
struct TPgnGameText {
  std::string text;
  int firstLine = 1;
};

enum class TPgnStreamStatus : std::uint8_t {
  Game,        // the next game's text was read
  End,         // the file is read to its end
  NotText,     // the file is not text (pgn/pgn_bytes.h); nothing was given
  ReadFailed,  // the file could not be read on; the games given so far stand
};

class TPgnGameStream {
 public:
  // Reads `in`, which must outlive the object, from where it stands, `blockSize` bytes at a time.
  explicit TPgnGameStream(std::istream& in, std::size_t blockSize = kBlockSize) : in_(in), blockSize_(blockSize) {}

  // The text of the next game in `game`, or why there is none.
  TPgnStreamStatus Next(TPgnGameText& game);
  // The file's encoding as far as read; final at the end.
  TPgnEncoding Encoding() const { return decoder_.Encoding(); }

  // How much is read at a time.
  static constexpr std::size_t kBlockSize = 64 * 1024;

 private:
  // Where the game starting at gameStart_ ends: the offset past its text, or npos when the text
  // read so far does not reach its end.
  std::size_t FindGameEnd();
  // Reads and decodes the next block onto the text.
  void ReadBlock();
  void Hand(std::size_t end, TPgnGameText& game);

  // Where the cut stands in the lexical structure of the text, at scan_.
  enum class TState : std::uint8_t {
    Between,          // between tokens
    EscapedLine,      // a line starting with '%'
    BraceComment,     // inside { }
    LineComment,      // after ';' to the end of the line
    TagName,          // after '[' and blanks, in the tag's name
    TagBeforeValue,   // after the name, before its '"'
    TagValue,         // inside the quoted value
    TagAfterValue,    // after the closing '"', before the ']'
    BrokenTag,        // a tag pair that cannot be read, to its ']' or the end of its line
    Variation,        // inside ( ), nested `depth_` deep
    Nag,              // the digits after '$'
    Word,             // a move, a move number, a result
  };

  std::istream& in_;
  std::size_t blockSize_;
  TPgnDecoder decoder_;
  bool ended_ = false;   // the last block is read
  bool failed_ = false;  // reading failed
  bool notText_ = false;
  std::string block_;         // the bytes of the last block read
  std::string text_;          // the decoded text, from a point at or before the current game on
  std::size_t gameStart_ = 0;  // where the current game starts in text_
  std::size_t scan_ = 0;       // how far the cut has looked at text_
  int line_ = 1;               // the file's line at gameStart_
  bool midLine_ = false;       // the current game starts inside a line

  TState state_ = TState::Between;
  TState afterComment_ = TState::Between;  // where a comment returns to
  bool lineStart_ = true;
  bool inMoves_ = false;      // the game has had its first move text
  bool escape_ = false;       // a backslash inside a tag value
  std::size_t nameSize_ = 0;  // characters of the tag name so far
  int depth_ = 0;             // variations open
  std::size_t wordStart_ = 0;
};
