/*
 * Turns the keys and commands that the window and its controls leave over into the dialog's
 * answer. TWindow::HandleEvent runs first, so a control that clears Esc or Enter keeps it from the
 * dialog.
 */
#include "framework/dialog.h"

TDialog::TDialog(const TRect& bounds, std::string_view aTitle) : TWindow(bounds, aTitle, wnNoNumber) {
  growMode = 0;
  flags = wfMove | wfClose;
}

TPalette TDialog::GetPalette() const { return cpGrayDialog; }

void TDialog::HandleEvent(TEvent& event) {
  TWindow::HandleEvent(event);
  if (event.what == evKeyDown) {
    if (event.keyDown.keyCode == kbEsc) {
      ClearEvent(event);
      PutEvent(TEvent::Command(cmCancel));
    } else if (event.keyDown.keyCode == kbEnter) {
      ClearEvent(event);
      PutEvent(TEvent::Broadcast(cmDefault));
    }
  } else if (event.what == evCommand) {
    switch (event.message.command) {
      case cmOK:
      case cmCancel:
      case cmYes:
      case cmNo:
        // Without a modal run there is nothing to end, so the command stays uncleared for other
        // handlers.
        if ((state & sfModal) != 0) {
          EndModal(event.message.command);
          ClearEvent(event);
        }
        break;
      default: break;
    }
  }
}

bool TDialog::Valid(std::uint16_t command) { return command == cmCancel || TGroup::Valid(command); }
