// Reading and writing the numbers of number fields.
#include <gtest/gtest.h>

#include "forms/number_text.h"

namespace {

// A point alone reads as 0, but a sign needs at least one digit, so "-" and "-." fail. Blanks are
// allowed in front and not behind, and exponents are refused.
TEST(NumberText, ReadsNumbersWithLeadingBlanksOnly) {
  struct TCase {
    const char* text;
    bool ok;
    double value;
  };
  for (const TCase& c :
       {TCase{"12.5", true, 12.5}, TCase{"   300", true, 300}, TCase{"-1.25", true, -1.25}, TCase{"+7", true, 7},
        TCase{".", true, 0}, TCase{"  .", true, 0}, TCase{".5", true, 0.5}, TCase{"3.", true, 3}, TCase{"-", false, 0},
        TCase{"-.", false, 0}, TCase{"", false, 0}, TCase{"   ", false, 0}, TCase{"1 2", false, 0},
        TCase{"1.2.3", false, 0}, TCase{"12x", false, 0}, TCase{"1-", false, 0}, TCase{"1e3", false, 0},
        TCase{"12 ", false, 0}}) {
    const auto number = ParseNumberText(c.text);
    // Asserted rather than expected, because the value may be read below only if there is one.
    ASSERT_EQ(number.has_value(), c.ok) << '"' << c.text << '"';
    if (c.ok) {
      EXPECT_DOUBLE_EQ(*number, c.value) << c.text;
    }
  }
}

// Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3. A result that rounds to zero
// loses its minus. A number wider than the width comes back whole, where the field itself would
// show asterisks.
TEST(NumberText, WritesRightAlignedWithFixedDecimals) {
  struct TCase {
    double value;
    int width;
    int decimals;
    const char* text;
  };
  for (const TCase& c :
       {TCase{1.5, 10, 4, "    1.5000"}, TCase{12.5, 7, 2, "  12.50"}, TCase{300, 5, 0, "  300"},
        TCase{2.5, 3, 0, "  3"}, TCase{-2.5, 3, 0, " -3"}, TCase{-1.5, 7, 2, "  -1.50"}, TCase{-0.4, 3, 0, "  0"},
        TCase{-0.001, 5, 2, " 0.00"}, TCase{123456, 3, 0, "123456"}, TCase{0, 4, 1, " 0.0"}}) {
    EXPECT_EQ(FormatNumberText(c.value, c.width, c.decimals), c.text) << c.value;
  }
}

}  // namespace
