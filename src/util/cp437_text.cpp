#include "util/cp437_text.h"

#include <algorithm>
#include <utility>

#include "util/cp437_unicode.h"
#include "util/utf8.h"

namespace {

// Look-alikes of the codes outside printable ASCII: 0x00-0x1F, then 0x80-0xFF.
constexpr std::string_view kAsciiLow = " oov+++*#oOmfdd*><|!PS_|^v><L-^v";
constexpr std::string_view kAsciiHigh =
    "CueaaaaceeeiiiAA"
    "EaAooouuyOUcLYPf"
    "aiounNao?--%%!<>"
    ".:#|++++++|+++++"
    "++++-++++++++=++"
    "+++++++++++#####"
    "aBrnEoutOOOd8oen"
    "=+><||/~o..vn2# ";

// Common characters that are not in the table but mean one of its glyphs.
constexpr std::pair<char32_t, std::uint8_t> kAliases[] = {
    {0x03B2, 0xE1},  // Greek beta for sharp s
    {0x03BC, 0xE6},  // Greek mu for micro sign
    {0x2126, 0xEA},  // ohm sign for omega
    {0x2211, 0xE4},  // n-ary sum for sigma
};

// Any code whose picture is this character, or that the character is commonly taken for.
std::optional<std::uint8_t> CodeOfGlyph(char32_t codePoint) {
  if (const auto code = Cp437OfPicture(codePoint)) return code;
  for (const auto& [alias, code] : kAliases) {
    if (alias == codePoint) return code;
  }
  return std::nullopt;
}

// Each character of the UTF-8 text as the code `codeOf` gives, '?' where it gives none and for
// each byte that is no UTF-8.
std::string Utf8ToCodes(std::string_view utf8, std::optional<std::uint8_t> (*codeOf)(char32_t)) {
  std::string out;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const std::size_t length = std::max<std::size_t>(1, Utf8SequenceLength(static_cast<std::uint8_t>(utf8[pos])));
    const auto cp = DecodeUtf8(utf8.substr(pos, length));
    const auto code = cp ? codeOf(*cp) : std::nullopt;
    out.push_back(code ? static_cast<char>(*code) : '?');
    pos += cp ? length : 1;
  }
  return out;
}

}  // namespace

std::optional<std::uint8_t> UnicodeToCp437(char32_t codePoint) {
  const auto code = CodeOfGlyph(codePoint);
  if (!code || *code < 0x20 || *code == 0x7F) return std::nullopt;
  return code;
}

char Cp437ToAscii(std::uint8_t code) {
  if (code < 0x20) return kAsciiLow[code];
  if (code < 0x7F) return static_cast<char>(code);
  if (code == 0x7F) return '^';
  return kAsciiHigh[code - 0x80];
}

std::string Cp437ToUtf8(std::string_view cp437) {
  std::string out;
  for (const char ch : cp437) AppendUtf8(out, Cp437ToUnicode(static_cast<std::uint8_t>(ch)));
  return out;
}

std::string Utf8ToCp437(std::string_view utf8) { return Utf8ToCodes(utf8, CodeOfGlyph); }

std::string Utf8ToCp437Text(std::string_view utf8) { return Utf8ToCodes(utf8, UnicodeToCp437); }
