// The text field on the screen: typing through pictures, the editing keys, display and
// scrolling, the clipboard, the date and time keys, undo and the mouse.
#include <gtest/gtest.h>

#include <memory>

#include "form_screen.h"
#include "forms/clipboard.h"

namespace {

using form_test::Attrs;
using form_test::FormScreen;
using form_test::K;
using form_test::Keys;
using form_test::WithCursor;

// Application entries of the field colours (the test palette holds each entry's number).
constexpr std::uint8_t kNormal = 77;
constexpr std::uint8_t kFocused = 78;
constexpr std::uint8_t kSelection = 79;
constexpr std::uint8_t kArrows = 80;

class TextField : public FormScreen {
 protected:
  // A form with one text field bound to `variable`, shown with the field focused.
  TTextField* EditField(std::string_view picture, int width, int maxLen, std::string_view initial) {
    variable = initial;
    auto built = std::make_unique<TFormWindow>(0, 0, 60, 15, "Form", 0);
    field = built->AddTextField(2, 2, &variable, width, maxLen, picture);
    built->AddTextField(2, 4, &other, 10, 10, "");
    form = ShowForm(std::move(built));
    return field;
  }
  void CloseForm() {
    TProgram::deskTop->Delete(form);
    form = nullptr;
  }

  TPString<60> variable;
  TPString<60> other;
  TFormWindow* form = nullptr;
  TTextField* field = nullptr;
};

TEST_F(TextField, EditingKeys) {
  struct TCase {
    const char* picture;
    int width;
    const char* initial;
    Keys keys;
    const char* expected;  // the value with '|' at the cursor
  };
  const TCase cases[] = {
      // The first typed character replaces the value; any key before it keeps it.
      {"", 10, "Smith", {"J"}, "J|"},
      {"", 10, "Smith", {kbEnd, "J"}, "SmithJ|"},
      {"", 10, "Smith", {kbRight, "J"}, "SJ|mith"},
      // Insert mode with a full value drops the last character; overwrite replaces.
      {"", 5, "Smith", {kbHome, "J"}, "J|Smit"},
      {"", 5, "Smith", {kbIns, "Jo"}, "Jo|ith"},
      {"", 5, "Smith", {kbEnd, "J"}, "Smith|"},
      // Moving, deleting, undo.
      {"", 10, "ab", {kbEnd, kbRight, kbRight, "c"}, "ab  c|"},
      {"", 3, "abc", {kbRight, kbRight, kbRight, kbRight}, "abc|"},
      {"", 10, "Smith", {kbEnd, kbBack, kbBack}, "Smi|"},
      {"", 10, "Smith", {kbBack}, "|Smith"},
      {"", 10, "Smith", {kbDel, kbDel}, "|ith"},
      {"", 10, "Smith", {kbEnd, kbDel}, "Smith|"},
      {"", 10, "Smith", {kbEnd, kbLeft, kbLeft, "x"}, "Smix|th"},
      {"", 10, "Smith   ", {kbEnd}, "Smith|   "},
      {"", 10, "Smith", {kbEnd, kbHome}, "|Smith"},
      {"", 10, "Smith", {kbEnd, "xyz", kbCtrlU}, "|Smith"},
      {"", 10, "Smith", {"Jo", kbCtrlU}, "|Smith"},
      // WordStar keys: Ctrl-F End, Ctrl-S Left, Ctrl-H Backspace, Ctrl-D Right, Ctrl-G Del, Ctrl-A Home.
      {"", 10, "Smith", {kbCtrlF, kbCtrlS, kbCtrlH}, "Smi|h"},
      {"", 10, "Smith", {kbCtrlD, kbCtrlG, kbCtrlA}, "|Sith"},
      // Words.
      {"", 20, "one two  three", {kbCtrlRight}, "one |two  three"},
      {"", 20, "one two  three", {kbCtrlRight, kbCtrlRight, kbCtrlRight}, "one two  three|"},
      {"", 20, "one two  three", {kbEnd, kbCtrlLeft}, "one two  |three"},
      {"", 20, "one two  three", {kbEnd, kbCtrlLeft, kbCtrlLeft, kbCtrlLeft}, "|one two  three"},
      {"", 20, "ab--cd  ", {kbCtrlRight, kbCtrlRight}, "ab--cd|  "},
      // Pictures: each position takes its own characters; literals are skipped.
      {"##/##/##", 8, "", {"123195"}, "123195|"},
      {"999", 3, "", {"1a-2"}, "1-2|"},
      {"###", 3, "", {"1.x5"}, "1.5|"},
      {"AA9", 3, "", {"x1y2"}, "xy2|"},
      {"LY", 2, "", {"xtzn"}, "tn|"},
      {"@A XXXX", 4, "", {"a1b-c"}, "abc|"},
      {"@! XXXX", 4, "", {"ab1c"}, "AB1C|"},
      {"@N", 30, "", {"van der berg"}, "Van Der Berg|"},
      {"@N", 30, "", {"m\x81ller \x82tienne"}, "M\x81ller \x82tienne|"},  // accented letters are letters
      // An insertion or deletion that makes a letter the first of a word capitalises it, as shown.
      {"@N", 30, "Vander", {kbEnd, kbLeft, kbLeft, kbLeft, " "}, "Van |Der"},
      {"@N", 30, "van", {kbDel}, "|An"},
      {"@A XXXX", 4, "", {"\x81-\xA4"}, "\x81\xA4|"},
      {"(999)", 5, "", {"12"}, "12|"},
      {"", 3, "", {"abcd"}, "abc|"},
  };
  for (const TCase& c : cases) {
    EditField(c.picture, c.width, c.width, c.initial);
    Press(c.keys);
    EXPECT_EQ(WithCursor(*field), c.expected) << '"' << c.picture << "\" \"" << c.initial << '"';
    CloseForm();
  }
}

TEST_F(TextField, TheCursorSkipsTheLiteralsOfThePicture) {
  EditField("##/##/##", 8, 8, "");
  Press({"1231"});
  EXPECT_EQ(Text(*field), " 12/31/   ");
  EXPECT_EQ(field->CurPos(), 6);
  EXPECT_EQ(CursorColumn(*field), 7);
  Press({"95"});
  EXPECT_EQ(Text(*field), " 12/31/95 ");
  EXPECT_EQ(CursorColumn(*field), 9);
  Press({kbLeft, kbLeft, kbLeft});
  EXPECT_EQ(field->CurPos(), 4);
}

TEST_F(TextField, CapitalisedWordsAreStoredAsShown) {
  EditField("@N", 30, 30, "");
  Press({"van der berg", kbTab});
  form->GetAllData();
  EXPECT_EQ(variable.Str(), "Van Der Berg");
  EXPECT_EQ(Text(*field).substr(1, 12), "Van Der Berg");
}

// A paste is typed in through the picture and the flags as the keyboard types, at the cursor,
// which stays; what went in is selected.
TEST_F(TextField, APasteGoesThroughThePictureAsTypingDoes) {
  struct TCase {
    const char* picture;
    int width;
    const char* initial;
    Keys keys;  // before the paste
    const char* clipboard;
    const char* expected;  // the value with '|' at the cursor
    int selected;          // characters selected from the cursor
  };
  const TCase cases[] = {
      {"@N", 30, "A", {kbEnd}, "abc def", "A|abc Def", 7},
      {"@N", 30, "", {}, "van der berg", "|Van Der Berg", 12},
      {"@! XXXX", 4, "", {}, "ab1c", "|AB1C", 4},
      {"@A XXXX", 4, "", {}, "a1b-c", "|abc", 3},
      {"AA9", 3, "", {}, "x1y2", "|xy2", 3},
      {"999", 3, "", {}, "1a-2", "|1-2", 3},
      {"##/##/##", 8, "", {}, "12/31/95", "|123195", 6},
      {"LY", 2, "", {}, "xtzn", "|tn", 2},
      {"999", 3, "", {}, "abc", "|", 0},
      // Cut to MaxLen as typing cuts: the value's last characters go first, then the clipboard's.
      {"", 5, "Smith", {kbHome}, "Jo", "|JoSmi", 2},
      {"", 5, "Smith", {kbEnd, kbLeft}, "xyz", "Smit|x", 1},
  };
  for (const TCase& c : cases) {
    EditField(c.picture, c.width, c.width, c.initial);
    Clipboard = c.clipboard;
    Press(c.keys);
    Press({kbShiftIns});
    EXPECT_EQ(WithCursor(*field), c.expected) << '"' << c.picture << "\" \"" << c.clipboard << '"';
    EXPECT_EQ(field->SelStart(), field->DataPos()) << c.clipboard;
    EXPECT_EQ(field->SelEnd(), field->DataPos() + c.selected) << c.clipboard;
    CloseForm();
  }
}

TEST_F(TextField, APasteIsStoredAsItIsShown) {
  EditField("@N", 30, 30, "A");
  Clipboard = "abc def";
  Press({kbEnd, kbShiftIns, kbTab});
  EXPECT_EQ(Text(*field), " Aabc Def                       ");
  form->GetAllData();
  EXPECT_EQ(variable.Str(), "Aabc Def");
}

TEST_F(TextField, LoadingCutsToMaxLenAndStoringZeroesTheVariable) {
  TPString<20> large("abcdefgh");
  large.bytes[15] = '#';
  auto built = std::make_unique<TFormWindow>(0, 0, 60, 15, "Form", 0);
  TTextField* narrow = built->AddTextField(2, 4, &large, 3, 3, "");
  form = ShowForm(std::move(built));
  EXPECT_EQ(narrow->Value(), "abc");
  Press({"xy"});
  form->GetAllData();
  EXPECT_EQ(large.Str(), "xy");
  for (std::size_t i = 2; i < large.bytes.size(); ++i) ASSERT_EQ(large.bytes[i], '\0') << i;
}

TEST_F(TextField, AFieldIsNeverBoundToAVariableTooSmallForIt) {
  TPString<4> small;
  TFormWindow built(0, 0, 60, 15, "Form", 0);
  EXPECT_THROW(built.AddTextField(2, 2, &small, 10, 10, ""), std::logic_error);
  EXPECT_THROW(built.AddTextField(2, 2, &small, 3, 3, "XX-XXX"), std::logic_error);
  EXPECT_NO_THROW(built.AddTextField(2, 2, &small, 3, 3, "XX-XX"));
}

TEST_F(TextField, ColoursOfTheStatesTheSelectionAndTheArrows) {
  EditField("", 10, 20, "");
  const TView* unfocused = form->LastField();
  EXPECT_EQ(Attributes(*unfocused), Attrs(kNormal, 12));
  // The picture is wider than the view: the right arrow shows from the start.
  EXPECT_EQ(Attributes(*field), Attrs(kFocused, 11) + Attrs(kArrows, 1));

  // Ctrl-B and Ctrl-K mark the selection; it shows in its own colour, literals included.
  Press({"abcdef", kbHome, kbRight, kbCtrlB, kbRight, kbRight, kbRight, kbCtrlK});
  EXPECT_EQ(field->SelStart(), 1);
  EXPECT_EQ(field->SelEnd(), 4);
  EXPECT_EQ(Attributes(*field), Attrs(kFocused, 2) + Attrs(kSelection, 3) + Attrs(kFocused, 6) + Attrs(kArrows, 1));

  // Fifteen characters in ten columns: the view scrolls and shows both arrows.
  Press({kbEnd, "ghijklmno"});
  EXPECT_EQ(field->FirstPos(), 5);
  EXPECT_EQ(Text(*field),
            "\x11"
            "fghijklmno"
            "\x10");
  EXPECT_EQ(Attributes(*field), Attrs(kArrows, 1) + Attrs(kFocused, 10) + Attrs(kArrows, 1));
  EXPECT_EQ(CursorColumn(*field), 11);
  Press({kbHome});
  EXPECT_EQ(Text(*field),
            " abcdefghij"
            "\x10");
  Press({kbTab});
  EXPECT_EQ(Text(*field),
            " abcdefghij"
            "\x10")
      << "the left arrow shows only while selected";
  EXPECT_EQ(Attributes(*field), Attrs(kNormal, 11) + Attrs(kArrows, 1));
}

TEST_F(TextField, LeavingAndEnteringResetTheCursorAndTheSelection) {
  EditField("", 10, 10, "Smith");
  Press({kbEnd, kbCtrlB, kbHome, kbCtrlK, kbTab});
  EXPECT_EQ(field->SelStart(), field->SelEnd());
  Press({kbShiftTab});
  EXPECT_EQ(WithCursor(*field), "|Smith");
  EXPECT_FALSE(field->Modified());
  Press({"J"});
  EXPECT_EQ(field->Value(), "J") << "clear on first key again after re-entering";
}

TEST_F(TextField, CopyAndPasteThroughTheClipboard) {
  EditField("", 10, 10, "Smith");
  Clipboard = "old";
  Press({kbCtrlIns});
  EXPECT_EQ(Clipboard, "") << "nothing selected";
  Press({kbHome, kbCtrlB, kbRight, kbRight, kbRight, kbCtrlK, kbCtrlIns});
  EXPECT_EQ(Clipboard, "Smi");
  Press({kbEnd, kbShiftIns});
  EXPECT_EQ(WithCursor(*field), "Smith|Smi");
  EXPECT_EQ(field->SelStart(), 5);
  EXPECT_EQ(field->SelEnd(), 8);
  // The paste is cut to MaxLen; its selection ends there too.
  Press({kbEnd, kbShiftIns});
  EXPECT_EQ(WithCursor(*field), "SmithSmi|Sm");
  EXPECT_EQ(field->SelStart(), 8);
  EXPECT_EQ(field->SelEnd(), 10);
  // Typing over a selection in overwrite mode replaces it.
  Press({kbHome, kbIns, kbCtrlB, kbRight, kbRight, kbCtrlK, kbLeft, kbLeft, "J"});
  EXPECT_EQ(WithCursor(*field), "J|ithSmiSm");
  // Backspace deletes a selection that ends at the cursor.
  Press({kbCtrlB, kbRight, kbRight, kbCtrlK, kbBack});
  EXPECT_EQ(WithCursor(*field), "J|hSmiSm");
}

TEST_F(TextField, WithoutTheClipboardFlagNothingIsCopiedPastedOrSelected) {
  EditField("", 10, 10, "Smith");
  field->SetFieldFlags(field->FieldFlags() & ~ffClipboard);
  Clipboard = "xyz";
  Press({kbCtrlB, kbEnd, kbCtrlK, kbCtrlIns, kbShiftIns});
  EXPECT_EQ(Clipboard, "xyz");
  EXPECT_EQ(field->Value(), "Smith");
  EXPECT_EQ(field->SelStart(), field->SelEnd());
  Drag(*field, 1, {3});
  EXPECT_EQ(field->SelStart(), field->SelEnd()) << "dragging only moves the cursor";
  EXPECT_EQ(field->DataPos(), 2);
}

TEST_F(TextField, AltDAndAltTInsertTheDateAndTimeAtTheCursor) {
  terminal.ManualClock().SetNow({1995, 12, 31, 14, 30, 0});
  EditField("", 30, 30, "due");
  Press({kbEnd, " ", kbAltD});
  EXPECT_EQ(WithCursor(*field), "due |12/31/95");
  Press({kbEnd, " ", kbAltT});
  EXPECT_EQ(field->Value(), "due 12/31/95  2:30 PM");
  CloseForm();
  EditField("", 6, 6, "ab");
  Press({kbRight, kbAltD});
  EXPECT_EQ(WithCursor(*field), "a|12/31") << "cut to MaxLen";
  CloseForm();
  // Typed in through the picture: a 9 position takes no '/'.
  EditField("99/99/99", 8, 8, "");
  Press({kbAltD});
  EXPECT_EQ(WithCursor(*field), "|123195");
  EXPECT_EQ(Text(*field), " 12/31/95 ");
}

TEST_F(TextField, TheMousePlacesTheCursorAndSelects) {
  EditField("", 10, 10, "Smith");
  TView* second = form->LastField();
  Click(*field, 3);
  EXPECT_EQ(WithCursor(*field), "Sm|ith");
  EXPECT_TRUE(field->Modified());
  Click(*field, 9);
  EXPECT_EQ(WithCursor(*field), "Smith   |") << "padded to the cursor";
  Drag(*field, 2, {4, 5});
  EXPECT_EQ(field->SelStart(), 1);
  EXPECT_EQ(field->SelEnd(), 4);
  EXPECT_EQ(field->DataPos(), 4);
  EXPECT_EQ(Attributes(*field), Attrs(kFocused, 2) + Attrs(kSelection, 3) + Attrs(kFocused, 7));
  Drag(*field, 5, {1});
  EXPECT_EQ(field->SelStart(), 0) << "dragging to the left";
  EXPECT_EQ(field->SelEnd(), 4);

  // A first click on another field only gives it the focus.
  Click(*second, 4);
  EXPECT_EQ(TProgram::deskTop->Current(), form);
  EXPECT_EQ(form->Current(), second);
  EXPECT_EQ(static_cast<TTextField*>(second)->DataPos(), 0);
  // The second click of a double click does nothing.
  Click(*field, 1);
  Click(*field, 3);
  Press({kbEnd});
  terminal.InjectClick(field->MakeGlobal({3, 0}).x, field->MakeGlobal({3, 0}).y);
  Pump();
  EXPECT_EQ(field->DataPos(), 5);
}

TEST_F(TextField, PressingAScrollArrowScrollsWhileHeld) {
  EditField("", 10, 20, "abcdefghijklmnopqrst");
  Press({kbEnd});
  ASSERT_EQ(field->FirstPos(), 10);
  const TPoint arrow = field->MakeGlobal({0, 0});
  terminal.InjectMouse(platform::TInputKind::MouseDown, arrow.x, arrow.y, mbLeftButton);
  for (int tick = 0; tick < 3; ++tick)
    terminal.InjectMouse(platform::TInputKind::MouseAuto, arrow.x, arrow.y, mbLeftButton);
  terminal.InjectMouse(platform::TInputKind::MouseUp, arrow.x, arrow.y, 0);
  Pump();
  EXPECT_EQ(field->FirstPos(), 7);
  EXPECT_EQ(Text(*field),
            "\x11"
            "hijklmnopq"
            "\x10");
  EXPECT_EQ(field->DataPos(), 20) << "scrolling leaves the cursor";

  const TPoint right = field->MakeGlobal({11, 0});
  terminal.InjectMouse(platform::TInputKind::MouseDown, right.x, right.y, mbLeftButton);
  for (int tick = 0; tick < 5; ++tick)
    terminal.InjectMouse(platform::TInputKind::MouseAuto, right.x, right.y, mbLeftButton);
  terminal.InjectMouse(platform::TInputKind::MouseUp, right.x, right.y, 0);
  Pump();
  EXPECT_EQ(field->FirstPos(), 10) << "no further than the end";
  EXPECT_EQ(Text(*field),
            "\x11"
            "klmnopqrst"
            " ");
}

}  // namespace
