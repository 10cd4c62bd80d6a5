/*
 * Checks the eight-column MM/DD/YY dates and the clock texts, in which blanks stand for a missing
 * part or a leading zero.
 */
#include "util/dates.h"

#include <gtest/gtest.h>

namespace {

TEST(Dates, FormatAndParse) {
  EXPECT_EQ(FormatDate(94, 3, 5), "03/05/94");
  EXPECT_EQ(FormatDate(2001, 12, 31), "12/31/01");
  // Month and day 0 mean no date: the slashes stay and the width is still eight.
  EXPECT_EQ(FormatDate(1994, 0, 0), "  /  /  ");
  const TDate date = ParseDate("12/31/01");
  EXPECT_EQ(date.month, 12);
  EXPECT_EQ(date.day, 31);
  EXPECT_EQ(date.year, 1);
  // A part that is no number reads as 0 without spoiling the part after it.
  EXPECT_EQ(ParseDate("ab/05").month, 0);
  EXPECT_EQ(ParseDate("ab/05").day, 5);
  EXPECT_EQ(ParseDate("").year, 0);
  EXPECT_EQ(NormaliseDate(" 3/ 5/94"), "03/05/94");
  EXPECT_EQ(TodayText().size(), 8u);
}

TEST(Dates, Validity) {
  // Year 00 is refused even with a good month and day.
  const std::pair<const char*, bool> cases[] = {
      {"02/29/96", true}, {"02/29/95", false}, {"13/01/94", false}, {"01/01/00", false}, {"04/31/94", false},
      {"12/31/94", true}, {"00/10/94", false}, {"01/00/94", false}, {"  /  /  ", false}, {"", false},
  };
  for (const auto& [text, valid] : cases) EXPECT_EQ(ValidDate(text), valid) << text;
  EXPECT_TRUE(IsLeapYear(2000));
  // A century year is a leap year only if 400 divides it.
  EXPECT_FALSE(IsLeapYear(1900));
}

TEST(Dates, TimeOfDay) {
  EXPECT_EQ(TimeTextAt(9, 5, false), " 9:05 AM");
  EXPECT_EQ(TimeTextAt(14, 30, true), "14:30");
  // Hour 0 is written as 12 AM and hour 12 as 12 PM.
  EXPECT_EQ(TimeTextAt(0, 20, false), "12:20 AM");
  EXPECT_EQ(TimeTextAt(12, 0, false), "12:00 PM");
  EXPECT_EQ(TimeTextAt(23, 59, false), "11:59 PM");
  EXPECT_EQ(TimeTextAt(0, 0, true), " 0:00");
  EXPECT_LE(TimeText(false).size(), 10u);
}

}  // namespace
