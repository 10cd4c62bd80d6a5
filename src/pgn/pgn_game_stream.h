// A PGN file read block by block and cut into the texts of its games, so that a file of any size
// is read in the memory of a few blocks and one game. The reader (pgn/pgn_reader.h) itself finds
// where each game ends, after its termination marker or before the tag pair that starts the next
// one, so that reading the texts one by one gives the games that reading the whole file gives:
// brackets inside comments, tag strings, escaped lines and variations start no game.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <string_view>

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
  // Where the current game ends in text_, as the reader (pgn/pgn_reader.h) ends it: the offset
  // past its text, or npos when the text read so far may not hold all of it.
  std::size_t FindGameEnd();
  // Reads and decodes the next block onto the text.
  void ReadBlock();
  // The current game's text to the end of what is read, as the reader is to see it.
  std::string_view GameText();
  void Hand(std::size_t end, TPgnGameText& game);

  std::istream& in_;
  std::size_t blockSize_;
  TPgnDecoder decoder_;
  bool ended_ = false;   // the last block is read
  bool failed_ = false;  // reading failed
  bool notText_ = false;
  std::string block_;          // the bytes of the last block read
  std::string text_;           // the decoded text, from a point at or before the current game on
  std::size_t gameStart_ = 0;  // where the current game starts in text_
  int line_ = 1;               // the file's line at gameStart_
  bool midLine_ = false;       // the current game starts inside a line
};
