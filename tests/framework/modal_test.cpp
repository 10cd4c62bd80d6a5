// Modal runs: ExecView and EndModal, the dialog's keys, Valid over subviews, and what a run
// restores when it ends.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "core_screen.h"
#include "framework/dialog.h"

namespace {

using core_test::CoreScreen;
using core_test::TInputExhausted;

// A control that answers a key with a command, counts cmDefault broadcasts, can refuse cmOK, and
// carries two bytes of data.
class TControl : public TView {
 public:
  explicit TControl(int y) : TView(TRect(2, y, 10, y + 1)) {
    // Selectable, so that it can take the focus and get the keys; the broadcast bit below lets
    // cmDefault reach it as well.
    options |= ofSelectable;
    eventMask |= evBroadcast;
  }
  // F2 and F3 end a run by different routes: F2 queues cmOK as a command for the dialog to handle,
  // while F3 calls EndModal from inside the subview. Each key is cleared before it is acted on, so
  // that it counts as handled.
  void HandleEvent(TEvent& event) override {
    TView::HandleEvent(event);
    if (event.what == evKeyDown && event.keyDown.keyCode == kbF2) {
      ClearEvent(event);
      PutEvent(TEvent::Command(cmOK));
    } else if (event.what == evKeyDown && event.keyDown.keyCode == kbF3) {
      ClearEvent(event);
      EndModal(cmYes);
    } else if (event.what == evKeyDown && event.keyDown.keyCode == kbF4) {
      ClearEvent(event);
      DisableCommand(cmNew);
    } else if (event.what == evKeyDown && event.keyDown.keyCode == kbF5) {
      ClearEvent(event);
      data[0] = 'z';
    } else if (event.what == evBroadcast && event.message.command == cmDefault) {
      ++defaults;
    }
  }
  // Each refusal is used up as it is given, so refusals = 2 turns down two cmOK and lets the third
  // through. Other commands pass at once and leave the count alone.
  bool Valid(std::uint16_t command) override {
    if (command == cmOK && refusals > 0) {
      --refusals;
      return false;
    }
    return true;
  }
  std::size_t DataSize() override { return 2; }
  void GetData(void* record) override { std::memcpy(record, data, 2); }
  void SetData(const void* record) override { std::memcpy(data, record, 2); }

  int defaults = 0;
  int refusals = 0;
  char data[2] = {0, 0};
};

class Modal : public CoreScreen {
 protected:
  void SetUp() override {
    CoreScreen::SetUp();
    dialog = std::make_unique<TDialog>(TRect(20, 5, 60, 15), "Question");
    first = dialog->Insert(std::make_unique<TControl>(2));
    second = dialog->Insert(std::make_unique<TControl>(4));
  }
  // ExecView gets a plain pointer and the fixture keeps ownership, so one dialog can be run
  // several times in a test.
  std::uint16_t Run() { return TProgram::deskTop->ExecView(dialog.get()); }

  std::unique_ptr<TDialog> dialog;
  TControl* first = nullptr;
  TControl* second = nullptr;
};

TEST_F(Modal, TheDialogsKeysEndTheRun) {
  struct TCase {
    std::uint16_t key;
    std::uint16_t result;
  };
  for (const TCase& c : {TCase{kbEsc, cmCancel}, TCase{kbF2, cmOK}, TCase{kbF3, cmYes}}) {
    // Keys are queued before the run starts, because Run does not return until one of them has
    // ended it.
    terminal.InjectKey(c.key);
    EXPECT_EQ(Run(), c.result) << std::hex << c.key;
    EXPECT_EQ(dialog->Owner(), nullptr);  // taken out again after the run
    EXPECT_FALSE(dialog->GetState(sfModal));
    EXPECT_EQ(dialog->options & ofSelectable, ofSelectable);
  }
}

TEST_F(Modal, EnterBroadcastsDefaultToTheControls) {
  terminal.InjectKey(kbEnter);
  // Enter only sends the broadcast and leaves the dialog open, so Esc has to end the run.
  terminal.InjectKey(kbEsc);
  EXPECT_EQ(Run(), cmCancel);
  EXPECT_EQ(first->defaults, 1);
  EXPECT_EQ(second->defaults, 1);
}

TEST_F(Modal, TheRunEndsOnlyWhenEverySubviewAgrees) {
  // The second control has the focus and sends cmOK, but the first one refuses it. The count goes
  // from 2 to 1 to 0 over two presses, and the third F2 ends the run.
  first->refusals = 2;
  terminal.InjectKey(kbF2);
  terminal.InjectKey(kbF2);
  terminal.InjectKey(kbF2);
  EXPECT_EQ(Run(), cmOK);
  EXPECT_EQ(first->refusals, 0);
  // An empty queue shows that all three presses were needed.
  EXPECT_EQ(terminal.PendingInputs(), 0U);
  // Cancel needs nobody's agreement.
  first->refusals = 5;
  terminal.InjectKey(kbEsc);
  EXPECT_EQ(Run(), cmCancel);
}

TEST_F(Modal, WhileItRunsTheDialogHasTheFocusAndItsShadowAndTheHelpContext) {
  dialog->helpCtx = 555;
  bool checked = false;
  // Makes its checks from inside the run, when it gets the broadcast that Enter causes; once Run
  // returns, the state it looks at has been undone.
  struct TProbe : TView {
    TProbe(bool& flag, core_test::TCoreApp& app) : TView(TRect(0, 0, 0, 0)), flag_(flag), app_(app) {
      // Assigned rather than added to, so broadcasts are the only events asked for and HandleEvent
      // can read the message without testing the event's kind.
      eventMask = evBroadcast;
    }
    void HandleEvent(TEvent& event) override {
      if (event.message.command != cmDefault) return;
      flag_ = true;
      EXPECT_EQ(app_.CurrentHelpCtx(), 555);
      EXPECT_EQ(TProgram::deskTop->Current(), Owner());
      EXPECT_TRUE(Owner()->GetState(sfFocused | sfModal | sfActive));
    }
    bool& flag_;
    core_test::TCoreApp& app_;
  };
  dialog->Insert(std::make_unique<TProbe>(checked, app));
  terminal.InjectKey(kbEnter);
  terminal.InjectKey(kbEsc);
  Run();
  // Without this the test would pass even if the probe had never been called.
  EXPECT_TRUE(checked);
  EXPECT_EQ(app.CurrentHelpCtx(), hcNoContext);
}

TEST_F(Modal, TheCommandSetIsRestoredAfterTheRun) {
  terminal.InjectKey(kbF4);
  terminal.InjectKey(kbEsc);
  EXPECT_TRUE(TView::CommandEnabled(cmNew));
  Run();
  EXPECT_TRUE(TView::CommandEnabled(cmNew));
}

TEST_F(Modal, ExecuteDialogLoadsTheDataAndStoresItBackUnlessCancelled) {
  char record[4] = {'a', 'b', 'c', 'd'};
  // Two controls of two bytes each, laid out in the record in the order of insertion: "ab" for the
  // first and "cd" for the second.
  EXPECT_EQ(dialog->DataSize(), 4U);
  terminal.InjectKey(kbF5);  // the focused (second) control changes its data
  terminal.InjectKey(kbEsc);
  // The dialog is moved into the call and the fixture's pointer is left empty, so the second half
  // builds a new one.
  EXPECT_EQ(app.ExecuteDialog(std::move(dialog), record), cmCancel);
  EXPECT_EQ(std::string(record, 4), "abcd");

  auto again = std::make_unique<TDialog>(TRect(20, 5, 60, 15), "Again");
  again->Insert(std::make_unique<TControl>(2));
  TControl* focused = again->Insert(std::make_unique<TControl>(4));
  focused->data[0] = 'x';  // replaced by the record before the run
  terminal.InjectKey(kbF5);
  terminal.InjectKey(kbF2);
  EXPECT_EQ(app.ExecuteDialog(std::move(again), record), cmOK);
  // The record gave the second control "cd" in place of its 'x', F5 made that "zd", and cmOK
  // stored it back after the untouched "ab".
  EXPECT_EQ(std::string(record, 4), "abzd");
}

TEST_F(Modal, ARunWithoutInputFailsTheTestInsteadOfHanging) {
  // With no key queued the exception leaves through ExecView, which must still take the dialog out
  // and reset the modal view on the way.
  EXPECT_THROW(Run(), TInputExhausted);
  EXPECT_EQ(dialog->Owner(), nullptr);
  EXPECT_EQ(app.ModalView(), nullptr);
}

TEST_F(Modal, QuitEndsTheProgramsRun) {
  // No dialog is open here, so the key goes to the program itself and ends its own run with
  // cmQuit.
  terminal.InjectKey(kbAltX);
  app.Run();
  EXPECT_EQ(app.EndState(), cmQuit);
}

}  // namespace
