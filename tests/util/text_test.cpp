/*
 * Checks the text helpers: justifying, trimming, padding, case folding, number conversion and byte
 * comparison. Most tests run a table of inputs and print the failing one. Case folding is checked
 * over all 256 byte values, because text here may hold CP437 bytes above 127.
 */
#include "util/text.h"

#include <gtest/gtest.h>

namespace {

struct JustifyCase {
  const char* text;
  std::size_t width;
  const char* expected;
};

TEST(Justify, AlignsAsTheLeadingMarkSays) {
  // The mark does not count towards the width, and text that is too long stays uncut. When
  // centring leaves an odd number of spaces, the larger side varies: "ab" in 5 and "abc" in 6 both
  // leave 3, split 2 + 1 and 1 + 2.
  const JustifyCase cases[] = {
      {"ab", 5, "ab   "}, {"<ab", 5, "ab   "}, {">ab", 5, "   ab"},     {"^ab", 5, "  ab "}, {"^abc", 6, " abc  "},
      {">12", 3, " 12"},  {"^", 4, "    "},    {"abcdef", 3, "abcdef"}, {"<", 0, ""},        {"", 2, "  "},
  };
  for (const auto& c : cases) EXPECT_EQ(Justify(c.text, c.width), c.expected) << c.text << " in " << c.width;
}

TEST(TextFunctions, TrimFitPadAndCase) {
  EXPECT_EQ(Trim("   "), "");
  EXPECT_EQ(Trim(" x "), "x");
  EXPECT_EQ(Trim(" a b "), "a b");
  // The length is given because a plain literal would end at the first zero byte. Zero bytes are
  // trimmed along with spaces.
  EXPECT_EQ(TrimRight(std::string("ab \0\0 ", 6)), "ab");
  EXPECT_EQ(FitText("abcdef", 3, ' '), "abc");
  EXPECT_EQ(FitText("ab", 4, '.'), "ab..");
  EXPECT_EQ(ZeroPad("7", 3), "007");
  EXPECT_EQ(ZeroPad("1234", 3), "1234");
  EXPECT_EQ(Replicate('-', 4), "----");
  // The count is capped at 255.
  EXPECT_EQ(Replicate('-', 1000).size(), 255u);
  EXPECT_EQ(UpperText("e2e4Qz!"), "E2E4QZ!");
  EXPECT_EQ(LoCaseChar('E'), 'e');
  EXPECT_EQ(LoCaseChar('['), '[');
}

TEST(CaseFolding, ChangesOnlyTheLettersAToZ) {
  for (int code = 0; code < 256; ++code) {
    const auto c = static_cast<char>(code);
    const bool lower = c >= 'a' && c <= 'z';
    const bool upper = c >= 'A' && c <= 'Z';
    EXPECT_EQ(UpCaseChar(c), lower ? static_cast<char>(code - 32) : c) << code;
    EXPECT_EQ(LoCaseChar(c), upper ? static_cast<char>(code + 32) : c) << code;
  }
  // CP437's u-umlaut, a-umlaut, sharp s and capital U-umlaut keep their case.
  EXPECT_EQ(UpperText("m\x81ller \x84\xE1z"), "M\x81LLER \x84\xE1Z");
  EXPECT_EQ(LowerText("E2E4 \x9A\x8EQ"), "e2e4 \x9A\x8Eq");
}

struct FoldedCase {
  const char* a;
  const char* b;
  int order;  // the sign of CompareFolded(a, b); SameFolded(a, b) when 0
};

TEST(CaseFolding, ComparesAndMatchesWithoutCase) {
  // The "_" row fixes the direction of folding: 'A' (65) comes before '_' (95), but 'a' (97) would
  // come after it. The "\x81" rows need bytes compared as unsigned, since a signed char would make
  // them negative.
  const FoldedCase cases[] = {
      {"", "", 0},
      {"game.vm5", "GAME.VM5", 0},
      {"Report.PDF", "report.pdf", 0},
      {"a", "b", -1},
      {"B", "a", 1},
      {"ab", "ABC", -1},  // a text before the longer ones it begins
      {"abc", "AB", 1},
      {"a", "_", -1},        // '_' lies after the upper-case letters
      {"Z", "\x81", -1},     // bytes above 127 after ASCII
      {"\x81", "\x9A", -1},  // CP437 accented letters are not folded
      {"[", "{", -1},        // nor are the neighbours of the letters
  };
  const auto sign = [](int n) { return (n > 0) - (n < 0); };
  for (const auto& c : cases) {
    EXPECT_EQ(sign(CompareFolded(c.a, c.b)), c.order) << c.a << " / " << c.b;
    // Swapping the texts must flip the sign, as sorting relies on it.
    EXPECT_EQ(sign(CompareFolded(c.b, c.a)), -c.order) << c.b << " / " << c.a;
    EXPECT_EQ(SameFolded(c.a, c.b), c.order == 0) << c.a << " / " << c.b;
  }
}

TEST(TextFunctions, Numbers) {
  EXPECT_EQ(IntText(0), "0");
  EXPECT_EQ(IntText(-42), "-42");
  EXPECT_EQ(IntText(2147483647), "2147483647");
  // Values must fit 16 bits: 32767 is read, 32768 gives 0. Leading spaces are accepted, trailing
  // ones are not. Bad input also gives 0, so a caller cannot tell it from a real zero.
  const std::pair<const char*, int> cases[] = {
      {"12", 12},       {"  12", 12}, {"-7", -7}, {"+7", 7},          {"12x", 0},         {"", 0}, {"x", 0}, {"12 ", 0},
      {"32767", 32767}, {"32768", 0}, {"--5", 0}, {"-32768", -32768}, {"99999999999", 0},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(TextToInt(text), value) << text;
  EXPECT_EQ(MaxLong(-3, 2), 2);
}

TEST(TextFunctions, SameBytesIsFalseForNothing) {
  const char a[] = "abc";
  const char b[] = "abd";
  EXPECT_TRUE(SameBytes(a, b, 2));
  EXPECT_FALSE(SameBytes(a, b, 3));
  // Even the same pointer gives false at length 0, where memcmp would report equality.
  EXPECT_FALSE(SameBytes(a, a, 0));
}

}  // namespace
