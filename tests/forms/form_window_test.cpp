// The form window: its bounds and the places of the controls it adds, the key sets, its palette,
// the keys that move the focus and end a modal run, the focus check and the form check.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "form_screen.h"
#include "framework/button.h"
#include "framework/cluster.h"
#include "framework/label.h"
#include "framework/static_text.h"

namespace {

using form_test::FormScreen;
using form_test::K;
using form_test::Keys;
using form_test::TInputExhausted;

// The second kbF1 takes no place, so F1 to F5 fill the five places and kbF6 finds none left.
TEST(KeySet, HoldsFiveDistinctKeysAndCloseUpOnRemoval) {
  TKeySet keys;
  for (const std::uint16_t key : {kbF1, kbF2, kbF1, kbF3, kbF4, kbF5, kbF6}) keys.Add(key);
  EXPECT_EQ(keys.Count(), 5);
  EXPECT_TRUE(keys.Contains(kbF5));
  EXPECT_FALSE(keys.Contains(kbF6)) << "a sixth key is ignored";
  keys.Remove(kbF2);
  // kbF9 was never added, so removing it changes nothing: the count drops from 5 to 4 because of
  // kbF2 alone.
  keys.Remove(kbF9);
  EXPECT_EQ(keys.Count(), 4);
  EXPECT_FALSE(keys.Contains(kbF2));
  // The place freed by kbF2 can be used again, so the key refused earlier now goes in.
  keys.Add(kbF6);
  for (const std::uint16_t key : {kbF1, kbF3, kbF4, kbF5, kbF6}) EXPECT_TRUE(keys.Contains(key)) << key;
}

class FormWindow : public FormScreen {};

TEST_F(FormWindow, CentredOnTheDesktopOrPlacedWhereTold) {
  struct TCase {
    int x1, y1, x2, y2;
    TRect bounds;
  };
  // With -1 as the far edge, the near value is a size to centre on the 80 x 23 desktop: width 40
  // starts at (80 - 40) / 2 = 20 and height 10 at row 6. Each axis is decided separately, so 51,
  // 3, -1, 18 centres the columns and keeps rows 3 to 18. Of a width only the low byte counts:
  // 0x132 becomes 0x32, which is 50, giving columns 15 to 65.
  for (const TCase& c : {TCase{40, 10, -1, -1, {20, 6, 60, 16}}, TCase{80, 23, -1, -1, {0, 0, 80, 23}},
                         TCase{51, 3, -1, 18, {14, 3, 65, 18}}, TCase{5, 2, 45, 9, {5, 2, 45, 9}},
                         TCase{0x132, 1, -1, 8, {15, 1, 65, 8}}}) {
    TFormWindow form(c.x1, c.y1, c.x2, c.y2, "Form", 0);
    EXPECT_EQ(form.GetBounds(), c.bounds) << c.x1 << "," << c.y1 << "," << c.x2 << "," << c.y2;
  }
  // The title is cut to 80 characters; the checks after it pin the keys and flags a form starts
  // with.
  TFormWindow form(40, 10, -1, -1, std::string(100, 't'), 3);
  EXPECT_EQ(form.title.size(), 80u);
  EXPECT_EQ(form.number, 3);
  EXPECT_EQ(form.flags, wfMove | wfClose);
  EXPECT_EQ(form.growMode, 0);
  EXPECT_TRUE(form.CancelKeys.Contains(kbEsc));
  EXPECT_EQ(form.DefaultKeys.Count(), 0);
  for (const std::uint16_t key : {kbTab, kbEnter, kbDown}) EXPECT_TRUE(form.NextKeys.Contains(key));
  for (const std::uint16_t key : {kbShiftTab, kbUp}) EXPECT_TRUE(form.PrevKeys.Contains(key));
}

TEST_F(FormWindow, AddOperationsPlaceAndCentreTheirControls) {
  TFormWindow form(40, 12, -1, -1, "Form", 0);
  TPString<100> text;
  TPString<8> date;
  bool flag = false;
  double number = 0;
  std::uint16_t boxes = 0;
  struct TCase {
    const char* what;
    TView* view;
    TRect bounds;
  };
  // A place of -1 centres the control on that axis of the 40 x 12 form. The button is 4 letters
  // plus 4 columns wide, so it starts at (40 - 8) / 2 = 16. An input field is centred by its
  // visible columns without the two edge blanks: (40 - 10) / 2 = 15. At a given x it starts one
  // column further right, so 4 becomes 5. A labelled field starts after its caption and one more
  // column: 3 + 17 + 1 = 21.
  const TCase cases[] = {
      {"button", form.AddButton(-1, 5, "~O~kay", cmOK), {16, 5, 24, 7}},
      {"button at a place", form.AddButton(3, -1, " ~C~ancel ", cmCancel), {3, 5, 15, 7}},
      {"static text", form.AddStaticText(-1, -1, "Hello"), {17, 5, 22, 6}},
      {"label", form.AddLabel(-1, 1, "~N~ame", nullptr), {18, 1, 23, 2}},
      {"text field", form.AddTextField(-1, 2, &text, 10, 50, ""), {15, 2, 27, 3}},
      {"date field", form.AddDateField(-1, 3, &date, ""), {16, 3, 26, 4}},
      {"logical field", form.AddLogicalField(4, -1, &flag, "Y"), {5, 5, 8, 6}},
      {"number field", form.AddNumberField(2, 8, &number, 7, 2, ""), {3, 8, 12, 9}},
      {"labelled text field", form.AddLabeledTextField(3, 3, "Print 10 cpi   : ", &text, 25, 100, ""), {21, 3, 48, 4}},
      {"centred labelled field", form.AddLabeledLogicalField(-1, -1, "On : ", &flag, ""), {22, 5, 25, 6}},
  };
  for (const TCase& c : cases) EXPECT_EQ(c.view->GetBounds(), c.bounds) << c.what;
  // The index 8 is the labelled text field's row in the table, so a row added above it must move
  // the index too. The field shows 25 columns but holds 100 characters.
  EXPECT_EQ(static_cast<TTextField*>(cases[8].view)->MaxLen(), 100);

  form.AddItem("~C~oordinate");
  form.AddItem("~A~lgebraic");
  form.AddItem("~D~escriptive");
  // Captions wait in the form until a cluster takes them, and the longest sets the width without
  // its tildes: "Descriptive" gives 11. The cluster adds 5 columns, so it is 16 wide and starts at
  // (40 - 16) / 2 = 12, with one row for each caption.
  EXPECT_EQ(form.PendingWidth(), 11);
  TView* cluster = form.AddRadioButtons(-1, 9, &boxes);
  EXPECT_EQ(cluster->GetBounds(), TRect(12, 9, 28, 12));
  EXPECT_EQ(form.PendingWidth(), 0);
  EXPECT_TRUE(form.PendingItems().empty());
  EXPECT_EQ(static_cast<TCluster*>(cluster)->Item(1), "~A~lgebraic");
  // The radio buttons used up the captions, so there is nothing to build from: the call returns
  // null and clears LastView as well. A caller that uses LastView after adding a cluster depends
  // on captions having been added first.
  EXPECT_EQ(form.AddTickBoxes(-1, 9, &boxes), nullptr) << "no pending captions";
  EXPECT_EQ(LastView, nullptr);
  form.AddItem("One");
  EXPECT_EQ(form.AddTickBoxes(-1, -1, &boxes)->GetBounds(), TRect(16, 5, 24, 6));
}

// A labelled field is added before its label, so the label is the last view in the form, while
// LastView still names the field. Only the field gets a data link; the label just points at the
// field.
TEST_F(FormWindow, LastViewIsTheControlJustAddedAndLabelsNameTheirFields) {
  TFormWindow form(60, 12, -1, -1, "Form", 0);
  TPString<8> date("01/02/94");
  TPString<10> text;
  TView* field = form.AddLabeledDateField(2, 2, "~D~ATE : ", &date, "");
  EXPECT_EQ(LastView, field);
  EXPECT_NE(dynamic_cast<TDateField*>(field), nullptr);
  auto* label = dynamic_cast<TLabel*>(form.At(form.Count() - 1));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->Link(), field);
  EXPECT_EQ(label->GetBounds(), TRect(2, 2, 10, 3));
  EXPECT_EQ(field->GetBounds(), TRect(10, 2, 20, 3));
  EXPECT_EQ(form.FirstField(), field);
  EXPECT_EQ(form.LastField(), label);
  EXPECT_EQ(form.FieldLinks().Count(), 1);
  EXPECT_EQ(form.FieldLinks().At(0)->View, field);
  EXPECT_EQ(form.FieldLinks().At(0)->Data(), &date);
  EXPECT_EQ(static_cast<TDateField*>(field)->Value(), "010294") << "loaded before it is inserted";
  form.AddLabeledTextField(-1, 4, "Name: ", &text, 10, "");
  // Caption and field are centred as one: (60 - 6 - 12) / 2 = 21 is where the caption starts, and
  // the field follows at 21 + 6 + 1 = 28.
  EXPECT_EQ(static_cast<TTextField*>(LastView)->GetBounds(), TRect(28, 4, 40, 5));
  EXPECT_EQ(static_cast<TTextField*>(LastView)->MaxLen(), 10);
}

TEST_F(FormWindow, FormattedTextShowsAVariableThroughAPicture) {
  TFormWindow form(60, 12, -1, -1, "Form", 0);
  struct TCase {
    const char* text;
    int width;
    const char* picture;
    const char* shown;
  };
  // Without a picture the width pads or cuts the text: "Loading" gets three blanks and the long
  // line keeps six characters. With one, the six digits fill the # places and the slashes make up
  // the eight columns.
  for (const TCase& c : {TCase{"Loading", 10, "", "Loading   "}, TCase{"a long line of text", 6, "", "a long"},
                         TCase{"123195", 8, "##/##/##", "12/31/95"}}) {
    auto* text = form.AddFormattedText(3, 1, c.text, c.width, c.picture);
    EXPECT_EQ(text->GetText(), c.shown);
    EXPECT_EQ(text->size.x, static_cast<int>(std::string_view(c.shown).size()));
  }
}

TEST_F(FormWindow, ColoursResolveThroughItsOwnPalette) {
  auto built = std::make_unique<TFormWindow>(0, 0, 40, 8, "Form", 0);
  TPString<10> text;
  TStaticText* label = built->AddStaticText(2, 1, "Note");
  TTextField* field = built->AddTextField(2, 3, &text, 10, 10, "");
  TFormWindow* form = ShowForm(std::move(built));
  // The form's 57 entries fall into two runs: the first 32 lead to application entries 32 to 63,
  // the other 25 to entries 72 to 96.
  ASSERT_EQ(form->GetPalette().size(), 57u);
  EXPECT_EQ(form->GetPalette()[0], 32);
  EXPECT_EQ(form->GetPalette()[31], 63);
  EXPECT_EQ(form->GetPalette()[32], 72);
  EXPECT_EQ(form->GetPalette()[56], 96);
  EXPECT_EQ(static_cast<std::uint8_t>(Attributes(*label)[0]), app.GetPalette()[37 - 1]) << "dialog colour 6";
  // Entry 39 is index 38, six past the start of the second run, so it leads to 72 + 6 = 78. The
  // test palette holds its own number there, which makes the attribute readable as an entry
  // number.
  EXPECT_EQ(static_cast<std::uint8_t>(Attributes(*field)[1]), 78);
  // Entries are numbered from 1 here, unlike the indexes above. The change concerns this form's
  // palette, and the form is redrawn before the cells are read again.
  form->SetPaletteEntry(39, 100);
  form->SetPaletteEntry(6, 90);
  form->Redraw();
  EXPECT_EQ(static_cast<std::uint8_t>(Attributes(*field)[1]), 100);
  EXPECT_EQ(static_cast<std::uint8_t>(Attributes(*label)[0]), 90);
}

// A form of three text fields and a button, run modally.
class ModalForm : public FormScreen {
 protected:
  void SetUp() override {
    form = std::make_unique<TFormWindow>(40, 12, -1, -1, "Form", 0);
    for (int i = 0; i < 3; ++i) fields.push_back(form->AddTextField(2, 2 + i, &values[i], 10, 10, ""));
    // The flags apply to buttons added afterwards, so this must stay ahead of AddButton; the
    // default-key test needs a default button to press.
    form->SetButtonFlags(bfDefault);
    okay = form->AddButton(-1, 8, " ~O~kay ", cmOK);
  }
  // What has the focus while the run waits for input, after `keys`.
  TView* FocusAfter(const Keys& keys) {
    // The keys are queued before the run starts. Once they are used up the run waits for input,
    // and the step notes the focus and sends Esc so that Run returns.
    TView* focused = nullptr;
    Inject(keys);
    app.steps.push_back([&] {
      focused = form->Current();
      terminal.InjectKey(kbEsc);
    });
    form->Run();
    return focused;
  }

  TPString<10> values[3] = {TPString<10>("one"), TPString<10>("two"), TPString<10>("three")};
  // The fixture keeps ownership, so one form can be run several times in a test. It is declared
  // after `values`, so it is destroyed before the variables its fields point to.
  std::unique_ptr<TFormWindow> form;
  std::vector<TTextField*> fields;
  TButton* okay = nullptr;
};

TEST_F(ModalForm, KeysMoveTheFocusInTheOrderOfAdding) {
  struct TCase {
    Keys keys;
    int focused;  // 0-2 the fields, 3 the button
  };
  // Every run starts again at the first field, whatever the previous case left focused, so each
  // row counts from 0. Four Tabs pass 1, 2 and the button and wrap to 0; one Shift-Tab wraps
  // backwards to the button.
  const TCase cases[] = {
      {{}, 0},
      {{kbEnter}, 1},
      {{kbTab, kbTab}, 2},
      {{kbDown, kbDown, kbDown}, 3},
      {{kbTab, kbTab, kbTab, kbTab}, 0},  // wraps to the first
      {{kbShiftTab}, 3},
      {{kbUp, kbUp}, 2},
      {{kbCtrlE, kbCtrlX}, 0},  // WordStar Up and Down are no focus keys
  };
  TView* const order[] = {fields[0], fields[1], fields[2], okay};
  for (const TCase& c : cases) EXPECT_EQ(FocusAfter(c.keys), order[c.focused]) << c.focused;
}

TEST_F(ModalForm, UpAndDownCanBeTakenOutOfTheFocusKeys) {
  form->NextKeys.Remove(kbDown);
  form->PrevKeys.Remove(kbUp);
  EXPECT_EQ(FocusAfter({kbDown, kbDown}), fields[0]);
  // Tab still moves to the second field, and the removed Up does not bring the focus back.
  EXPECT_EQ(FocusAfter({kbTab, kbUp}), fields[1]);
}

TEST_F(ModalForm, EscCancelsAndLeavesTheVariables) {
  Inject({"uno", kbEnter, "dos", kbEsc});
  EXPECT_EQ(form->Run(), cmCancel);
  EXPECT_EQ(values[0].Str(), "one");
  EXPECT_EQ(values[1].Str(), "two");
  // Cancelling skips the copy to the variables but does not undo the field, which keeps the typed
  // text until it is loaded again.
  EXPECT_EQ(fields[1]->Value(), "dos");
}

TEST_F(ModalForm, EnterOnTheButtonPressesItAndTheVariablesAreStored) {
  // The Enters do different work: the first two leave the first and second fields, the third
  // leaves the untouched third field for the button, and the fourth presses it.
  Inject({"uno", kbEnter, "dos", kbEnter, kbEnter, kbEnter});
  EXPECT_EQ(form->Run(), cmOK);
  EXPECT_EQ(values[0].Str(), "uno");
  EXPECT_EQ(values[1].Str(), "dos");
  EXPECT_EQ(values[2].Str(), "three");
}

TEST_F(ModalForm, RunLoadsTheVariablesAnew) {
  // The field was loaded with "three" in SetUp, so the expected "changed!" can come only from Run
  // loading it again. End comes before "!" so that the text is appended and does not replace the
  // value.
  values[2] = "changed";
  Inject({kbEnter, kbEnter, kbEnd, "!", kbAltO});
  EXPECT_EQ(form->Run(), cmOK);
  EXPECT_EQ(values[2].Str(), "changed!");
}

TEST_F(ModalForm, DefaultKeysPressTheDefaultButton) {
  form->DefaultKeys.Add(kbF2);
  // kbF2 is pressed while the first field has the focus, so the button is reached by its default
  // flag and not by moving to it.
  Inject({"uno", kbF2});
  EXPECT_EQ(form->Run(), cmOK);
  EXPECT_EQ(values[0].Str(), "uno");
}

TEST_F(ModalForm, CancelKeysCanBeAdded) {
  form->CancelKeys.Add(kbF3);
  Inject({kbF3});
  EXPECT_EQ(form->Run(), cmCancel);
}

TEST_F(ModalForm, ClosingAModalFormCancelsIt) {
  Inject({"uno"});
  // In a modal run cmClose comes back as cmCancel and the variables stay untouched; the form
  // itself remains with its owner.
  app.steps.push_back([&] { app.PutEvent(TEvent::Command(cmClose)); });
  EXPECT_EQ(form->Run(), cmCancel);
  EXPECT_EQ(values[0].Str(), "one");
}

// No button here carries these commands, so it is the form that ends the run and returns the
// command unchanged.
TEST_F(ModalForm, YesAndNoEndTheRun) {
  for (const std::uint16_t command : {cmYes, cmNo}) {
    app.steps.push_back([&] { app.PutEvent(TEvent::Command(command)); });
    EXPECT_EQ(form->Run(), command);
  }
}

TEST_F(ModalForm, AModalRunWithoutInputFails) { EXPECT_THROW(form->Run(), TInputExhausted); }

// A field that refuses to let the focus go while it holds "bad".
class TCheckedField : public TTextField {
 public:
  using TTextField::TTextField;
  std::vector<std::uint16_t> asked;
  bool Valid(std::uint16_t command) override {
    asked.push_back(command);
    // Only the focus check, cmValidField, can fail; under another command the field passes even
    // with "bad" in it.
    return command != cmValidField || Value() != "bad";
  }
};

// Records the calls of the form's check hooks.
class TRecordingForm : public TFormWindow {
 public:
  TRecordingForm() : TFormWindow(40, 12, -1, -1, "Checks", 0) {}
  std::vector<std::string> calls;
  TView* refuseExit = nullptr;
  // The call is recorded before the base class answers, so the list shows the order of asking
  // whatever the answer is.
  bool FieldValid(TView* field) override {
    calls.push_back("valid " + Name(field));
    return TFormWindow::FieldValid(field);
  }
  bool FieldExit(TView* field) override {
    calls.push_back("exit " + Name(field));
    // With `refuseExit` left null every field may be left; a test sets it to one view to hold the
    // focus there.
    return field != refuseExit;
  }
  void FieldEnter(TView* field) override { calls.push_back("enter " + Name(field)); }
  // A view is named by its index in the form. The frame is at 0, so the two fields are "1" and
  // "2".
  std::string Name(const TView* field) const { return std::to_string(IndexOf(field)); }
};

// `form` and `owned` refer to the same object. A test either moves `owned` into Show, after which
// `owned` is empty, or runs the form through `owned` and keeps it.
class FocusCheck : public FormScreen {
 protected:
  void SetUp() override {
    auto built = std::make_unique<TRecordingForm>();
    first = built->AddView(std::make_unique<TCheckedField>(TRect(2, 2, 14, 3), 10, ""));
    second = built->AddView(std::make_unique<TCheckedField>(TRect(2, 3, 14, 4), 10, ""));
    built->AddButton(-1, 8, " ~O~kay ", cmOK);
    form = built.get();
    owned = std::move(built);
  }

  std::unique_ptr<TRecordingForm> owned;
  TRecordingForm* form = nullptr;
  TCheckedField* first = nullptr;
  TCheckedField* second = nullptr;
};

TEST_F(FocusCheck, LeavingAFieldAsksItThenTheFormsHooks) {
  form = TFormWindow::Show(std::move(owned));
  Pump();
  EXPECT_EQ(form->LastFocused(), first);
  Press({"ok", kbTab});
  EXPECT_EQ(form->Current(), second);
  EXPECT_EQ(first->asked, std::vector<std::uint16_t>{cmValidField});
  // The field's own Valid comes first, then FieldValid and FieldExit for the field being left, and
  // FieldEnter for the one reached.
  const std::vector<std::string> checked = {"valid 1", "exit 1", "enter 2"};
  EXPECT_EQ(form->calls, checked);
  form->calls.clear();
  Press({kbTab});
  // Moving on to the button asks about the field being left but brings no "enter" call for the
  // button.
  EXPECT_EQ(form->calls, (std::vector<std::string>{"valid 2", "exit 2"})) << "a button is not validated";
}

TEST_F(FocusCheck, AFieldThatFailsKeepsTheFocus) {
  form = TFormWindow::Show(std::move(owned));
  Pump();
  Press({"bad", kbTab});
  EXPECT_EQ(form->Current(), first);
  EXPECT_EQ(form->LastFocused(), first);
  EXPECT_EQ(form->calls, std::vector<std::string>{}) << "the hooks are not asked after the field refused";
  Click(*second, 2);
  EXPECT_EQ(form->Current(), first) << "nor does a click take the focus away";
  // Backspace at the end turns "bad" into "ba", which the field accepts, so the same Tab now goes
  // through.
  Press({kbEnd, kbBack, kbTab});
  EXPECT_EQ(form->Current(), second);

  // The second field holds nothing bad and passes its own check, so only the form's hook can be
  // what keeps the focus.
  form->refuseExit = second;
  Press({kbTab});
  EXPECT_EQ(form->Current(), second) << "FieldExit can refuse too";
}

TEST_F(FocusCheck, OkChecksEveryFieldAndFocusesTheFirstThatFails) {
  // The value is put in directly, without the focus ever passing through the field, so only the
  // check of all fields at OK can find it. The field was added without a variable, so the run's
  // loading leaves "bad" in place.
  second->LoadValue("bad");
  Inject({"good", kbAltO});
  // Alt-O did not end the run: the refusal moved the focus to the second field and the form waits
  // again. The step runs at that moment, corrects "bad" to "ba" and presses Alt-O once more.
  app.steps.push_back([&] {
    EXPECT_EQ(form->Current(), second);
    EXPECT_EQ(form->LastFocused(), second);
    terminal.InjectKey(kbEnd);
    terminal.InjectKey(kbBack);
    terminal.InjectKey(kbAltO);
  });
  EXPECT_EQ(owned->Run(), cmOK);
  EXPECT_EQ(second->Value(), "ba");
}

TEST_F(FormWindow, ClosingAModelessFormDestroysIt) {
  auto built = std::make_unique<TFormWindow>(40, 10, -1, -1, "Modeless", 2);
  TPString<10> text;
  built->AddTextField(2, 2, &text, 10, 10, "");
  TFormWindow* form = ShowForm(std::move(built));
  EXPECT_EQ(TProgram::deskTop->Current(), form);
  // A modeless form has no run to end, so the command that cancels a modal form takes this one off
  // the desktop.
  app.PutEvent(TEvent::Command(cmClose));
  Pump();
  EXPECT_EQ(TProgram::deskTop->IndexOf(form), -1);
}

TEST_F(FormWindow, AltAndItsNumberSelectsAModelessForm) {
  TPString<10> text;
  auto numbered = std::make_unique<TFormWindow>(0, 0, 30, 8, "Two", 2);
  numbered->AddTextField(2, 2, &text, 10, 10, "");
  TFormWindow* two = ShowForm(std::move(numbered));
  // The form shown last becomes the current one, so the key has to bring number 2 back from behind
  // it.
  TFormWindow* other = ShowForm(std::make_unique<TFormWindow>(30, 0, 60, 8, "Other", 3));
  EXPECT_EQ(TProgram::deskTop->Current(), other);
  Press({kbAlt2});
  EXPECT_EQ(TProgram::deskTop->Current(), two);
}

}  // namespace
