#include "framework/button.h"

#include <gtest/gtest.h>

#include "control_screen.h"
#include "framework/input_line.h"

namespace {

using control_test::Attrs;
using control_test::ControlScreen;
using control_test::DialogAttr;

constexpr std::uint16_t cmTestA = 1000;
constexpr std::uint16_t cmTestB = 1001;

class ButtonScreen : public ControlScreen {
 protected:
  // Two buttons 10 wide: "~O~kay" (default) at (2, 2), "~C~ancel" at (14, 2).
  void AddButtons(std::uint8_t okayFlags = bfDefault) {
    okay = Add(std::make_unique<TButton>(TRect(2, 2, 12, 4), "~O~kay", cmOK, okayFlags));
    cancel = Add(std::make_unique<TButton>(TRect(14, 2, 24, 4), "~C~ancel", cmCancel, bfNormal));
    Pump();
  }
  TButton* okay = nullptr;
  TButton* cancel = nullptr;
};

TEST_F(ButtonScreen, DrawsItsFaceWithTheShadowBesideAndBelow) {
  AddButtons();
  // The face is columns 1 to 8 with the caption centred; ▄ beside the first row, ▀ below.
  EXPECT_EQ(Text(*okay, 0), "   Okay  \xDC");
  EXPECT_EQ(Text(*okay, 1), "  \xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF");
  const std::uint8_t shadow = DialogAttr(15);
  // Cancel, inserted last, is focused: the selected colours; Okay is then not the default one.
  EXPECT_EQ(Attributes(*cancel, 0), std::string(1, char(shadow)) + Attrs(DialogAttr(12), 1) +
                                        std::string(1, char(DialogAttr(14))) + Attrs(DialogAttr(12), 6) +
                                        std::string(1, char(shadow)));
  EXPECT_EQ(Attributes(*okay, 0), std::string(1, char(shadow)) + Attrs(DialogAttr(10), 2) +
                                      std::string(1, char(DialogAttr(14))) + Attrs(DialogAttr(10), 5) +
                                      std::string(1, char(shadow)));
  EXPECT_EQ(Attributes(*okay, 1), Attrs(shadow, 10));
}

TEST_F(ButtonScreen, DefaultButtonLooksDefaultUntilAnotherButtonHasTheFocus) {
  // With the focus on an input line the default button keeps its role.
  AddButtons();
  auto* line = Add(std::make_unique<TInputLine>(TRect(2, 6, 20, 7), 10));
  line->Focus();
  Pump();
  EXPECT_TRUE(okay->AmDefault());
  EXPECT_EQ(Attributes(*okay, 0, 1, 1), std::string(1, char(DialogAttr(11))));

  cancel->Focus();
  Pump();
  EXPECT_FALSE(okay->AmDefault());
  EXPECT_TRUE(cancel->AmDefault());
  EXPECT_EQ(Attributes(*okay, 0, 1, 1), std::string(1, char(DialogAttr(10))));

  // Enter in the dialog broadcasts cmDefault: the focused button presses, not Okay.
  line->Focus();
  Pump();
  EXPECT_TRUE(okay->AmDefault());
  Key(kbEnter);
  EXPECT_EQ(app.commands, (std::vector<std::uint16_t>{cmOK}));
}

TEST_F(ButtonScreen, PressesByHotKeySpaceEnterAndClick) {
  AddButtons();
  Key(kbAltO);         // Alt with the hot letter, from anywhere
  Type("c");           // the letter alone: the focused button passes it on
  Key(kbSpace);        // space on the focused button (Cancel)
  Key(kbEnter);        // Enter on the focused button
  Click(*okay, 4, 0);  // a click on the face
  EXPECT_EQ(app.commands, (std::vector<std::uint16_t>{cmOK, cmCancel, cmCancel, cmCancel, cmOK}));
}

TEST_F(ButtonScreen, ALetterTypedIntoAnInputLineDoesNotPress) {
  AddButtons();
  auto* line = Add(std::make_unique<TInputLine>(TRect(2, 6, 20, 7), 10));
  Pump();
  Type("oc");
  EXPECT_EQ(line->Text(), "oc");
  EXPECT_TRUE(app.commands.empty());
  Key(kbAltC);
  EXPECT_EQ(app.commands, (std::vector<std::uint16_t>{cmCancel}));
}

TEST_F(ButtonScreen, ClickPressesOnlyWhenReleasedOnTheFace) {
  AddButtons();
  // A click on the shadow column does nothing.
  Click(*okay, 9, 0);
  EXPECT_TRUE(app.commands.empty());
  // Pressed on the face, dragged off and released elsewhere: no press; the button comes back up.
  const TPoint on = okay->MakeGlobal({4, 0});
  terminal.InjectMouse(platform::TInputKind::MouseDown, on.x, on.y, mbLeftButton);
  terminal.InjectMouse(platform::TInputKind::MouseMove, on.x, on.y + 5, mbLeftButton);
  terminal.InjectMouse(platform::TInputKind::MouseUp, on.x, on.y + 5, 0);
  Pump();
  EXPECT_TRUE(app.commands.empty());
  EXPECT_EQ(Text(*okay, 0), "   Okay  \xDC");
}

TEST_F(ButtonScreen, HeldDownItShiftsRightAndLosesItsShadow) {
  AddButtons();
  okay->DrawState(true);
  EXPECT_EQ(Text(*okay, 0), "    Okay  ");
  EXPECT_EQ(Text(*okay, 1), std::string(10, ' '));
  EXPECT_EQ(Attributes(*okay, 0, 0, 2), Attrs(DialogAttr(15), 2));
}

TEST_F(ButtonScreen, IsDisabledWhileItsCommandIsDisabled) {
  TView::DisableCommand(cmTestA);
  auto* test = Add(std::make_unique<TButton>(TRect(2, 2, 12, 4), "~T~est", cmTestA, bfNormal));
  Pump();
  EXPECT_TRUE(test->GetState(sfDisabled));
  EXPECT_EQ(Attributes(*test, 0, 1, 8), Attrs(DialogAttr(13), 8));
  Key(kbAltT);
  Click(*test, 4, 0);
  EXPECT_TRUE(app.commands.empty());

  TView::EnableCommand(cmTestA);
  Pump();  // the idle step tells the views that the command set changed
  EXPECT_FALSE(test->GetState(sfDisabled));
  Key(kbAltT);
  EXPECT_EQ(app.commands, (std::vector<std::uint16_t>{cmTestA}));
}

// Hears the broadcasts of its dialog.
class TListener : public TView {
 public:
  TListener() : TView(TRect(0, 0, 0, 0)) { eventMask |= evBroadcast; }
  void HandleEvent(TEvent& event) override {
    if (event.what == evBroadcast && event.message.command == cmTestB) {
      heardFrom = event.message.infoPtr;
      ClearEvent(event);
    }
  }
  void* heardFrom = nullptr;
};

TEST_F(ButtonScreen, BroadcastButtonTellsItsDialogWithItselfAsInformation) {
  auto* listener = Add(std::make_unique<TListener>());
  auto* button = Add(std::make_unique<TButton>(TRect(2, 2, 12, 4), "~B~roadcast", cmTestB, bfBroadcast));
  Pump();
  Key(kbAltB);
  EXPECT_EQ(listener->heardFrom, button);
  EXPECT_TRUE(app.commands.empty());
}

TEST_F(ButtonScreen, GrabFocusButtonTakesTheFocusWhenClicked) {
  AddButtons(bfGrabFocus);
  ASSERT_EQ(dialog->Current(), cancel);
  Click(*okay, 4, 0);
  EXPECT_EQ(dialog->Current(), okay);
  // A plain button leaves the focus where it was.
  Click(*cancel, 4, 0);
  EXPECT_EQ(dialog->Current(), okay);
  EXPECT_EQ(app.commands, (std::vector<std::uint16_t>{cmOK, cmCancel}));
}

}  // namespace
