// The bytes of a PGN file as the text the reader takes. UTF-16 (with a byte order mark, or told by
// its zero bytes) becomes UTF-8; a UTF-8 byte order mark is removed; UTF-8 and ISO 8859-1 pass as
// they are, since the reader's texts tell them apart (pgn/pgn_charset.h). A file whose start shows
// it is not text (NUL bytes, or many control bytes) is refused. The encoding found is given back,
// so that what is written into the file later can be written the same way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

enum class TPgnEncoding : std::uint8_t {
  Ascii,    // only ASCII so far
  Utf8,     // UTF-8 without a byte order mark: every other byte in a valid sequence
  Latin1,   // bytes that are not valid UTF-8, read as ISO 8859-1
  Utf8Bom,  // UTF-8 after a byte order mark
  Utf16Le,  // UTF-16, little-endian, with or without a byte order mark
  Utf16Be,  // UTF-16, big-endian, with or without a byte order mark
};

enum class TPgnBytesError : std::uint8_t {
  None,
  NotText,  // the start of the file holds NUL bytes or many control bytes, and it is not UTF-16
};

struct TPgnText {
  std::string text;
  TPgnEncoding encoding = TPgnEncoding::Ascii;
  TPgnBytesError error = TPgnBytesError::None;
  std::size_t markSize = 0;  // the bytes of the byte order mark taken off the file's start

  bool Ok() const { return error == TPgnBytesError::None; }
};

// A whole file's bytes as text; on an error the text is empty.
TPgnText DecodePgnBytes(std::string_view bytes);
// True when the file's bytes are UTF-16, by the same start as DecodePgnBytes reads.
bool IsUtf16PgnFile(std::string_view bytes);

// The same for a file read block by block: a UTF-16 unit, a surrogate pair or a UTF-8 sequence
// may be split between blocks.
class TPgnDecoder {
 public:
  // Appends the text of the next block to `out`; `last` with the final block, which may be empty.
  // The encoding is settled once the first kSniffSize bytes (or all, when fewer) are in; until
  // then nothing is appended. After an error nothing more is appended.
  TPgnBytesError Decode(std::string_view block, bool last, std::string& out);
  // What the bytes decoded so far are; final after the last block.
  TPgnEncoding Encoding() const { return encoding_; }
  // The bytes of the byte order mark taken off the start; 0 until the encoding is settled.
  std::size_t MarkSize() const { return markSize_; }

  // How much of the start of a file tells its encoding.
  static constexpr std::size_t kSniffSize = 4096;

 private:
  // Settles the encoding from the start of the file; how many bytes its byte order mark takes.
  std::size_t Settle(std::string_view start);
  void Convert(std::string_view bytes, bool last, std::string& out);
  void ConvertUtf16(std::string_view bytes, bool last, std::string& out);
  void CheckUtf8(std::string_view bytes, bool last);

  bool settled_ = false;
  std::size_t markSize_ = 0;
  TPgnBytesError error_ = TPgnBytesError::None;
  TPgnEncoding encoding_ = TPgnEncoding::Ascii;
  std::string start_;           // the bytes of the start until the encoding is settled
  std::string pending_;         // the bytes of a unit or sequence split at the end of the last block
  char16_t highSurrogate_ = 0;  // the first half of a surrogate pair, waiting for the second
};
