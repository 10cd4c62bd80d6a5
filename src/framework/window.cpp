/*
 * Runs a framed window from the events it is given: commands close, zoom or drag it, Tab keys move
 * the focus, and a broadcast selects it by number. HandleEvent passes an event to the group first
 * and acts only on what is still left in it. SetState enables or disables the window commands by
 * the same flags that HandleWindowCommand checks. A close can destroy the window while its own
 * handler runs, so that path returns without touching it.
 */
#include "framework/window.h"

#include "framework/frame.h"

TWindow::TWindow(const TRect& bounds, std::string_view aTitle, short aNumber)
    : TGroup(bounds), zoomRect(GetBounds()), number(aNumber), title(aTitle) {
  state |= sfShadow;
  options |= ofSelectable | ofTopSelect;
  growMode = gfGrowAll | gfGrowRel;
  SetFrame(std::make_unique<TFrame>(GetExtent()));
}

TWindow::~TWindow() = default;

void TWindow::SetFrame(std::unique_ptr<TFrame> frame) {
  if (frame_ != nullptr) Delete(frame_);
  frame_ = nullptr;
  TFrame* added = frame.get();
  // A null frame, or an insertion that returns null, leaves frame_ null and the window without a
  // frame.
  if (frame && InsertBefore(std::move(frame), nullptr) != nullptr) frame_ = added;
}

void TWindow::Close() {
  if (!Valid(cmClose)) return;
  if ((state & sfModal) != 0) {
    EndModal(cmCancel);
    return;
  }
  frame_ = nullptr;
  // Destroys the window when its owner owns it; nothing of it may be used afterwards.
  if (TGroup* owner = Owner(); owner != nullptr) owner->Delete(this);
}

std::string TWindow::GetTitle(int) const { return title; }

void TWindow::Zoom() {
  TPoint min, max;
  SizeLimits(min, max);
  // Only the size decides, not the position. With max 80 by 23, a window at (5, 3) sized 40 by 10
  // stores (5, 3)-(45, 13) and fills the area; the next call finds size equal to max and returns
  // there.
  if (size != max) {
    zoomRect = GetBounds();
    Locate({{0, 0}, max});
  } else {
    Locate(zoomRect);
  }
}

TPalette TWindow::GetPalette() const {
  switch (palette) {
    case wpCyanWindow: return cpCyanWindow;
    case wpGrayWindow: return cpGrayWindow;
    default: return cpBlueWindow;
  }
}

void TWindow::DragWindow(TEvent& event, std::uint8_t mode) {
  TPoint min, max;
  SizeLimits(min, max);
  const TRect limits = Owner() != nullptr ? Owner()->GetExtent() : GetBounds();
  DragView(event, static_cast<std::uint8_t>(dragMode | mode), limits, min, max);
}

void TWindow::HandleEvent(TEvent& event) {
  TGroup::HandleEvent(event);
  if (event.what == evCommand) {
    if (!HandleWindowCommand(event)) return;
  } else if (event.what == evKeyDown) {
    if (event.keyDown.keyCode == kbTab) {
      FocusNext(false);
      ClearEvent(event);
    } else if (event.keyDown.keyCode == kbShiftTab) {
      FocusNext(true);
      ClearEvent(event);
    }
  } else {
    HandleSelectWindowNum(event);
  }
}

bool TWindow::HandleWindowCommand(TEvent& event) {
  const bool addressedHere = event.message.infoPtr == nullptr || event.message.infoPtr == this;
  switch (event.message.command) {
    case cmResize:
      if ((flags & (wfMove | wfGrow)) != 0) {
        // DragView reads keys into this same event, so the ClearEvent after it drops the Enter or
        // Esc that ended the drag.
        DragWindow(event, flags & (wfMove | wfGrow));
        ClearEvent(event);
      }
      break;
    case cmClose:
      if ((flags & wfClose) != 0 && addressedHere) {
        // Cleared first, because the window's members, ClearEvent among them, may not be used
        // after Close.
        ClearEvent(event);
        if ((state & sfModal) == 0) {
          Close();  // may destroy this window
          return false;
        }
        CloseModal();
      }
      break;
    case cmZoom:
      if ((flags & wfZoom) != 0 && addressedHere) {
        Zoom();
        ClearEvent(event);
      }
      break;
    default: break;
  }
  return true;
}

void TWindow::CloseModal() { PutEvent(TEvent::Command(cmCancel)); }

// The wnNoNumber test keeps a broadcast carrying 0 from selecting a window without a number.
void TWindow::HandleSelectWindowNum(TEvent& event) {
  if (event.what == evBroadcast && event.message.command == cmSelectWindowNum && event.message.infoInt == number &&
      number != wnNoNumber && (options & ofSelectable) != 0) {
    Select();
    ClearEvent(event);
  }
}

void TWindow::SetState(std::uint16_t aState, bool enable) {
  TGroup::SetState(aState, enable);
  if ((aState & sfSelected) == 0) return;
  // Calls back into this method with sfActive alone, which ends at the check above.
  SetState(sfActive, enable);
  TCommandSet windowCommands{cmNext, cmPrev};
  if ((flags & (wfGrow | wfMove)) != 0) windowCommands += cmResize;
  if ((flags & wfClose) != 0) windowCommands += cmClose;
  if ((flags & wfZoom) != 0) windowCommands += cmZoom;
  if (enable)
    EnableCommands(windowCommands);
  else
    DisableCommands(windowCommands);
}

void TWindow::SizeLimits(TPoint& min, TPoint& max) const {
  TGroup::SizeLimits(min, max);
  min = kMinWindowSize;
}
