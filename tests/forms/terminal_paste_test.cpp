// A paste from the terminal (a bracketed paste) in a form: it goes into the focused field as
// Shift-Ins pastes, and its line breaks and letters never act as keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "form_screen.h"
#include "forms/clipboard.h"
#include "forms/number_field.h"

namespace {

using form_test::FormScreen;
using form_test::WithCursor;

class TerminalPaste : public FormScreen {
 protected:
  void SetUp() override {
    name = "Smith";
    auto built = std::make_unique<TFormWindow>(0, 0, 60, 15, "Form", 0);
    nameField = built->AddTextField(2, 2, &name, 20, 20, "");
    numberField = built->AddNumberField(2, 4, &number, 6, 1, "");
    built->AddButton(2, 6, " ~O~kay ", cmOK);
    form = ShowForm(std::move(built));
  }
  void Paste(const std::string& text) {
    terminal.InjectBytes("\x1b[200~" + text + "\x1b[201~");
    Pump();
  }
  bool Reached(std::uint16_t command) const {
    return std::find(app.commands.begin(), app.commands.end(), command) != app.commands.end();
  }

  TPString<60> name;
  double number = 7;
  TTextField* nameField = nullptr;
  TNumberField* numberField = nullptr;
  TFormWindow* form = nullptr;
};

TEST_F(TerminalPaste, GoesIntoTheFocusedFieldAsOnePasteAndPressesNothing) {
  Clipboard = "old";
  Press({kbEnd});
  // Enter would move the focus on, and a letter after it could be a button's hot key.
  Paste("Jr.\r\nOkay\r\n");
  EXPECT_EQ(WithCursor(*nameField), "Smith|Jr. Okay");
  EXPECT_EQ(nameField->SelStart(), 5);
  EXPECT_EQ(nameField->SelEnd(), 13);
  EXPECT_EQ(form->Current(), nameField);
  EXPECT_EQ(Clipboard, "Jr. Okay") << "the paste is the clipboard now";
  EXPECT_FALSE(Reached(cmOK));
  EXPECT_EQ(TProgram::deskTop->Current(), form);
}

TEST_F(TerminalPaste, ANumberFieldTakesThePastedNumberAndLeavesOtherTextAlone) {
  Press({kbTab});
  ASSERT_EQ(form->Current(), numberField);
  Paste(" 12.5\n");
  double stored = 0;
  numberField->GetData(&stored);
  EXPECT_EQ(stored, 12.5);
  Paste("twelve");
  numberField->GetData(&stored);
  EXPECT_EQ(stored, 12.5);
  EXPECT_EQ(Clipboard, "twelve");
}

}  // namespace
