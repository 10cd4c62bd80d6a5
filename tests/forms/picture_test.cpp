// The picture language: function codes, default templates, positions, the test of each data
// character, and how a value shows through a picture.
#include <gtest/gtest.h>

#include "forms/field_view.h"
#include "forms/picture.h"

namespace {

// A function code takes up three characters, and what follows is the template. If nothing follows,
// the template is as many X as the width, so "@N" with 5 gives XXXXX. An unknown code such as @Q
// is still cut off but sets no flag, and a template given in the picture ignores the width.
TEST(Picture, FunctionCodesSetAFlagAndStartTheTemplateAtTheFourthCharacter) {
  struct TCase {
    const char* picture;
    int width;
    const char* templ;
    std::uint16_t flags;
  };
  for (const TCase& c :
       {TCase{"", 4, "XXXX", 0}, TCase{"##/##/##", 4, "##/##/##", 0}, TCase{"@N", 5, "XXXXX", ffCapitalise},
        TCase{"@K ", 2, "XX", ffClearOnFirstKey}, TCase{"@! AA-99", 9, "AA-99", ffUpperCase},
        TCase{"@A X", 9, "X", ffLettersOnly}, TCase{"@Q 99", 1, "99", 0}, TCase{"@", 3, "XXX", 0}}) {
    const TPictureParts parts = ParsePicture(c.picture, c.width);
    EXPECT_EQ(parts.templ, c.templ) << c.picture;
    EXPECT_EQ(parts.flags, c.flags) << c.picture;
  }
}

// PicturePos turns a count of data characters into a template column, and DataCount counts the
// data characters before a column. In ##/##/## the third one (n = 2) stands in column 3, past the
// slash; columns 2 and 3 both have two before them. Counts past the end stop at the template's
// length, 8, and at its six data characters.
TEST(Picture, PositionsSkipLiterals) {
  const std::string_view date = "##/##/##";
  struct TCase {
    int n;
    int pos;
  };
  for (const TCase& c : {TCase{0, 0}, TCase{1, 1}, TCase{2, 3}, TCase{4, 6}, TCase{5, 7}, TCase{6, 8}, TCase{9, 8}})
    EXPECT_EQ(PicturePos(date, c.n), c.pos) << c.n;
  for (const TCase& c : {TCase{0, 0}, TCase{2, 2}, TCase{3, 2}, TCase{4, 3}, TCase{8, 6}, TCase{20, 6}})
    EXPECT_EQ(DataCount(date, c.n), c.pos) << c.n;
  EXPECT_EQ(PicturePos("(999)", 0), 1);
  EXPECT_EQ(PicturePos("(999)", 3), 4);
  EXPECT_EQ(PicturePos("--", 0), 0) << "a template without data characters";
}

// A 9 takes digits and the minus, and # also takes the point; neither takes a plus or a blank. A
// literal such as '/' accepts nothing, not even itself. An empty list simply skips its loop.
TEST(Picture, EachDataCharacterTakesItsOwnCharacters) {
  struct TCase {
    char pictureChar;
    const char* accepted;
    const char* rejected;
  };
  for (const TCase& c : {TCase{'9', "0189-", "a.+ "}, TCase{'#', "09-.", "aZ+ "}, TCase{'A', "azAZ", "09 -@["},
                         TCase{'L', "TFtf", "YNx1 "}, TCase{'Y', "YNyn", "TFx1 "}, TCase{'X', "a1 -\xE9", ""},
                         TCase{'N', "a1 ", ""}, TCase{'!', "a1 ", ""}, TCase{'/', "", "/a1"}}) {
    for (const char* p = c.accepted; *p != '\0'; ++p)
      EXPECT_TRUE(FitsPictureChar(c.pictureChar, *p)) << c.pictureChar << *p;
    for (const char* p = c.rejected; *p != '\0'; ++p)
      EXPECT_FALSE(FitsPictureChar(c.pictureChar, *p)) << c.pictureChar << *p;
  }
}

// Literals are drawn even where the value has run out: "1231" shows as 12/31/ and two blanks. With
// N a literal begins a new word, so ab1cd2 becomes Ab1-Cd2. An ! raises only its own position,
// while the code @! raises them all.
TEST(Picture, AValueShowsThroughItsPicture) {
  struct TCase {
    const char* picture;
    int width;
    const char* value;
    const char* shown;
  };
  for (const TCase& c :
       {TCase{"##/##/##", 8, "123195", "12/31/95"}, TCase{"##/##/##", 8, "1231", "12/31/  "},
        TCase{"##/##/##", 8, "", "  /  /  "}, TCase{"", 6, "abc", "abc   "},
        TCase{"@N", 14, "van der berg", "Van Der Berg  "}, TCase{"NNN-NNN", 7, "ab1cd2", "Ab1-Cd2"},
        TCase{"!!X", 3, "abc", "ABc"}, TCase{"@! XX", 2, "ab", "AB"}, TCase{"(999)", 5, "12", "(12 )"}}) {
    TFieldView view(TRect(0, 0, 20, 1), c.width, c.picture);
    view.LoadValue(c.value);
    EXPECT_EQ(view.FormatValue(), c.shown) << c.picture << " " << c.value;
  }
}

TEST(Picture, TheValueHoldsAtMostTheTemplatesDataCharacters) {
  TFieldView date(TRect(0, 0, 10, 1), 8, "##/##/##");
  EXPECT_EQ(date.MaxLen(), 6);
  date.LoadValue("12319599");
  EXPECT_EQ(date.Value(), "123195");
  // Six characters and the length byte in front of them.
  EXPECT_EQ(date.DataSize(), 7u);
  TFieldView wide(TRect(0, 0, 10, 1), 300, "");
  EXPECT_EQ(wide.MaxLen(), 255) << "a length-prefixed value holds 255 characters";
}

}  // namespace
