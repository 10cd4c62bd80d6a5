/*
 * Converts text between the character sets of PGN files and record strings by way of Unicode. Only
 * PgnTextToCp437 looks for UTF-8, deciding anew at each character, so mixed texts work; the other
 * two read one character per byte.
 */
#include "pgn/pgn_charset.h"

#include <cstdint>
#include <optional>

#include "util/cp437_text.h"
#include "util/cp437_unicode.h"
#include "util/utf8.h"

namespace {

// The character at `at`: a complete UTF-8 sequence, or else the byte alone as ISO 8859-1; `length`
// is how many bytes it took.
char32_t CharacterAt(std::string_view text, std::size_t at, std::size_t& length) {
  const auto lead = static_cast<std::uint8_t>(text[at]);
  length = Utf8SequenceLength(lead);
  if (length > 1 && at + length <= text.size()) {
    if (const auto c = DecodeUtf8(text.substr(at, length))) return *c;
  }
  // An invalid or cut-off sequence uses up its first byte only: C3 A9 gives é, but C3 at the end
  // gives Ã.
  length = 1;
  return lead;
}

}  // namespace

std::string PgnTextToCp437(std::string_view text) {
  std::string out;
  for (std::size_t at = 0, length = 0; at < text.size(); at += length) {
    const char32_t c = CharacterAt(text, at, length);
    out += static_cast<char>(UnicodeToCp437(c).value_or('?'));
  }
  return out;
}

std::string Cp437ToPgnText(std::string_view text) {
  std::string out;
  for (const char byte : text) {
    const auto code = static_cast<std::uint8_t>(byte);
    // Codes below 0x80 keep their value, so controls fail the range test and become '?'.
    const char32_t c = code >= 0x80 ? Cp437ToUnicode(code) : code;
    const bool latin1 = (c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c <= 0xFF);
    out += latin1 ? static_cast<char>(static_cast<std::uint8_t>(c)) : '?';
  }
  return out;
}

std::string PgnTextToUtf8(std::string_view text) {
  std::string out;
  // ISO 8859-1 bytes equal their Unicode code points; the cast keeps those from 0x80 up from
  // turning negative.
  for (const char byte : text) AppendUtf8(out, static_cast<std::uint8_t>(byte));
  return out;
}
