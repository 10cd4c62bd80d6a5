/*
 * Walks a text character by character with CharacterAt, which falls back from UTF-8 to a single
 * byte, so both kinds may be mixed in one text. Each loop advances by the length that call sets.
 * The converters write every character out in the target character set, while PgnTextEncoding uses
 * the same walk to look for a byte that is not UTF-8.
 */
#include "pgn/pgn_charset.h"

#include <cstdint>
#include <optional>

#include "util/cp437_text.h"
#include "util/cp437_unicode.h"
#include "util/system_names.h"
#include "util/utf8.h"

namespace {

// The character at `at`: a complete UTF-8 sequence, or else the byte alone as ISO 8859-1; `length`
// is how many bytes it took.
char32_t CharacterAt(std::string_view text, std::size_t at, std::size_t& length) {
  const auto lead = static_cast<std::uint8_t>(text[at]);
  length = Utf8SequenceLength(lead);
  // C3 A9 gives U+00E9 with length 2; a lone E9 at the end of the text gives the same character
  // with length 1.
  if (length > 1 && at + length <= text.size()) {
    if (const auto c = DecodeUtf8(text.substr(at, length))) return *c;
  }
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

std::string PgnTextToUtf8(std::string_view text) {
  std::string out;
  for (std::size_t at = 0, length = 0; at < text.size(); at += length) AppendUtf8(out, CharacterAt(text, at, length));
  return out;
}

std::string Utf8ToRecordText(std::string_view text) { return NameFromSystem(text); }

std::string RecordTextToUtf8(std::string_view text) { return PgnTextToUtf8(NameToSystem(text)); }

std::string Utf8ToLatin1(std::string_view text, int& lost) {
  std::string out;
  for (std::size_t at = 0, length = 0; at < text.size(); at += length) {
    const char32_t c = CharacterAt(text, at, length);
    // The first 256 code points equal their ISO 8859-1 bytes, so a cast is enough.
    if (c <= 0xFF) {
      out += static_cast<char>(static_cast<std::uint8_t>(c));
    } else {
      out += '?';
      // Added to and not reset here, so a caller can sum the losses of several texts.
      ++lost;
    }
  }
  return out;
}

TTextEncoding PgnTextEncoding(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) return TTextEncoding::Utf8WithBom;
  for (std::size_t at = 0, length = 0; at < text.size(); at += length) {
    // ASCII also has length 1, hence both tests; the call must stay on the left because it sets
    // the length tested on the right.
    if (CharacterAt(text, at, length) >= 0x80 && length == 1) return TTextEncoding::Latin1;
  }
  return TTextEncoding::Utf8;
}

std::string Utf8InEncoding(std::string_view text, TTextEncoding encoding, int& lost) {
  // Only ISO 8859-1 can lose characters. For Utf8WithBom the text is returned without a mark being
  // added.
  return encoding == TTextEncoding::Latin1 ? Utf8ToLatin1(text, lost) : std::string(text);
}
