// A form window at work: its events, the focus check, validation, and showing it.
#include "forms/form_window.h"

#include "framework/button.h"
#include "framework/desktop.h"

bool TFormWindow::FieldValid(TView*) { return true; }

bool TFormWindow::FieldExit(TView*) { return true; }

void TFormWindow::FieldEnter(TView*) {}

void TFormWindow::GetAllData() {
  fieldLinks_.ForEach([](TFieldLink& link) { link.Store(); });
}

void TFormWindow::SetAllData() {
  fieldLinks_.ForEach([](TFieldLink& link) {
    link.Load();
    link.View->DrawView();
  });
}

bool TFormWindow::HasLastField() const { return lastField_ != nullptr && IndexOf(lastField_) >= 0; }

// Selects the last control added, then steps forward once, which wraps round to the first
// selectable one in the order of adding. A step from wherever the focus happened to be could land
// elsewhere. Nothing moves when the last control is no longer in the window.
void TFormWindow::FocusFirst() {
  if (!HasLastField()) return;
  lastField_->Select();
  SelectNext(false);
}

void TFormWindow::PrepareToShow() {
  SetAllData();
  if (HasLastField()) {
    FocusFirst();
    // Recording the starting control here makes the first CheckFocus see no change, so opening the
    // form runs neither the checks nor FieldEnter for it.
    lastFocused_ = Current();
  }
}

std::uint16_t TFormWindow::Run() {
  PrepareToShow();
  if (TProgram::deskTop == nullptr) return cmCancel;
  const std::uint16_t command = TProgram::deskTop->ExecView(this);
  // Any ending other than cmCancel stores the controls, so cmNo writes the variables too.
  if (command != cmCancel) GetAllData();
  return command;
}

TView* TFormWindow::InsertIntoDeskTop(std::unique_ptr<TView> window) {
  return TProgram::deskTop->Insert(std::move(window));
}

void TFormWindow::HandleEvent(TEvent& event) {
  // The group's handling, not the window's: the keys that move the focus are the form's own.
  TGroup::HandleEvent(event);
  if (event.what == evCommand) {
    if (!HandleWindowCommand(event)) return;
    HandleModalEnd(event);
  } else {
    HandleSelectWindowNum(event);
  }
  if ((state & sfSelected) != 0 && event.what == evKeyDown) HandleRoleKey(event);
  if (event.what != evBroadcast) CheckFocus();
}

void TFormWindow::CloseModal() {
  // Asks with cmClose because Valid accepts cmCancel unconditionally, which would let the run end
  // over a field that refuses.
  if (Valid(cmClose)) TWindow::CloseModal();
}

void TFormWindow::HandleModalEnd(TEvent& event) {
  if ((state & sfModal) == 0) return;
  switch (event.message.command) {
    case cmOK:
      if (Valid(cmValidForm)) {
        EndModal(cmOK);
        ClearEvent(event);
      }
      break;
    case cmCancel:
    case cmYes:
    case cmNo:
      EndModal(event.message.command);
      ClearEvent(event);
      break;
    default: break;
  }
}

void TFormWindow::HandleRoleKey(TEvent& event) {
  const std::uint16_t key = event.keyDown.keyCode;
  // This test comes before the key sets because Enter is also one of the initial NextKeys and
  // would otherwise move off the button instead of pressing it.
  if (auto* button = dynamic_cast<TButton*>(Current()); key == kbEnter && button != nullptr) {
    button->Press();
  } else if (DefaultKeys.Contains(key)) {
    PutEvent(TEvent::Broadcast(cmDefault));
    ClearEvent(event);
  } else if (CancelKeys.Contains(key)) {
    PutEvent(TEvent::Command(cmCancel));
    ClearEvent(event);
  } else if (NextKeys.Contains(key)) {
    SelectNext(false);
    ClearEvent(event);
  } else if (PrevKeys.Contains(key)) {
    SelectNext(true);
    ClearEvent(event);
  }
}

bool TFormWindow::PassesChecks(TView* field) { return field->Valid(cmValidField) && FieldValid(field); }

// Notices a move by comparing the focus with lastFocused_. checkingFocus_ keeps a check that
// handles events itself from starting a second round. When the focus goes from A to B and A
// refuses, A is selected again and lastFocused_ still names it, so the next call finds nothing
// changed.
void TFormWindow::CheckFocus() {
  TView* const focused = Current();
  if (checkingFocus_ || lastFocused_ == focused) return;
  checkingFocus_ = true;
  // A control taken out of the window meanwhile is no longer asked anything.
  if (lastFocused_ != nullptr && IndexOf(lastFocused_) < 0) lastFocused_ = nullptr;
  bool ok = true;
  if (lastFocused_ != nullptr && (lastFocused_->options & ofValidate) != 0)
    ok = PassesChecks(lastFocused_) && FieldExit(lastFocused_);
  if (ok) {
    lastFocused_ = focused;
    if (focused != nullptr && (focused->options & ofValidate) != 0) FieldEnter(focused);
  } else {
    lastFocused_->Select();
  }
  checkingFocus_ = false;
}

bool TFormWindow::Valid(std::uint16_t command) {
  if (command == cmCancel) return true;
  if (command != cmValidForm) return TGroup::Valid(command);
  TView* const focused = Current();
  if (focused != nullptr && (focused->options & ofValidate) != 0 && !PassesChecks(focused)) return false;
  for (int i = Count() - 1; i >= 0; --i) {
    TView* const view = At(i);
    if (view == focused || (view->options & ofValidate) == 0) continue;
    if (!PassesChecks(view)) {
      view->Select();
      // With lastFocused_ already naming the failed control, the next CheckFocus does not take
      // this jump for leaving the previous one, and FieldExit is not called.
      lastFocused_ = view;
      return false;
    }
  }
  return true;
}
