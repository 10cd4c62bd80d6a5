/*
 * Reads a label's text and colours and the dialog's current view after each key, click or focus
 * change, to check that the label lights up with the control it is linked to and passes the focus
 * on to it.
 */
#include "framework/label.h"

#include <gtest/gtest.h>

#include "control_screen.h"
#include "framework/button.h"
#include "framework/input_line.h"

namespace {

using control_test::Attrs;
using control_test::ControlScreen;
using control_test::DialogAttr;

class LabelScreen : public ControlScreen {
 protected:
  // "~N~ame" labels an input line; a button holds the focus at first.
  LabelScreen() {
    line = Add(std::make_unique<TInputLine>(TRect(10, 2, 30, 3), 20));
    label = Add(std::make_unique<TLabel>(TRect(2, 2, 9, 3), "~N~ame", line));
    // Added last, the button is the current view when a test starts, so the label starts unlit.
    button = Add(std::make_unique<TButton>(TRect(2, 6, 12, 8), "O~K~", cmOK, bfNormal));
    Pump();
  }
  TInputLine* line = nullptr;
  TLabel* label = nullptr;
  TButton* button = nullptr;
};

TEST_F(LabelScreen, DrawsItsCaptionFromColumnOneAndLightsWhileItsControlIsFocused) {
  ASSERT_EQ(dialog->Current(), button);
  EXPECT_EQ(Text(*label, 0), " Name  ");
  // The three cells are the blank in column 0, the hot N and the letter after it; the N keeps
  // attribute 9 in both states.
  EXPECT_EQ(Attributes(*label, 0, 0, 3),
            std::string(1, char(DialogAttr(7))) + char(DialogAttr(9)) + char(DialogAttr(7)));
  EXPECT_FALSE(label->Highlighted());

  line->Focus();
  Pump();
  EXPECT_TRUE(label->Highlighted());
  EXPECT_EQ(Attributes(*label, 0, 0, 3),
            std::string(1, char(DialogAttr(8))) + char(DialogAttr(9)) + char(DialogAttr(8)));

  button->Focus();
  Pump();
  EXPECT_FALSE(label->Highlighted());
}

TEST_F(LabelScreen, HotLetterAndClickFocusTheLinkedControl) {
  Key(kbAltN);
  EXPECT_EQ(dialog->Current(), line);

  button->Focus();
  Type("n");  // the button passes the letter on, so the label takes it
  EXPECT_EQ(dialog->Current(), line);
  Type("n");  // now the input line takes it as typing
  EXPECT_EQ(line->Text(), "n");

  button->Focus();
  Click(*label, 3, 0);
  EXPECT_EQ(dialog->Current(), line);
  // Neither the letters nor the click set off the button's cmOK.
  EXPECT_TRUE(app.commands.empty());
}

}  // namespace
