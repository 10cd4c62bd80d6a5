// The bytes of PGN files in every encoding they come in, whole and cut into blocks at every
// place, as the text the reader takes; and files that are no text refused.
#include "pgn/pgn_bytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// "[White "Müller 𝄞"]" in UTF-8, with a character outside the first 65,536 (a surrogate pair in UTF-16).
const std::string kUtf8Text = "[White \"M\xC3\xBCller \xF0\x9D\x84\x9E\"]\n1. e4 *\n";

std::string Utf16(const std::string& ascii, bool little, const std::string& mark) {
  std::string out = mark;
  for (const char c : ascii) out += little ? std::string{c, '\0'} : std::string{'\0', c};
  return out;
}
// kUtf8Text in UTF-16, code unit by code unit.
std::string Utf16Text(bool little) {
  const std::vector<char16_t> units = {u'[', u'W', u'h', u'i', u't', u'e',   u' ',   u'"', u'M', 0xFC,
                                       u'l', u'l', u'e', u'r', u' ', 0xD834, 0xDD1E, u'"', u']', u'\n',
                                       u'1', u'.', u' ', u'e', u'4', u' ',   u'*',   u'\n'};
  std::string out;
  for (const char16_t unit : units) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    out += little ? std::string{low, high} : std::string{high, low};
  }
  return out;
}

// The bytes fed to a decoder in blocks of `size` (the last one marked).
TPgnText DecodeInBlocks(const std::string& bytes, std::size_t size) {
  TPgnDecoder decoder;
  TPgnText decoded;
  for (std::size_t at = 0;; at += size) {
    const bool last = at + size >= bytes.size();
    decoded.error = decoder.Decode(std::string_view(bytes).substr(std::min(at, bytes.size()), size), last,
                                   decoded.text);
    if (last) break;
  }
  decoded.encoding = decoder.Encoding();
  return decoded;
}

struct TEncodingCase {
  const char* label;
  std::string bytes;
  std::string text;
  TPgnEncoding encoding;
  TPgnBytesError error = TPgnBytesError::None;
};

std::vector<TEncodingCase> Cases() {
  const std::string latin1 = "[White \"M\xFCller\"]\n1. e4 *\n";
  std::string binary =
      "\x7F"
      "ELF\x02\x01\x01";
  binary += std::string(3, '\0') + "[Event \"x\"]";
  std::string controls;
  for (int i = 0; i < 40; ++i) controls += std::string("ab\x01\x02\x03\x04\x05\x06\x10\x11") + "cd";
  return {
      {"ASCII", "1. e4 *", "1. e4 *", TPgnEncoding::Ascii},
      {"UTF-8", kUtf8Text, kUtf8Text, TPgnEncoding::Utf8},
      {"UTF-8 with BOM", "\xEF\xBB\xBF" + kUtf8Text, kUtf8Text, TPgnEncoding::Utf8Bom},
      {"Latin-1", latin1, latin1, TPgnEncoding::Latin1},
      {"Latin-1 after UTF-8", kUtf8Text + latin1, kUtf8Text + latin1, TPgnEncoding::Latin1},
      {"UTF-16 LE with BOM", "\xFF\xFE" + Utf16Text(true), kUtf8Text, TPgnEncoding::Utf16Le},
      {"UTF-16 BE with BOM", "\xFE\xFF" + Utf16Text(false), kUtf8Text, TPgnEncoding::Utf16Be},
      {"UTF-16 LE without BOM", Utf16Text(true), kUtf8Text, TPgnEncoding::Utf16Le},
      {"UTF-16 BE without BOM", Utf16Text(false), kUtf8Text, TPgnEncoding::Utf16Be},
      {"UTF-16 cut inside a unit and a pair", Utf16("1. e4", true, "\xFF\xFE") + "\x34\xD8" + "A", "1. e4\xEF\xBF\xBD",
       TPgnEncoding::Utf16Le},
      {"UTF-8 cut inside a sequence", "1. e4 \xC3", "1. e4 \xC3", TPgnEncoding::Latin1},
      {"DOS end-of-file mark", "1. e4 *\r\n\x1A", "1. e4 *\r\n\x1A", TPgnEncoding::Ascii},
      {"a few stray controls", "1. e4 \x01\x02 e5 *", "1. e4 \x01\x02 e5 *", TPgnEncoding::Ascii},
      {"binary with NUL bytes", binary, "", TPgnEncoding::Ascii, TPgnBytesError::NotText},
      {"many control bytes", controls, "", TPgnEncoding::Ascii, TPgnBytesError::NotText},
  };
}

TEST(PgnBytes, DecodesEachEncodingWholeAndInBlocksOfEverySize) {
  for (const TEncodingCase& c : Cases()) {
    SCOPED_TRACE(c.label);
    const TPgnText whole = DecodePgnBytes(c.bytes);
    EXPECT_EQ(whole.text, c.text);
    EXPECT_EQ(whole.encoding, c.encoding);
    EXPECT_EQ(whole.error, c.error);
    EXPECT_EQ(whole.Ok(), c.error == TPgnBytesError::None);
    // Blocks of 1 to 7 bytes split every BOM, UTF-16 unit, surrogate pair and UTF-8 sequence.
    for (std::size_t size = 1; size <= 7; ++size) {
      SCOPED_TRACE(size);
      const TPgnText blocks = DecodeInBlocks(c.bytes, size);
      EXPECT_EQ(blocks.text, c.text);
      EXPECT_EQ(blocks.encoding, c.encoding);
      EXPECT_EQ(blocks.error, c.error);
    }
  }
}

// The encoding is settled by the start of the file: what comes after it is decoded as that.
TEST(PgnBytes, SettlesTheEncodingOnTheStartAndKeepsToIt) {
  std::string bytes = std::string(TPgnDecoder::kSniffSize, ' ') + "\x01\x02\x03\x04" + std::string(5, '\0') + "1. e4 *";
  const TPgnText late = DecodePgnBytes(bytes);
  EXPECT_TRUE(late.Ok());
  EXPECT_EQ(late.text, bytes);

  // Nothing comes out until the start is in, and nothing after the start was refused.
  TPgnDecoder decoder;
  std::string out;
  EXPECT_EQ(decoder.Decode("1. e4", false, out), TPgnBytesError::None);
  EXPECT_EQ(out, "");
  EXPECT_EQ(decoder.Decode(" e5 *", true, out), TPgnBytesError::None);
  EXPECT_EQ(out, "1. e4 e5 *");

  TPgnDecoder refusing;
  out.clear();
  EXPECT_EQ(refusing.Decode(std::string(10, '\0'), true, out), TPgnBytesError::NotText);
  EXPECT_EQ(refusing.Decode("1. e4 *", true, out), TPgnBytesError::NotText);
  EXPECT_EQ(out, "");
}

}  // namespace
