/*
 * Tests the one-line text field inside a dialog: typing, pasting, selecting, scrolling, the mouse
 * and the record it exchanges with its owner. Input goes in through the simulated terminal or the
 * fixture's helpers, and the results are read from the line's text and positions or from the
 * screen. AddLine has to come first in each test, since it creates the line and the button that
 * takes the focus from it.
 */
#include "framework/input_line.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "control_screen.h"
#include "framework/button.h"

namespace {

using control_test::Attrs;
using control_test::ControlScreen;
using control_test::DialogAttr;

// A record as the line stores its data: a length byte and room for `N` characters.
template <std::size_t N>
std::array<std::uint8_t, N + 1> Record(std::string_view text) {
  // Starts out all zero, so comparing a whole record also checks the bytes after the text. The
  // text must not be longer than N, as nothing here cuts it.
  std::array<std::uint8_t, N + 1> record{};
  record[0] = static_cast<std::uint8_t>(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) record[i + 1] = static_cast<std::uint8_t>(text[i]);
  return record;
}

class InputLineScreen : public ControlScreen {
 protected:
  // A button (to take the focus away) and then the line, 12 columns wide.
  TInputLine* AddLine(int maxLen) {
    button = Add(std::make_unique<TButton>(TRect(26, 8, 36, 10), "O~K~", cmOK, bfNormal));
    // Of the 12 columns the outer two are kept for the scroll arrows, which leaves 10 for text.
    line = Add(std::make_unique<TInputLine>(TRect(2, 2, 14, 3), maxLen));
    Pump();
    return line;
  }
  TButton* button = nullptr;
  TInputLine* line = nullptr;
};

TEST_F(InputLineScreen, TypedTextShowsFromColumnOneAndIsStoredAsALengthPrefixedString) {
  AddLine(10);
  Type("Smith");
  EXPECT_EQ(Text(*line, 0), " Smith      ");
  EXPECT_EQ(Attributes(*line, 0), Attrs(DialogAttr(19), 12));
  // Text begins in column 1, so after five characters the cursor stands in column 6.
  EXPECT_EQ(terminal.CursorX(), line->MakeGlobal({6, 0}).x);
  EXPECT_EQ(terminal.CursorShape(), platform::TCursorShape::Normal);

  ASSERT_EQ(line->DataSize(), 11u);
  std::array<std::uint8_t, 11> record;
  // Fills the record with a value GetData would not write here, so any byte it left out would make
  // the comparison fail.
  record.fill(0xEE);
  line->GetData(record.data());
  EXPECT_EQ(record, Record<10>("Smith"));

  // A stored string longer than the line holds is cut.
  auto longer = Record<20>("abcdefghijklmnop");
  line->SetData(longer.data());
  EXPECT_EQ(line->Text(), "abcdefghij");
}

TEST_F(InputLineScreen, GettingTheFocusSelectsEverythingSoTypingReplacesIt) {
  AddLine(10);
  auto smith = Record<10>("Smith");
  line->SetData(smith.data());
  // The line already has the focus, so it must lose it first: the selection is made on gaining it.
  button->Focus();
  line->Focus();
  Pump();
  EXPECT_EQ(line->SelStart(), 0);
  EXPECT_EQ(line->SelEnd(), 5);
  EXPECT_EQ(Attributes(*line, 0, 0, 7), char(DialogAttr(19)) + Attrs(DialogAttr(20), 5) + char(DialogAttr(19)));
  Type("J");
  EXPECT_EQ(line->Text(), "J");

  // End first keeps the text and appends.
  button->Focus();
  line->Focus();
  // Home and End drop the selection, so the "r" is added to "J" instead of replacing it.
  Key(kbHome);
  Key(kbEnd);
  Type("r");
  EXPECT_EQ(line->Text(), "Jr");
}

TEST_F(InputLineScreen, APasteFromTheTerminalGoesInAsTypedText) {
  AddLine(12);
  Type("Kc");
  Key(kbLeft);
  // At the cursor, its line breaks already blanks; what does not fit is cut, as typing would.
  terminal.InjectBytes("\x1b[200~ab d\x1b[201~");
  Pump();
  EXPECT_EQ(line->Text(), "Kab dc");
  EXPECT_EQ(line->CurPos(), 5);
  // Six of the 12 characters are taken, so only "012345" fits, and it goes in at position 5,
  // before the "c".
  terminal.InjectBytes("\x1b[200~0123456789\x1b[201~");
  Pump();
  EXPECT_EQ(line->Text(), "Kab d012345c");
  // In place of the selection, as when the line gets the focus.
  button->Focus();
  line->Focus();
  terminal.InjectBytes("\x1b[200~new\x1b[201~");
  Pump();
  EXPECT_EQ(line->Text(), "new");
}

struct TEditCase {
  const char* name;
  std::vector<std::uint16_t> keys;  // a key code, or a character when below 0x100
  std::string text;
  int curPos;
};

class InputLineEditing : public InputLineScreen, public testing::WithParamInterface<TEditCase> {};

// Shift-Left has no key code of its own; the cases write it as this.
constexpr std::uint16_t kShiftLeft = kbLeft + 1;

TEST_P(InputLineEditing, KeysEditTheText) {
  AddLine(8);
  for (std::uint16_t key : GetParam().keys) {
    if (key < 0x100)
      Type(std::string(1, static_cast<char>(key)));
    else if (key == kShiftLeft)
      Key(kbLeft, kbLeftShift);
    else
      Key(key);
  }
  EXPECT_EQ(line->Text(), GetParam().text);
  EXPECT_EQ(line->CurPos(), GetParam().curPos);
}

// The number in each case is the final cursor position. In "one two" Ctrl-Left goes from 7 to 4
// and then 0, while Ctrl-Right from 0 passes the blank to 4. Shift-Left twice selects "bc", so "Z"
// gives "aZ" with the cursor at 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, InputLineEditing,
    testing::Values(
        TEditCase{"LeftAndBackspace", {'a', 'b', 'c', kbLeft, kbLeft, kbBack}, "bc", 0},
        TEditCase{"HomeAndDel", {'a', 'b', 'c', kbHome, kbDel}, "bc", 0},
        TEditCase{"InsertInTheMiddle", {'a', 'c', kbLeft, 'b'}, "abc", 2},
        TEditCase{"OverwriteAfterIns", {'a', 'b', 'c', kbHome, kbIns, 'X', 'Y'}, "XYc", 2},
        TEditCase{
            "CtrlLeftGoesToWordStarts", {'o', 'n', 'e', ' ', 't', 'w', 'o', kbCtrlLeft, kbCtrlLeft}, "one two", 0},
        TEditCase{"CtrlRightGoesPastTheWord", {'o', 'n', 'e', ' ', 't', 'w', 'o', kbHome, kbCtrlRight}, "one two", 4},
        TEditCase{"ShiftLeftSelectsAndTypingReplaces", {'a', 'b', 'c', kShiftLeft, kShiftLeft, 'Z'}, "aZ", 2},
        TEditCase{"BackspaceDeletesTheSelection", {'a', 'b', 'c', kShiftLeft, kShiftLeft, kbBack}, "a", 1},
        TEditCase{"AFullLineTakesNoMore", {'1', '2', '3', '4', '5', '6', '7', '8', '9'}, "12345678", 8},
        TEditCase{"CtrlYClears", {'a', 'b', kbCtrlY}, "", 0},
        TEditCase{"WordStarCtrlSIsLeft", {'a', 'b', kbCtrlS, 'X'}, "aXb", 2}),
    [](const testing::TestParamInfo<TEditCase>& param) { return std::string(param.param.name); });

TEST_F(InputLineScreen, OverwriteModeShowsABlockCursor) {
  AddLine(8);
  Key(kbIns);
  EXPECT_TRUE(line->GetState(sfCursorIns));
  EXPECT_EQ(terminal.CursorShape(), platform::TCursorShape::Block);
  Key(kbIns);
  EXPECT_EQ(terminal.CursorShape(), platform::TCursorShape::Normal);
}

TEST_F(InputLineScreen, ScrollsToKeepTheCursorInSightWithArrowsAtTheEdges) {
  AddLine(30);
  Type("abcdefghijklmno");  // 15 characters in 10 columns of text
  // The cursor after 15 characters needs the last 10 in view, hence 15 - 10 = 5. The left arrow
  // shows that text is hidden there; the right edge stays blank because nothing follows.
  EXPECT_EQ(line->FirstPos(), 5);
  EXPECT_EQ(Text(*line, 0),
            "\x11"
            "fghijklmno ");
  EXPECT_EQ(Attributes(*line, 0, 0, 1), std::string(1, char(DialogAttr(21))));
  Key(kbHome);
  EXPECT_EQ(line->FirstPos(), 0);
  EXPECT_EQ(Text(*line, 0), " abcdefghij\x10");
  // A click on the right arrow scrolls one step.
  Click(*line, 11, 0);
  EXPECT_EQ(line->FirstPos(), 1);
  EXPECT_EQ(Text(*line, 0),
            "\x11"
            "bcdefghijk\x10");
}

TEST_F(InputLineScreen, MousePlacesTheCursorDragSelectsAndDoubleClickSelectsAll) {
  AddLine(20);
  Type("one two");
  Click(*line, 3, 0);
  // Column 3 is position 2, as the text starts in column 1 and is not scrolled.
  EXPECT_EQ(line->CurPos(), 2);
  EXPECT_EQ(line->SelStart(), line->SelEnd());

  const TPoint from = line->MakeGlobal({2, 0});
  // Moves the clock on so that this press is not taken with the click before it as a double click.
  terminal.ManualClock().Advance(1000);
  terminal.InjectMouse(platform::TInputKind::MouseDown, from.x, from.y, mbLeftButton);
  // The drag runs from column 2 to column 6, positions 1 to 5, which selects "ne t". Typing "X"
  // over it leaves "oXwo".
  terminal.InjectMouse(platform::TInputKind::MouseMove, from.x + 4, from.y, mbLeftButton);
  terminal.InjectMouse(platform::TInputKind::MouseUp, from.x + 4, from.y, 0);
  Pump();
  EXPECT_EQ(line->SelStart(), 1);
  EXPECT_EQ(line->SelEnd(), 5);
  Type("X");
  EXPECT_EQ(line->Text(), "oXwo");

  DoubleClick(*line, 2, 0);
  EXPECT_EQ(line->SelStart(), 0);
  EXPECT_EQ(line->SelEnd(), 4);
}

}  // namespace
