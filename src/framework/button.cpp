/*
 * Draws a push button and turns clicks, keys and broadcasts into its command. HandleEvent sorts
 * the incoming events, TrackMouse follows a held mouse button, and the accepted ones end in Press,
 * which broadcasts to the owner or queues a command event. The look depends on the view's state
 * bits and on amDefault_. Buttons pass the default role around with cmGrabDefault and
 * cmReleaseDefault broadcasts to their owner, so they need no pointers to each other.
 */
#include "framework/button.h"

#include <algorithm>

#include "framework/group.h"
#include "framework/hot_key.h"

namespace {

constexpr std::uint8_t kButtonPalette[] = {10, 11, 12, 13, 14, 14, 14, 15};

// The shadow: a half block beside the first row, full blocks beside the rows below it, and upper
// half blocks under the button.
constexpr char kShadowTop = '\xDC';     // ▄
constexpr char kShadowSide = '\xDB';    // █
constexpr char kShadowBottom = '\xDF';  // ▀

// Monochrome displays show no shadow; brackets and arrows mark the button and its role.
constexpr char kFocusMarkers[] = {'\xAF', '\xAE'};    // » «
constexpr char kDefaultMarkers[] = {'\x1A', '\x1B'};  // → ←
constexpr char kBracketLeft = '[';
constexpr char kBracketRight = ']';

}  // namespace

TButton::TButton(const TRect& bounds, std::string_view title, std::uint16_t command, std::uint8_t flags)
    : TView(bounds), title_(title), command_(command), flags_(flags), amDefault_((flags & bfDefault) != 0) {
  options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess;
  // Needed for cmDefault, the passing of the default role and cmCommandSetChanged, which arrive as
  // broadcasts.
  eventMask |= evBroadcast;
  if (!CommandEnabled(command)) state |= sfDisabled;
}

void TButton::Draw() { DrawState(false); }

void TButton::DrawState(bool down) {
  // The low byte is the palette index of the text, the high byte that of the hot letter; a
  // disabled button uses entry 4 for both, so its hot letter does not stand out. Selected outranks
  // default, and both show only while the button is active.
  std::uint16_t colors = 0;
  if ((state & sfDisabled) != 0) {
    colors = GetColor(0x0404);
  } else {
    colors = GetColor(0x0501);
    if ((state & sfActive) != 0) {
      if ((state & sfSelected) != 0)
        colors = GetColor(0x0703);
      else if (amDefault_)
        colors = GetColor(0x0602);
    }
  }
  const auto face = static_cast<std::uint8_t>(colors);
  const auto shadow = static_cast<std::uint8_t>(GetColor(8));
  const int right = size.x - 1;
  // The last row holds only shadow, so the caption is centred in the rows above it: heights 2 and
  // 3 give row 0, height 4 gives row 1.
  const int titleRow = size.y / 2 - 1;
  // Stays blank while the button is held down or markers are shown, which leaves no shadow under
  // it.
  char bottom = ' ';

  for (int y = 0; y <= size.y - 2; ++y) {
    TDrawBuffer row;
    row.MoveChar(0, ' ', face, size.x);
    row.PutAttribute(0, shadow);
    int start = 1;
    if (down) {
      row.PutAttribute(1, shadow);
      start = 2;
    } else {
      row.PutAttribute(right, shadow);
      if (!ShowMarkers()) {
        row.PutChar(right, y == 0 ? kShadowTop : kShadowSide);
        bottom = kShadowBottom;
      }
    }
    if (y == titleRow) DrawTitle(row, right, start, colors, down);
    if (ShowMarkers() && !down) {
      row.PutChar(1, kBracketLeft);
      row.PutChar(right - 1, kBracketRight);
    }
    WriteLine(0, y, size.x, 1, row);
  }
  TDrawBuffer row;
  row.MoveChar(0, ' ', shadow, 2);
  row.MoveChar(2, bottom, shadow, right - 1);
  WriteLine(0, size.y - 1, size.x, 1, row);
}

void TButton::DrawTitle(TDrawBuffer& row, int right, int start, std::uint16_t colors, bool down) const {
  // Width 10 makes right 9, so a caption two columns wide gets the indent (9 - 2 - 1) / 2 = 3.
  // Drawn up it starts in column 4, with three face cells on either side. The minimum of 1 applies
  // to captions that nearly fill or exceed the face.
  const int indent = (flags_ & bfLeftJust) != 0 ? 1 : std::max((right - CStrLen(title_) - 1) / 2, 1);
  row.MoveCStr(start + indent, title_, colors);
  if (ShowMarkers() && !down) {
    const char* markers = nullptr;
    if ((state & sfSelected) != 0)
      markers = kFocusMarkers;
    else if (amDefault_)
      markers = kDefaultMarkers;
    if (markers != nullptr) {
      row.PutChar(0, markers[0]);
      row.PutChar(right, markers[1]);
    }
  }
}

void TButton::HandleEvent(TEvent& event) {
  if (event.what == evMouseDown) {
    // Only the face of the button takes clicks, not its shadow.
    const TPoint mouse = MakeLocal(event.mouse.where);
    if (!TRect(1, 0, size.x - 1, size.y - 1).Contains(mouse)) ClearEvent(event);
  }
  if ((flags_ & bfGrabFocus) != 0) TView::HandleEvent(event);

  switch (event.what) {
    case evMouseDown:
      if ((state & sfDisabled) == 0) TrackMouse(event);
      ClearEvent(event);
      break;
    case evKeyDown: {
      const bool focused = (state & sfFocused) != 0;
      const std::uint16_t key = event.keyDown.keyCode;
      if (IsHotKey(event, HotKey(title_), InPostProcess(*this)) ||
          (focused && (event.keyDown.CharCode() == ' ' || key == kbEnter))) {
        Press();
        ClearEvent(event);
      }
      break;
    }
    case evBroadcast:
      switch (event.message.command) {
        case cmDefault:
          if (amDefault_ && (state & sfDisabled) == 0) {
            Press();
            ClearEvent(event);
          }
          break;
        case cmGrabDefault:
        case cmReleaseDefault:
          // Only a button created with bfDefault answers: it gives the role up on a grab and takes
          // it back on a release.
          if ((flags_ & bfDefault) != 0) {
            amDefault_ = event.message.command == cmReleaseDefault;
            DrawView();
          }
          break;
        case cmCommandSetChanged:
          // Equal values mean a mismatch: an enabled command with a disabled button, or the
          // reverse.
          if (CommandEnabled(command_) == ((state & sfDisabled) != 0)) {
            SetState(sfDisabled, !CommandEnabled(command_));
            DrawView();
          }
          break;
        default: break;
      }
      break;
    default: break;
  }
}

// Shows the button held down while the mouse stays on it, and presses it when the button is let
// go there.
void TButton::TrackMouse(TEvent& event) {
  // One column wider than the area that accepts the first click, because the held-down face is
  // drawn one column further right.
  const TRect pressArea(1, 0, size.x, size.y - 1);
  bool down = false;
  do {
    const bool inside = pressArea.Contains(MakeLocal(event.mouse.where));
    if (inside != down) {
      down = inside;
      DrawState(down);
    }
  } while (MouseEvent(event, evMouseMove));
  if (down) {
    Press();
    DrawState(false);
  }
}

void TButton::Press() {
  Message(Owner(), evBroadcast, cmRecordHistory, nullptr);
  if ((flags_ & bfBroadcast) != 0)
    Message(Owner(), evBroadcast, command_, this);
  else
    PutEvent(TEvent::Command(command_, this));
}

void TButton::SetState(std::uint16_t aState, bool enable) {
  // The base class goes first so that the redraw below sees the new state bits.
  TView::SetState(aState, enable);
  if ((aState & (sfSelected | sfActive)) != 0) DrawView();
  if ((aState & sfFocused) != 0) MakeDefault(enable);
}

void TButton::MakeDefault(bool enable) {
  // A bfDefault button gets its role back through the release broadcast, so it sends none itself.
  if ((flags_ & bfDefault) != 0) return;
  Message(Owner(), evBroadcast, enable ? cmGrabDefault : cmReleaseDefault, this);
  amDefault_ = enable;
  DrawView();
}

TPalette TButton::GetPalette() const { return kButtonPalette; }
