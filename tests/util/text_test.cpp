#include "util/text.h"

#include <gtest/gtest.h>

namespace {

struct JustifyCase {
  const char* text;
  std::size_t width;
  const char* expected;
};

TEST(Justify, AlignsAsTheLeadingMarkSays) {
  const JustifyCase cases[] = {
      {"ab", 5, "ab   "},    {"<ab", 5, "ab   "},  {">ab", 5, "   ab"}, {"^ab", 5, "  ab "},
      {"^abc", 6, " abc  "}, {">12", 3, " 12"},    {"^", 4, "    "},   {"abcdef", 3, "abcdef"},
      {"<", 0, ""},          {"", 2, "  "},
  };
  for (const auto& c : cases) EXPECT_EQ(Justify(c.text, c.width), c.expected) << c.text << " in " << c.width;
}

TEST(TextFunctions, TrimFitPadAndCase) {
  EXPECT_EQ(Trim("   "), "");
  EXPECT_EQ(Trim(" x "), "x");
  EXPECT_EQ(Trim(" a b "), "a b");
  EXPECT_EQ(TrimRight(std::string("ab \0\0 ", 6)), "ab");
  EXPECT_EQ(FitText("abcdef", 3, ' '), "abc");
  EXPECT_EQ(FitText("ab", 4, '.'), "ab..");
  EXPECT_EQ(ZeroPad("7", 3), "007");
  EXPECT_EQ(ZeroPad("1234", 3), "1234");
  EXPECT_EQ(Replicate('-', 4), "----");
  EXPECT_EQ(Replicate('-', 1000).size(), 255u);
  EXPECT_EQ(UpperText("e2e4Qz!"), "E2E4QZ!");
  EXPECT_EQ(LoCaseChar('E'), 'e');
  EXPECT_EQ(LoCaseChar('['), '[');
}

TEST(TextFunctions, Numbers) {
  EXPECT_EQ(IntText(0), "0");
  EXPECT_EQ(IntText(-42), "-42");
  EXPECT_EQ(IntText(2147483647), "2147483647");
  const std::pair<const char*, int> cases[] = {
      {"12", 12},  {"  12", 12}, {"-7", -7},       {"+7", 7},   {"12x", 0}, {"", 0},
      {"x", 0},    {"12 ", 0},   {"32767", 32767}, {"32768", 0}, {"--5", 0}, {"-32768", -32768},
      {"99999999999", 0},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(TextToInt(text), value) << text;
  EXPECT_EQ(MaxLong(-3, 2), 2);
}

TEST(TextFunctions, SameBytesIsFalseForNothing) {
  const char a[] = "abc";
  const char b[] = "abd";
  EXPECT_TRUE(SameBytes(a, b, 2));
  EXPECT_FALSE(SameBytes(a, b, 3));
  EXPECT_FALSE(SameBytes(a, a, 0));
}

}  // namespace
