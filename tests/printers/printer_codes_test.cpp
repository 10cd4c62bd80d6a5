/*
 * Checks the two conversions between a printer code, which may hold any byte, and the text in
 * which it is edited. In the text a '#' followed by digits stands for a byte by its decimal
 * number, and other characters stand for themselves. CodeToText writes three digits, while
 * TextToCode also takes fewer. The last test ties the two together as a round trip.
 */
#include "printers/printer_codes.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Takes numbers rather than a string literal, so that a 0 byte becomes part of the code instead of
// ending it.
std::string Code(std::initializer_list<int> bytes) {
  std::string code;
  for (const int b : bytes) code += static_cast<char>(b);
  return code;
}

TEST(CodeToText, BytesOutsidePrintableAsciiAreNumbers) {
  // "#1" left alone would read back as byte 1, so its '#' becomes "#035" and the "1" follows.
  const std::pair<std::string, std::string> cases[] = {
      {Code({27, 69}), "#027E"},
      {Code({0}), "#000"},
      {Code({255, 127, 31}), "#255#127#031"},
      {Code({27, '(', 's', '1', '0', 'H'}), "#027(s10H"},
      {"A B", "A B"},
      {"", ""},
      // A '#' stays itself unless a digit follows it.
      {"#A#", "#A#"},
      {"#1", "#0351"},
      // Blanks at the ends are numbers, so that an edit field that trims them loses nothing.
      {Code({32}), "#032"},
      {Code({32, 65, 32}), "#032A#032"},
      {Code({27, '3', 32}), "#0273#032"},
  };
  for (const auto& [code, text] : cases) EXPECT_EQ(CodeToText(code), text) << text;
}

TEST(TextToCode, ReadsNumbersOfUpToThreeDigits) {
  const std::pair<std::string, std::string> cases[] = {
      {"#27#69", Code({27, 69})},
      {"#0272", Code({27, '2'})},  // three digits at most, then "2" is itself
      {"#2712", Code({15, '2'})},  // "#271" is 271 modulo 256
      {"#x", Code({35, 120})},
      {"#300", Code({44})},
      {"#", Code({35})},
      {"##027", Code({35, 27})},
      {"#27E", Code({27, 69})},
      {"#027*t300R#027*r1A", Code({27, '*', 't', '3', '0', '0', 'R', 27, '*', 'r', '1', 'A'})},
      {"", ""},
  };
  for (const auto& [text, code] : cases) EXPECT_EQ(TextToCode(text, 25), code) << text;
}

TEST(TextToCode, CutsTheCodeToTheFieldsMaximum) {
  const std::string longText(30, 'A');
  EXPECT_EQ(TextToCode(longText, 25), std::string(25, 'A'));
  std::string escapes;
  for (int i = 0; i < 12; ++i) escapes += "#027";
  // The maximum counts bytes of code, not characters of text: 48 characters make 12 escapes, of
  // which 10 stay.
  EXPECT_EQ(TextToCode(escapes, 10), std::string(10, '\x1b'));
  EXPECT_EQ(TextToCode("#012#012#012#012#012#012", 5), std::string(5, '\f'));
  EXPECT_EQ(TextToCode(escapes).size(), 12u);
}

// Editing a code and accepting it unchanged must give the same bytes back.
TEST(CodeText, EveryCodeSurvivesItsText) {
  for (int a = 0; a < 256; ++a) {
    for (int b = 0; b < 256; ++b) {
      const std::string code = Code({a, b});
      ASSERT_EQ(TextToCode(CodeToText(code)), code) << a << ", " << b << ": " << CodeToText(code);
    }
  }
  // The fixed seed gives the same codes in each run, with lengths from 0 to 25.
  std::mt19937 random(25);
  const char likely[] = {' ', '#', '0', '9', 'A', 27, 0, static_cast<char>(200)};
  for (int round = 0; round < 2000; ++round) {
    std::string code(random() % 26, ' ');
    for (char& c : code) c = likely[random() % sizeof likely];
    ASSERT_EQ(TextToCode(CodeToText(code)), code) << CodeToText(code);
  }
}

}  // namespace
