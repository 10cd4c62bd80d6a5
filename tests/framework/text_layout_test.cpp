/*
 * Checks how LayoutText breaks a text into lines for a given width and height, from a table of
 * cases that each run as a separate test.
 */
#include "framework/text_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TLayoutCase {
  // Ends the test's name, so it must be unique and hold only letters, digits and underscores.
  const char* name;
  std::string text;
  int width, height;
  std::vector<TTextLine> lines;
};

class LayoutText : public testing::TestWithParam<TLayoutCase> {};

TEST_P(LayoutText, BreaksLinesAsStaticTextShowsThem) {
  const TLayoutCase& c = GetParam();
  // The leading :: reaches the function; a plain LayoutText here names the fixture class.
  EXPECT_EQ(::LayoutText(c.text, c.width, c.height), c.lines);
}

// The number beside each expected line is its starting column. Centring halves the spare columns,
// rounding down: at width 6, "ab cd" spares 1 and starts at 0, "ef" spares 4 and starts at 2. That
// literal is split after \x03 because a and b are hex digits and would join the escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutText,
    testing::Values(
        TLayoutCase{"FitsOnOneLine", "Okay to Save?", 20, 3, {{"Okay to Save?", 0}}},
        TLayoutCase{"ExactWidthFits", "abcde fghij", 11, 3, {{"abcde fghij", 0}}},
        TLayoutCase{
            "WrapsBeforeTheWordThatDoesNotFit", "the quick brown fox", 10, 3, {{"the quick", 0}, {"brown fox", 0}}},
        TLayoutCase{"DropsBlanksWhereItWraps", "one    two", 5, 3, {{"one", 0}, {"two", 0}}},
        TLayoutCase{"CutsAWordLongerThanTheWidth", "abcdefgh ij", 5, 3, {{"abcde", 0}, {"fgh", 0}, {"ij", 0}}},
        TLayoutCase{"CarriageReturnBreaksAndKeepsLeadingBlanks",
                    "Film : A.CAM\r  Okay to Save?",
                    40,
                    3,
                    {{"Film : A.CAM", 0}, {"  Okay to Save?", 0}}},
        TLayoutCase{"LineFeedAfterCarriageReturnIsSkipped", "a\r\nb", 10, 3, {{"a", 0}, {"b", 0}}},
        TLayoutCase{"EmptyLinesFromCarriageReturns", "a\r\rb", 10, 3, {{"a", 0}, {"", 0}, {"b", 0}}},
        TLayoutCase{"CentresUntilTheNextBreak",
                    "\x03"
                    "ab cd ef\rgh",
                    6,
                    4,
                    {{"ab cd", 0}, {"ef", 2}, {"gh", 0}}},
        TLayoutCase{"CentredLineOnItsOwn", "\x03Hello", 11, 1, {{"Hello", 3}}},
        TLayoutCase{"StopsAtTheHeight", "a\rb\rc", 10, 2, {{"a", 0}, {"b", 0}}},
        TLayoutCase{"NothingWithoutRoom", "abc", 0, 3, {}}),
    [](const testing::TestParamInfo<TLayoutCase>& param) { return std::string(param.param.name); });

}  // namespace
