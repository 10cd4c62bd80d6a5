// Number fields: templates, alignment on '.', the canonical text after leaving the field, what
// they store, and the number clipboard.
#include <gtest/gtest.h>

#include <memory>

#include "form_screen.h"
#include "forms/clipboard.h"

namespace {

using form_test::FormScreen;
using form_test::K;
using form_test::Keys;
using form_test::WithCursor;

// With no picture, the decimals are taken out of the width: 10 and 4 give five 9s, the point and
// four 9s. The length leaves out the point, hence 9. Where no place would be left before the
// point, as with 3 and 2, the template is whole digits only. In a given picture the function code
// is dropped and data characters other than # become 9, so "@K 9!#" gives "99#".
TEST(NumberFieldTemplate, DefaultsAndNarrowedPictures) {
  struct TCase {
    int width;
    int decimals;
    const char* picture;
    const char* templ;
    int maxLen;
  };
  for (const TCase& c : {TCase{10, 4, "", "99999.9999", 9}, TCase{5, 0, "", "99999", 5}, TCase{7, 2, "", "9999.99", 6},
                         TCase{3, 2, "", "999", 3}, TCase{3, 0, "###", "###", 3}, TCase{5, 2, "XX.AN", "99.99", 4},
                         TCase{4, 0, "@K 9!#", "99#", 3}}) {
    // The view is two columns wider than the template, for the blank drawn on either side of the
    // text.
    TNumberField field(TRect(0, 0, c.width + 2, 1), c.width, c.decimals, c.picture);
    EXPECT_EQ(field.Picture(), c.templ) << c.width << " " << c.decimals << " " << c.picture;
    EXPECT_EQ(field.MaxLen(), c.maxLen) << c.templ;
  }
}

// Holds the bound variables beside the form, so they are still there to check after it is closed.
// Close() does not reset the pointers; after it, use them only once Build() has run again.
class NumberField : public FormScreen {
 protected:
  // A form with a number field of `width` and `decimals` over `number`, and a second one over
  // `second` (template 99999).
  TNumberField* Build(int width, int decimals, std::string_view picture, double initial) {
    // Only `number` is set anew here; `second` keeps what an earlier form of the same test stored
    // in it.
    number = initial;
    auto built = std::make_unique<TFormWindow>(0, 0, 60, 15, "Form", 0);
    field = built->AddNumberField(2, 2, &number, width, decimals, picture);
    secondField = built->AddNumberField(2, 4, &second, 5, 0, "");
    // Moving the unique_ptr hands over the form without moving the object, so the field pointers
    // taken above stay valid.
    form = ShowForm(std::move(built));
    return field;
  }
  void Close() { TProgram::deskTop->Delete(form); }

  double number = 0;
  double second = 0;
  TFormWindow* form = nullptr;
  TNumberField* field = nullptr;
  TNumberField* secondField = nullptr;
};

TEST_F(NumberField, ShowsTheNumberRightAlignedWithItsDecimals) {
  Build(10, 4, "", 1.5);
  // The value leaves out the template's point: nine data characters ending in 15000 stand for
  // 1.5000, and drawing puts the point back.
  EXPECT_EQ(field->Value(), "    15000");
  EXPECT_EQ(Text(*field), "     1.5000 ");
  Close();
  Build(3, 0, "###", 123456);
  EXPECT_EQ(field->Value(), "***") << "a number wider than the field";
  form->GetAllData();
  EXPECT_EQ(number, 123456) << "and it is not cut when stored";
  Close();
  Build(10, 4, "", 8.123456);
  EXPECT_EQ(Text(*field), "     8.1235 ");
  Press({kbTab, kbShiftTab});  // left and entered again, not edited
  form->GetAllData();
  EXPECT_EQ(number, 8.123456) << "a number left as shown keeps its decimals beyond the field's";
  // After an edit the text decides, so the decimals that were kept beyond the field's are now
  // gone.
  Press({"8.1", kbTab});
  form->GetAllData();
  EXPECT_DOUBLE_EQ(number, 8.1);
}

// Each case looks at the field twice: as typed, when digits may still stand left of their final
// place, and after Tab, when the text is written afresh from the number.
TEST_F(NumberField, TypingAlignsOnThePointAndLeavingRebuildsTheText) {
  struct TCase {
    int width;
    int decimals;
    const char* picture;
    double initial;
    Keys keys;
    const char* shown;    // the view's text after the keys
    const char* rebuilt;  // after leaving the field
    double stored;
  };
  // Typing the point moves the digits before it up against the template's point. 9999.99 has four
  // places there, so "12345." keeps the last four and stores 2345.
  const TCase cases[] = {
      {7, 2, "", 0, {"12.5"}, "   12.5  ", "   12.50 ", 12.5},
      {7, 2, "", 0, {"1234.5"}, " 1234.5  ", " 1234.50 ", 1234.5},
      {7, 2, "", 0, {"12345."}, " 2345.   ", " 2345.00 ", 2345},
      {7, 2, "", 0, {".25"}, "    0.25 ", "    0.25 ", 0.25},
      {7, 2, "", 3, {"-1.5"}, "   -1.5  ", "   -1.50 ", -1.5},
      {7, 2, "", 8, {kbDel, kbDel, kbDel, kbDel, kbDel, kbDel}, "     .   ", "    0.00 ", 0},
      {10, 4, "", 1.5, {kbEnd, kbBack, kbBack, kbBack, kbBack, "25"}, "     1.25   ", "     1.2500 ", 1.25},
      {5, 0, "", 7, {"12"}, " 12    ", "    12 ", 12},
      {5, 0, "", 7, {"1.5"}, " 15    ", "    15 ", 15},  // a 9 position takes no '.'
      {3, 0, "###", 7, {"1.5"}, " 1.5 ", "   2 ", 1.5},  // a # position does
      {5, 0, "", 7, {"-"}, " -     ", "     7 ", 7},     // no number: the field goes back
  };
  for (const TCase& c : cases) {
    Build(c.width, c.decimals, c.picture, c.initial);
    Press(c.keys);
    EXPECT_EQ(Text(*field), c.shown) << c.width << "/" << c.decimals << " " << c.initial;
    // Data is fetched before Tab, so the number comes from the text as typed. With ### the text
    // 1.5 stores 1.5, although leaving the field then shows it rounded to 2.
    form->GetAllData();
    EXPECT_DOUBLE_EQ(number, c.stored) << c.width << "/" << c.decimals << " " << c.initial;
    Press({kbTab});
    EXPECT_EQ(Text(*field), c.rebuilt) << c.width << "/" << c.decimals << " " << c.initial;
    Close();
  }
}

// Here the field differs from ParseNumberText, which finds no number in a text of blanks.
TEST_F(NumberField, BlanksReadAsZero) {
  for (const int decimals : {0, 2}) {
    TNumberField blank(TRect(0, 0, 9, 1), 7, decimals, "");
    blank.LoadValue("      ");
    // Starts away from 0, so the check proves that GetData wrote to it.
    double value = 5;
    blank.GetData(&value);
    EXPECT_EQ(value, 0) << decimals;
  }
}

TEST_F(NumberField, CopyAndPasteTheNumberBetweenFields) {
  // The number clipboard is global and would carry over from another test. 0 counts as empty,
  // which is why it is set at the start and again at the end.
  NumberClipboard = 0;
  Build(5, 0, "", 300);
  Press({kbShiftIns});
  EXPECT_EQ(field->Value(), "  300") << "nothing to paste while the number clipboard is 0";
  EXPECT_EQ(field->SelStart(), field->SelEnd());
  // Copying leaves the whole text selected with the cursor at its start, and pasting does the same
  // in the field that receives the number.
  Press({kbCtrlIns});
  EXPECT_EQ(NumberClipboard, 300);
  EXPECT_EQ(Clipboard, "  300");
  EXPECT_EQ(WithCursor(*field), "|  300");
  EXPECT_EQ(field->SelEnd(), 5);
  Press({kbTab, kbShiftIns});
  EXPECT_EQ(WithCursor(*secondField), "|  300");
  EXPECT_EQ(secondField->SelStart(), 0);
  EXPECT_EQ(secondField->SelEnd(), 5);
  Press({kbCtrlU});
  EXPECT_EQ(secondField->Value(), "    0") << "undo gives back the variable's number";
  Close();

  Build(7, 2, "", 0);
  Press({"-", kbCtrlIns});
  EXPECT_EQ(NumberClipboard, 300) << "no number, no copy";
  // Leaving the field and coming back replaces the lone minus with 0.00. Copying then rebuilds the
  // text as leaving would: 2.5 becomes 2.50 on the text clipboard, with the point, while Value()
  // holds 250 without it.
  Press({kbTab, kbShiftTab, "2.5", kbCtrlIns});
  EXPECT_EQ(NumberClipboard, 2.5);
  EXPECT_EQ(Clipboard, "   2.50");
  EXPECT_EQ(field->Value(), "   250");
  Close();

  // A number too wide for the field is not pasted, as it could not be typed.
  NumberClipboard = 123456;
  // 123456 has six digits and the template 99999 takes five, so the field keeps 300 and nothing
  // gets selected.
  Build(5, 0, "", 300);
  Press({kbShiftIns});
  EXPECT_EQ(Text(*field), "   300 ");
  EXPECT_EQ(field->SelStart(), field->SelEnd());
  NumberClipboard = 0;
}

TEST_F(NumberField, SixByteRealsAreBoundThroughTheirValue) {
  TReal48 real = DoubleToReal48(12.5);
  // The field shows this as 000, yet its bytes differ from an all-zero real, so the last check can
  // tell a variable left alone from one overwritten with such a zero.
  const TReal48 zeroWithStrayBytes = {0, 1, 2, 3, 4, 5};  // exponent 0: the value 0
  TReal48 kept = zeroWithStrayBytes;
  auto built = std::make_unique<TFormWindow>(0, 0, 60, 15, "Form", 0);
  TNumberField* edited = built->AddNumberField(2, 2, &real, 7, 2, "");
  TNumberField* noNumber = built->AddNumberField(2, 4, &kept, 7, 2, "");
  form = ShowForm(std::move(built));
  EXPECT_EQ(edited->Value(), "  1250");
  EXPECT_EQ(noNumber->Value(), "   000");
  // The 7 replaces the selected 12.50. The minus is typed into the second field and is still
  // there, unfinished, when the data is fetched.
  Press({"7", kbTab, "-"});
  form->GetAllData();
  EXPECT_EQ(Real48ToDouble(real), 7);
  EXPECT_EQ(kept, zeroWithStrayBytes) << "a text that is no number leaves the variable as it was";
}

}  // namespace
