/*
 * Parses bytes as they may arrive after a terminal is asked about images, and checks which
 * abilities and what cell size are read from them. Whatever is not a well-formed answer must come
 * back in the remaining bytes, in order, so that typed keys are not lost.
 */
#include "platform/image_answers.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct TCase {
  const char* name;
  std::string bytes;
  bool attributes, sixel, kitty;
  // Both stay 0 when no valid cell size was answered.
  int cellWidth, cellHeight;
  std::string other;
};

// The size answer gives height before width: 6;20;10 is a cell 10 wide and 20 high. Sixel is a 4
// after the first attribute, so ?63;1;2;4 has it and ?4;6 does not. A kitty answer counts only for
// image 31; an error for that image is consumed without setting the flag, while one for image 7 is
// handed back whole.
const TCase kCases[] = {
    {"a VT340 xterm", "\x1b[6;20;10t\x1b[?63;1;2;4;6;9;15;22c", true, true, false, 10, 20, ""},
    {"no sixel among the attributes", "\x1b[?62;1;6c", true, false, false, 0, 0, ""},
    {"a 4 as the terminal's class is no sixel", "\x1b[?4;6c", true, false, false, 0, 0, ""},
    {"keys typed around the answers stay in order", "a\x1b[?65;4cb\x1b[A", true, true, false, 0, 0, "ab\x1b[A"},
    {"kitty, answered before the attributes", "\x1b_Gi=31;OK\x1b\\\x1b[?62;22c", true, false, true, 0, 0, ""},
    {"a kitty error is no kitty", "\x1b_Gi=31;ENOTSUPPORTED:no\x1b\\", false, false, false, 0, 0, ""},
    {"a kitty answer about another image", "\x1b_Gi=7;OK\x1b\\", false, false, false, 0, 0, "\x1b_Gi=7;OK\x1b\\"},
    {"a kitty answer with a control byte", "\x1b_Gi=31;O\nK\x1b\\", false, false, false, 0, 0, "\x1b_Gi=31;O\nK\x1b\\"},
    {"a kitty answer never ended", "\x1b_Gi=31;OK", false, false, false, 0, 0, "\x1b_Gi=31;OK"},
    {"no answer at all", "", false, false, false, 0, 0, ""},
    {"an answer cut short", "\x1b[?63;4", false, false, false, 0, 0, "\x1b[?63;4"},
    {"a number of six digits", "\x1b[?123456;4c", false, false, false, 0, 0, "\x1b[?123456;4c"},
    {"an empty parameter", "\x1b[?;4c", false, false, false, 0, 0, "\x1b[?;4c"},
    {"other characters inside", "\x1b[?63;4xc", false, false, false, 0, 0, "\x1b[?63;4xc"},
    {"a cell of no pixels", "\x1b[6;0;10t", false, false, false, 0, 0, "\x1b[6;0;10t"},
    {"a cell over 512 pixels", "\x1b[6;20;513t", false, false, false, 0, 0, "\x1b[6;20;513t"},
    {"a cell size of two numbers", "\x1b[6;20t", false, false, false, 0, 0, "\x1b[6;20t"},
    {"the text area in characters is no cell size", "\x1b[8;25;80t", false, false, false, 0, 0, "\x1b[8;25;80t"},
};

TEST(ImageAnswers, ReadsOnlyWellFormedAnswers) {
  for (const TCase& c : kCases) {
    const TImageAnswers answers = ParseImageAnswers(c.bytes);
    EXPECT_EQ(answers.attributes, c.attributes) << c.name;
    EXPECT_EQ(answers.sixel, c.sixel) << c.name;
    EXPECT_EQ(answers.kitty, c.kitty) << c.name;
    EXPECT_EQ(answers.cellWidth, c.cellWidth) << c.name;
    EXPECT_EQ(answers.cellHeight, c.cellHeight) << c.name;
    // Comparing the leftovers also catches bytes swallowed by mistake, which the flags alone would
    // not show.
    EXPECT_EQ(answers.other, c.other) << c.name;
  }
}

}  // namespace
}  // namespace platform
