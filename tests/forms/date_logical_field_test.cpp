// Date and logical fields: what they store, what they show, and the keys they answer
// differently from a text field.
#include <gtest/gtest.h>

#include <memory>

#include "form_screen.h"
#include "forms/clipboard.h"

namespace {

using form_test::FormScreen;
using form_test::K;
using form_test::Keys;
using form_test::WithCursor;

// The date field is added ahead of the text field, so it has the focus when the form is shown and
// the typed keys reach it. `form` and `field` are plain pointers to views that ShowForm handed
// over, so the fixture must not delete them.
class DateField : public FormScreen {
 protected:
  void SetUp() override {
    auto built = std::make_unique<TFormWindow>(0, 0, 60, 15, "Form", 0);
    field = built->AddDateField(2, 2, &date, "");
    built->AddTextField(2, 4, &note, 10, 10, "");
    form = ShowForm(std::move(built));
  }

  TPString<8> date{"12/31/95"};
  TPString<10> note;
  TFormWindow* form = nullptr;
  TDateField* field = nullptr;
};

// The picture's slashes are not part of the value: "12/31/95" loads as the six digits "123195".
// The width of 10 is the eight shown characters plus a blank on each side.
TEST_F(DateField, LoadsItsSixDigitsAndShowsThemThroughThePicture) {
  EXPECT_EQ(field->Picture(), "##/##/##");
  EXPECT_EQ(field->Value(), "123195");
  EXPECT_EQ(field->SavedValue(), "123195");
  EXPECT_EQ(Text(*field), " 12/31/95 ");
  EXPECT_EQ(field->size.x, 10);
  // Typing changes only the field; `date` is written when GetAllData copies the field back, with
  // the slashes put in again.
  Press({"010296"});
  form->GetAllData();
  EXPECT_EQ(date.Str(), "01/02/96");
}

TEST_F(DateField, StoresEightCharactersWhateverItHolds) {
  struct TCase {
    Keys keys;
    const char* stored;
  };
  // Missing digits are stored as blanks with the slashes in place. "0704" gives "07/04/  " and not
  // "07/04/95", because the first typed character replaces the whole old value.
  const TCase cases[] = {
      {{kbDel, kbDel, kbDel, kbDel, kbDel, kbDel}, "  /  /  "},
      {{"0704"}, "07/04/  "},
      {{kbEnd, kbBack, kbBack}, "12/31/  "},
      {{"99-.99"}, "99/-./99"},  // nothing checks the digits against the calendar
  };
  for (const TCase& c : cases) {
    // SetAllData has to come first: it copies `date` into the field, wiping what the previous
    // round typed there.
    form->SetAllData();
    form->FocusFirst();
    Press(c.keys);
    form->GetAllData();
    EXPECT_EQ(date.Str(), c.stored);
    // Only the variable is reset here; the field still shows the old keys until the next round's
    // SetAllData.
    date = "12/31/95";
  }
}

TEST_F(DateField, AltDPutsInTodayAndTheClipboardKeysDoNothing) {
  terminal.ManualClock().SetNow({1994, 3, 5, 9, 5, 0});
  // The clipboard holds digits that differ from today's date, so both a copy out and a paste in
  // would show up below.
  Clipboard = "111111";
  Press({kbEnd, kbAltD});
  // 5 March 1994 becomes 030594, month first, and the cursor ends at the start although End had
  // moved it away.
  EXPECT_EQ(WithCursor(*field), "|030594");
  EXPECT_EQ(field->SelStart(), field->SelEnd());
  Press({kbCtrlB, kbEnd, kbCtrlK, kbCtrlIns, kbHome, kbShiftIns, kbAltT});
  EXPECT_EQ(Clipboard, "111111");
  EXPECT_EQ(field->Value(), "030594");
  EXPECT_EQ(field->SelStart(), field->SelEnd()) << "the form turns selection off in date fields";
}

class LogicalField : public FormScreen {
 protected:
  // `truth` is set before the field is added because adding a field loads its variable.
  TLogicalField* Build(std::string_view picture, bool initial) {
    truth = initial;
    auto built = std::make_unique<TFormWindow>(0, 0, 60, 15, "Form", 0);
    field = built->AddLogicalField(2, 2, &truth, picture);
    built->AddTextField(2, 4, &note, 10, 10, "");
    form = ShowForm(std::move(built));
    return field;
  }

  bool truth = false;
  TPString<10> note;
  TFormWindow* form = nullptr;
  TLogicalField* field = nullptr;
};

TEST_F(LogicalField, ShowsTheLetterOfItsPicture) {
  struct TCase {
    const char* picture;
    bool value;
    const char* shown;
  };
  // "Y" shows Y or N, an empty picture and "L" show T or F, and "X" shows nothing even for true.
  // The width of 3 is one letter between two blanks.
  for (const TCase& c : {TCase{"Y", false, "N"}, TCase{"Y", true, "Y"}, TCase{"", true, "T"}, TCase{"L", false, "F"},
                         TCase{"X", true, ""}}) {
    Build(c.picture, c.value);
    EXPECT_EQ(field->Value(), c.shown) << c.picture;
    EXPECT_EQ(field->size.x, 3);
    // Build shows a new form each time, so the old one is removed first; `form` and `field` are
    // stale until the next Build.
    TProgram::deskTop->Delete(form);
  }
}

TEST_F(LogicalField, TakesOnlyItsOwnLettersUpperCased) {
  struct TCase {
    const char* picture;
    bool initial;
    Keys keys;
    const char* value;
    bool stored;
  };
  const TCase cases[] = {
      {"Y", false, {"y"}, "Y", true},          {"Y", true, {"n"}, "N", false},
      {"Y", false, {kbHome, "x"}, "N", false},  // a rejected letter is swallowed
      {"Y", false, {kbIns, "t"}, "N", false},  {"", false, {"t"}, "T", true},
      {"", true, {"f"}, "F", false},           {"", true, {kbDel}, "", false},  // an emptied field reads false
  };
  for (const TCase& c : cases) {
    Build(c.picture, c.initial);
    Press(c.keys);
    EXPECT_EQ(field->Value(), c.value) << c.picture;
    form->GetAllData();
    EXPECT_EQ(truth, c.stored) << c.picture;
    TProgram::deskTop->Delete(form);
  }
}

// A paste is typed in as the keyboard types: only the picture's letters go in, upper-cased.
TEST_F(LogicalField, APasteTakesOnlyItsOwnLetters) {
  struct TCase {
    const char* clipboard;
    const char* value;
    bool stored;
  };
  // Each pasted character is judged by itself: in " y" the blank is dropped and the y still goes
  // in, and in "yes" the e and s leave the Y alone.
  for (const TCase& c : {TCase{" ", "N", false}, TCase{"x", "N", false}, TCase{"y", "Y", true}, TCase{"yes", "Y", true},
                         TCase{" y", "Y", true}}) {
    Build("Y", false);
    Clipboard = c.clipboard;
    Press({kbShiftIns});
    EXPECT_EQ(field->Value(), c.value) << '"' << c.clipboard << '"';
    EXPECT_EQ(Text(*field), std::string(" ") + c.value + " ") << '"' << c.clipboard << '"';
    form->GetAllData();
    EXPECT_EQ(truth, c.stored) << '"' << c.clipboard << '"';
    TProgram::deskTop->Delete(form);
  }
}

TEST_F(LogicalField, AnyNonZeroByteReadsAsTrue) {
  // The variable is a byte because a bool cannot properly hold 7. Loading takes it as true, and
  // storing writes back 1, not the original 7.
  std::uint8_t byte = 7;
  TLogicalField logical(TRect(0, 0, 3, 1), "Y");
  logical.SetData(&byte);
  EXPECT_EQ(logical.Value(), "Y");
  logical.GetData(&byte);
  EXPECT_EQ(byte, 1);
}

}  // namespace
