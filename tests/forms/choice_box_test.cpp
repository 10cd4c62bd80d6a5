#include "forms/choice_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form_screen.h"
#include "framework/button.h"
#include "framework/static_text.h"

namespace {

using form_test::Attrs;
using form_test::FormScreen;

// A command outside the standard yes, no and cancel, to show that the box can return a program's
// own commands.
constexpr std::uint16_t cmSaveGame = 20101;

struct TChoice {
  std::string_view text;
  std::uint16_t command;
};

class ChoiceBoxScreen : public FormScreen {
 protected:
  // Runs a ChoiceBox; when it waits for input, `look` sees the box, then `keys` are typed.
  std::uint16_t Ask(std::string_view message, const std::vector<TChoice>& choices, const form_test::Keys& keys,
                    const std::function<void(TChoiceForm&)>& look = nullptr) {
    app.steps.push_back([this, keys, look] {
      box = dynamic_cast<TChoiceForm*>(TProgram::deskTop->Current());
      // On failure this leaves the step before any key is typed, so a missing box is not
      // inspected.
      ASSERT_NE(box, nullptr);
      if (look) look(*box);
      Inject(keys);
    });
    // Unused slots keep command 0 and an empty text, which give no button. There is room for three
    // choices at most.
    TChoice c[3] = {};
    for (std::size_t i = 0; i < choices.size(); ++i) c[i] = choices[i];
    return ChoiceBox("WARNING", message, c[0].command, c[1].command, c[2].command, c[0].text, c[1].text, c[2].text);
  }

  // The box's buttons in the order they were added.
  static std::vector<TButton*> Buttons(const TChoiceForm& form) {
    // Views that are not buttons, such as the frame and the message, fail the cast and are
    // skipped.
    std::vector<TButton*> buttons;
    for (int i = 0; i < form.Count(); ++i)
      if (auto* button = dynamic_cast<TButton*>(form.At(i))) buttons.push_back(button);
    return buttons;
  }

  // Set by the step of the current Ask and used there while the box is open.
  TChoiceForm* box = nullptr;
};

TEST_F(ChoiceBoxScreen, ButtonsStandRightToLeftOnRowFiveAndEnterPressesTheFocusedFirst) {
  struct TCase {
    std::vector<TChoice> choices;
    std::vector<int> columns;
  };
  const TChoice save{" ~S~ave ", cmYes}, proceed{"~P~roceed", cmNo}, cancel{"~C~ancel", cmCancel};
  const TCase cases[] = {
      {{save}, {19}},
      {{save, proceed}, {27, 11}},
      {{save, proceed, cancel}, {34, 19, 4}},
      // A caption too long for those columns: side by side, two blanks apart, centred.
      {{cancel, {"~R~eplace", cmNo}, {"~N~ew Variation", cmYes}}, {36, 23, 4}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.columns.size());
    const std::uint16_t result = Ask("Changes made since last Save...", c.choices, {kbEnter}, [&](TChoiceForm& form) {
      EXPECT_EQ(form.GetBounds(), TRect(15, 7, 65, 15));  // 50 x 8, centred on the 80 x 23 desktop
      EXPECT_EQ(form.flags, wfClose);
      const std::vector<TButton*> buttons = Buttons(form);
      ASSERT_EQ(buttons.size(), c.choices.size());
      for (std::size_t i = 0; i < buttons.size(); ++i) {
        const int width = CStrLen(c.choices[i].text) + 4;
        EXPECT_EQ(buttons[i]->GetBounds(), TRect(c.columns[i], 5, c.columns[i] + width, 7)) << i;
        EXPECT_EQ(buttons[i]->Title(), c.choices[i].text);
        EXPECT_EQ(buttons[i]->Flags(), i == 1 ? bfDefault : bfNormal) << i;  // the second is the default
      }
      EXPECT_EQ(form.Current(), buttons[0]);
    });
    EXPECT_EQ(result, c.choices[0].command);
  }
}

TEST_F(ChoiceBoxScreen, AnswersByKeysClicksAndItsCommandsAndEscOrCloseCancels) {
  struct TCase {
    const char* what;
    form_test::Keys keys;
    std::uint16_t result;
  };
  // The choices are added right to left, so Tab goes from the first to the one on its left, and
  // Shift-Tab wraps round to the last added, which is the left-most.
  const TCase cases[] = {
      {"Esc", {kbEsc}, cmCancel},
      {"Tab to the default button", {kbTab, kbEnter}, cmNo},
      {"Shift-Tab to the left-most", {kbShiftTab, kbEnter}, cmSaveGame},
      {"hot letter", {kbAltP}, cmNo},
      {"hot letter of the left-most", {kbAltA}, cmSaveGame},
  };
  const std::vector<TChoice> choices = {{" ~O~kay ", cmYes}, {"~P~roceed", cmNo}, {"S~a~ve", cmSaveGame}};
  for (const TCase& c : cases) EXPECT_EQ(Ask("Proceed?", choices, c.keys), c.result) << c.what;

  // The close icon, and a choice's command arriving as a broadcast.
  app.steps.push_back([this] { terminal.InjectClick(15 + 3, 1 + 7); });
  // The box starts at column 15, row 7 of a desktop that lies one row down the screen, so the
  // click lands on column 18, row 8, the middle of the close icon.
  EXPECT_EQ(ChoiceBox("ERROR", "File X not found...", cmOK, cmCancel, 0, " ~O~kay ", "~C~ancel"), cmCancel);
  app.steps.push_back([this] { app.PutEvent(TEvent::Broadcast(cmSaveGame)); });
  // No button is pressed here: the broadcast of a command that belongs to one of the choices ends
  // the box with that command.
  EXPECT_EQ(ChoiceBox("ERROR", "Saved elsewhere", cmOK, cmSaveGame, 0, " ~O~kay ", "~S~ave"), cmSaveGame);
}

TEST_F(ChoiceBoxScreen, MessageFillsFortyFiveByThreeAndACarriageReturnBreaksTheLine) {
  struct TCase {
    const char* message;
    std::vector<std::string> rows;
  };
  const TCase cases[] = {
      {"Game 1 : UNTITLED.VM5\rChanges made since last Save...",
       {"Game 1 : UNTITLED.VM5", "Changes made since last Save...", ""}},
      {"Could not open help file (Error = 2) :\rVMHELP.HLP",
       {"Could not open help file (Error = 2) :", "VMHELP.HLP", ""}},
      {"A message long enough that it has to wrap at a word inside the forty-five columns",
       {"A message long enough that it has to wrap at", "a word inside the forty-five columns", ""}},
  };
  for (const TCase& c : cases) {
    Ask(c.message, {{" ~O~kay ", cmOK}}, {kbEnter}, [&](TChoiceForm& form) {
      auto* text = dynamic_cast<TStaticText*>(form.At(1));  // after the frame
      ASSERT_NE(text, nullptr);
      EXPECT_EQ(text->GetBounds(), TRect(3, 2, 48, 5));
      for (int row = 0; row < 3; ++row) {
        std::string expected = c.rows[static_cast<std::size_t>(row)];
        expected.resize(45, ' ');
        EXPECT_EQ(Text(form, 2 + row).substr(3, 45), expected) << c.message << " row " << row;
      }
    });
  }
}

TEST_F(ChoiceBoxScreen, ALongFileNameMakesTheBoxGrowSoNoLineIsLost) {
  // The name has 36 + 30 + 4 = 70 characters, too many for the usual 45 columns.
  const std::string name = "/home/player/chess/club/2026/autumn/" + std::string(30, 'x') + ".VM5";
  const std::string message = "Game 1 : " + name + "\rChanges made since last Save...";
  std::string shown;
  Ask(message, {{" ~S~ave ", cmYes}, {"~C~lose ", cmNo}, {"C~a~ncel", cmCancel}}, {kbEnter}, [&](TChoiceForm& form) {
    // Rows are joined with a line break, so the search below finds the name only if it stands
    // unbroken on one row.
    for (int row = 0; row < form.size.y; ++row) shown += Text(form, row) + "\n";
    EXPECT_LE(form.size.x, TProgram::deskTop->size.x);
  });
  EXPECT_NE(shown.find(name), std::string::npos) << shown;
  EXPECT_NE(shown.find("Changes made since last Save..."), std::string::npos) << shown;
  EXPECT_NE(shown.find("Save"), std::string::npos) << shown;
}

TEST_F(ChoiceBoxScreen, ShowsInTheChoiceBoxEntriesOfTheApplicationPalette) {
  // The test palette gives entries above 63 their own number as the attribute.
  Ask("Okay?", {{" ~O~kay ", cmOK}, {"~C~ancel", cmCancel}}, {kbEnter}, [&](TChoiceForm& form) {
    EXPECT_EQ(Attributes(form, 0).substr(5, 40), Attrs(83, 40));                              // active frame
    EXPECT_EQ(Attributes(form, 0).substr(2, 3), Attrs(83, 1) + Attrs(84, 1) + Attrs(83, 1));  // close icon
    EXPECT_EQ(Attributes(form, 2).substr(3, 45), Attrs(85, 45));                              // message
    // Between shadow cells: the focused first button " Okay " (selected, hot letter O), and the
    // second "Cancel" (normal, hot letter C), which gave the default role to the focused one.
    EXPECT_EQ(Attributes(form, 5).substr(27, 10),
              Attrs(90, 1) + Attrs(88, 2) + Attrs(89, 1) + Attrs(88, 5) + Attrs(90, 1));
    EXPECT_EQ(Attributes(form, 5).substr(11, 10),
              Attrs(90, 1) + Attrs(86, 1) + Attrs(89, 1) + Attrs(86, 6) + Attrs(90, 1));
    EXPECT_EQ(Attributes(form, 6).substr(11, 10), Attrs(90, 10));  // the shadow below
  });
}

}  // namespace

namespace {

class GuardedQuestion : public form_test::FormScreen {
 protected:
  // Cancel (button 1, the right-most) and Okay; `keys` are typed once the box waits for input.
  std::uint16_t Ask(std::size_t focused, const form_test::Keys& keys,
                    const std::function<void(TChoiceForm&)>& look = nullptr) {
    app.steps.push_back([this, keys, look] {
      auto* box = dynamic_cast<TChoiceForm*>(TProgram::deskTop->Current());
      ASSERT_NE(box, nullptr);
      EXPECT_TRUE(box->Guarded());
      if (look) look(*box);
      Inject(keys);
    });
    const ::TChoice buttons[] = {{cmCancel, "~C~ancel"}, {cmOK, " ~O~kay "}};
    return GuardedChoiceBox("Result", "Record the result?", buttons, focused);
  }
};

TEST_F(GuardedQuestion, AnswersOnlyToAltLettersFocusKeysAndEscNotToPlainLetters) {
  struct TCase {
    const char* what;
    std::size_t focused;
    form_test::Keys keys;
    std::uint16_t result;
  };
  const TCase cases[] = {
      {"Enter on Cancel, where the focus starts", 0, {kbEnter}, cmCancel},
      {"Enter on Okay, where the focus starts", 1, {kbEnter}, cmOK},
      {"Space on the focused button", 1, {" "}, cmOK},
      {"Tab to Okay and Enter", 0, {kbTab, kbEnter}, cmOK},
      {"Shift-Tab to Cancel and Space", 1, {kbShiftTab, " "}, cmCancel},
      {"Alt and Okay's letter", 0, {kbAltO}, cmOK},
      {"a plain O and C press nothing", 1, {"oOcC", kbEsc}, cmCancel},
  };
  for (const TCase& c : cases) EXPECT_EQ(Ask(c.focused, c.keys), c.result) << c.what;
}

TEST_F(GuardedQuestion, DropsWhatWasTypedOrClickedBeforeItOpened) {
  // Enter and Alt-O typed ahead, and a click where Okay will be: none of them answers.
  Inject({kbEnter, kbAltO});
  terminal.InjectClick(15 + 12, 1 + 5);
  EXPECT_EQ(Ask(1, {kbEsc}), cmCancel);
  EXPECT_TRUE(app.steps.empty());
}

TEST_F(GuardedQuestion, TheFocusedButtonHasAColourOfItsOwn) {
  // The test palette gives entries above 63 their own number as the attribute: the focused
  // button shows entry 92, the other the normal button's 86 (hot letters 89 on both).
  Ask(1, {kbEnter}, [&](TChoiceForm& form) {
    EXPECT_EQ(Attributes(form, 5).substr(12, 8), Attrs(92, 2) + Attrs(89, 1) + Attrs(92, 5));  // " Okay "
    EXPECT_EQ(Attributes(form, 5).substr(28, 8), Attrs(86, 1) + Attrs(89, 1) + Attrs(86, 6));  // "Cancel"
  });
}

}  // namespace
