#include "util/cp437_text.h"

#include <gtest/gtest.h>

#include <set>

#include "util/cp437_unicode.h"
#include "util/utf8.h"

namespace {

TEST(Cp437, ShowsTheClassicPictures) {
  // The length is given because the text starts with a zero byte, which shows as a blank.
  EXPECT_EQ(Cp437ToUtf8(std::string("\x00\x01\x0f\x1e\x1f\x7f", 6)), " ☺☼▲▼⌂");
  EXPECT_EQ(Cp437ToUtf8("\x80\x9b\xab\xb0\xb1\xb2\xdb"), "Ç¢½░▒▓█");
  EXPECT_EQ(Cp437ToUtf8("\xc9\xcd\xbb\xba\xc8\xbc\xda\xc4\xbf\xb3\xc0\xd9"), "╔═╗║╚╝┌─┐│└┘");
  EXPECT_EQ(Cp437ToUtf8("\xe0\xe1\xe3\xea\xf0\xf1\xf8\xfa\xfb\xfd\xfe"), "αßπΩ≡±°·√²■");
  EXPECT_EQ(Cp437ToUtf8("Move e2e4"), "Move e2e4");
}

TEST(Cp437, EveryPictureOfTheUpperHalfIsDistinctAndComesBack) {
  std::set<char32_t> seen;
  // Code 0 is left out since it shows as a blank, just as 0x20 does, and so would not be distinct.
  for (int code = 0x01; code <= 0xFF; ++code) {
    const char32_t picture = Cp437ToUnicode(static_cast<std::uint8_t>(code));
    EXPECT_TRUE(seen.insert(picture).second) << "code " << code;
    const auto back = UnicodeToCp437(picture);
    if (code >= 0x20 && code != 0x7F) {
      EXPECT_EQ(back, code);
    } else {
      EXPECT_FALSE(back) << "control code " << code << " must not be typed";
    }
  }
}

TEST(Cp437, TypedCharactersWithoutACodeAreRefused) {
  EXPECT_FALSE(UnicodeToCp437(U'€'));
  EXPECT_FALSE(UnicodeToCp437(U'\n'));
  EXPECT_EQ(UnicodeToCp437(U'β'), 0xE1);  // taken for the sharp s it resembles
}

TEST(Cp437, AsciiLookAlikesArePrintable) {
  for (int code = 0; code <= 0xFF; ++code) {
    const char ascii = Cp437ToAscii(static_cast<std::uint8_t>(code));
    EXPECT_TRUE(ascii >= 0x20 && ascii < 0x7F) << "code " << code;
  }
  std::string frame;
  for (const char ch : std::string("\xc9\xcd\xbb\xba\xda\xc4\xbf\xb3\xdb\x82")) {
    frame.push_back(Cp437ToAscii(static_cast<std::uint8_t>(ch)));
  }
  // Corners turn into +, double and single lines into = and -, uprights into |, the full block
  // into #, and 0x82 (é) loses its accent.
  EXPECT_EQ(frame, "+=+|+-+|#e");
}

TEST(Cp437, Utf8TextConvertsByPicture) {
  // The euro sign has no code and becomes ?, while the sun keeps its control code 0x0F here,
  // unlike in Utf8ToCp437Text below.
  EXPECT_EQ(Utf8ToCp437("╔═ é ☼ €"), "\xc9\xcd \x82 \x0f ?");
  // The literal is split because a hex escape takes in every hex digit that follows, and b is one.
  EXPECT_EQ(Utf8ToCp437("a\xff"
                        "b"),
            "a?b");
  // Text for a printer or a screen line holds no control code: the control pictures and the house
  // are stand-ins as well.
  EXPECT_EQ(Utf8ToCp437Text("╔═ é ☼ € ← § ⌂ β\n"), "\xc9\xcd \x82 ? ? ? ? ? \xe1?");
  EXPECT_EQ(Utf8ToCp437Text("a\xff"
                            "b"),
            "a?b");
}

TEST(Utf8, RoundTripsAndRefusesMalformedSequences) {
  // The samples cover sequences of one, two, three and four bytes.
  for (const char32_t cp : {U'A', U'é', U'═', U'⣿', U'\U0001F600'}) {
    std::string bytes;
    AppendUtf8(bytes, cp);
    EXPECT_EQ(Utf8SequenceLength(static_cast<std::uint8_t>(bytes[0])), bytes.size());
    EXPECT_EQ(DecodeUtf8(bytes), cp);
  }
  EXPECT_FALSE(DecodeUtf8("\xc0\x80"));          // overlong
  EXPECT_FALSE(DecodeUtf8("\xed\xa0\x80"));      // surrogate
  EXPECT_FALSE(DecodeUtf8("\xe2\x28\xa1"));      // bad continuation
  EXPECT_FALSE(DecodeUtf8("\xf4\x90\x80\x80"));  // beyond U+10FFFF
  // 0x80 is a continuation byte and cannot start a sequence, hence length 0.
  EXPECT_EQ(Utf8SequenceLength(0x80), 0u);
}

}  // namespace
