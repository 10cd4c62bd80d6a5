#include "util/system_names.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TNameCase {
  std::string system;  // the bytes the system holds
  std::string held;    // the name as the program holds and shows it
};

TEST(SystemNames, ConvertBothWaysAndUnmappableBytesGetStandIns) {
  const TNameCase cases[] = {
      {"GAME.VM5", "GAME.VM5"},
      {"Schäfer",
       "Sch\x84"
       "fer"},
      {"Müller.VM5", "M\x81ller.VM5"},
      {"Straße",
       "Stra\xE1"
       "e"},
      {"élève çà", "\x82l\x8Ave \x87\x85"},
      {"ÄÖÜ", "\x8E\x99\x9A"},
      // Polish letters CP437 lacks, with ó which it has.
      {"Łódź",
       "\x7F"
       "C5\x7F"
       "81\xA2"
       "d\x7F"
       "C5\x7F"
       "BA"},
      {"żółw",
       "\x7F"
       "C5\x7F"
       "BC\xA2\x7F"
       "C5\x7F"
       "82w"},
      {"świeca",
       "\x7F"
       "C5\x7F"
       "9Bwieca"},
      {"€",
       "\x7F"
       "E2\x7F"
       "82\x7F"
       "AC"},
      {"β",
       "\x7F"
       "CE\x7F"
       "B2"},  // looks like ß but is not it
      {"⌂",
       "\x7F"
       "E2\x7F"
       "8C\x7F"
       "82"},  // the stand-in's own picture
      {"☺",
       "\x7F"
       "E2\x7F"
       "98\x7F"
       "BA"},  // a control code's picture
      {"a\nb",
       "a\x7F"
       "0Ab"},  // a control character
      {"a\xFF"
       "b",
       "a\x7F"
       "FFb"},  // no UTF-8 at all
      {"\xC3",
       "\x7F"
       "C3"},  // a sequence cut short
      {"\xC3(",
       "\x7F"
       "C3("},
      {"\xC2\xA0", "\xFF"},  // the no-break space has code 0xFF
  };
  for (const auto& [system, held] : cases) {
    EXPECT_EQ(NameFromSystem(system), held) << system;
    EXPECT_EQ(NameToSystem(held), system) << system;
  }
}

TEST(SystemNames, EverySystemNameComesBackExactly) {
  for (int first = 1; first <= 0xFF; ++first) {
    for (int second = 0; second <= 0xFF; ++second) {
      std::string system{static_cast<char>(first)};
      if (second != 0) system += static_cast<char>(second);
      ASSERT_EQ(NameToSystem(NameFromSystem(system)), system) << first << " " << second;
    }
  }
}

TEST(SystemNames, EveryTypedNameComesBackExactly) {
  std::string typed;
  for (int code = 0x20; code <= 0xFF; ++code) {
    if (code != 0x7F) typed += static_cast<char>(code);
  }
  EXPECT_EQ(NameFromSystem(NameToSystem(typed)), typed);
}

TEST(SystemNames, AHouseWithoutTwoHexDigitsIsTheHouse) {
  EXPECT_EQ(NameToSystem("\x7F"), "⌂");
  EXPECT_EQ(NameToSystem("a\x7FG1"), "a⌂G1");
  EXPECT_EQ(NameToSystem("\x7F"
                         "c5\x7F"
                         "81"),
            "Ł");  // digits of either case
}

}  // namespace