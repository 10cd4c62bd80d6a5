/*
 * Converts a value within a range to a cell on the bar and back. Clicks and keys become a part,
 * ScrollStep turns the part into a distance, and the result goes through SetValue to SetParams,
 * the one place where value and range change and where the redraw and the broadcast start. A thumb
 * drag moves only the drawing; TrackThumb sets the value when the button is released.
 */
#include "framework/scroll_bar.h"

#include <algorithm>

#include "framework/group.h"

namespace {

constexpr std::uint8_t kScrollBarPalette[] = {4, 5, 5};

// Characters of a bar: start arrow, end arrow, page area, thumb, and the area of a bar with
// nothing to scroll.
struct TBarChars {
  char start, end, page, thumb, empty;
};
constexpr TBarChars kVerticalChars{'\x1E', '\x1F', '\xB1', '\xFE', '\xB2'};    // ▲ ▼ ▒ ■ ▓
constexpr TBarChars kHorizontalChars{'\x11', '\x10', '\xB1', '\xFE', '\xB2'};  // ◄ ► ▒ ■ ▓

}  // namespace

TScrollBar::TScrollBar(const TRect& bounds) : TView(bounds) {
  // A vertical bar moves both side edges with its owner and so stays one column wide while its
  // bottom edge stretches; a horizontal one does the same with rows.
  growMode = Vertical() ? gfGrowLoX | gfGrowHiX | gfGrowHiY : gfGrowLoY | gfGrowHiX | gfGrowHiY;
}

// Two arrows and a thumb need three cells. The minimum also keeps `Length() - 3` from going
// negative.
int TScrollBar::Length() const { return std::max(Vertical() ? size.y : size.x, 3); }

int TScrollBar::ThumbPos() const {
  const int range = maxVal_ - minVal_;
  if (range == 0) return 1;
  const long cells = Length() - 3;
  // Rounds to the nearest cell. With length 10 and range 0 to 100, value 50 gives (350 + 50) / 100
  // + 1 = 5, and the ends give 1 and 8, the cells next to the arrows.
  return static_cast<int>((static_cast<long>(value_ - minVal_) * cells + range / 2) / range) + 1;
}

void TScrollBar::Draw() { DrawAt(ThumbPos()); }

// The thumb cell is a parameter so that a drag can show a position that does not match value_ yet.
void TScrollBar::DrawAt(int thumb) {
  const TBarChars& chars = Vertical() ? kVerticalChars : kHorizontalChars;
  const int last = Length() - 1;
  const auto page = static_cast<std::uint8_t>(GetColor(1));
  const auto arrows = static_cast<std::uint8_t>(GetColor(2));
  TDrawBuffer cells;
  cells.MoveChar(0, chars.start, arrows, 1);
  if (maxVal_ == minVal_) {
    cells.MoveChar(1, chars.empty, page, last - 1);
  } else {
    cells.MoveChar(1, chars.page, page, last - 1);
    cells.MoveChar(thumb, chars.thumb, static_cast<std::uint8_t>(GetColor(3)), 1);
  }
  cells.MoveChar(last, chars.end, arrows, 1);
  // A vertical bar is one cell per row: WriteBuf takes row r from cells r * width ...
  WriteBuf(0, 0, size.x, size.y, cells);
}

void TScrollBar::SetParams(int value, int min, int max, int pgStep, int arStep) {
  // Raised first, because std::clamp needs a lower limit that is not above the upper one.
  max = std::max(max, min);
  value = std::clamp(value, min, max);
  const int oldValue = value_;
  const bool changed = oldValue != value || minVal_ != min || maxVal_ != max;
  // Stored before the redraw and the broadcast, so that a receiver reading the bar sees the new
  // state.
  value_ = value;
  minVal_ = min;
  maxVal_ = max;
  pgStep_ = pgStep;
  arStep_ = arStep;
  if (changed) {
    DrawView();
    if (oldValue != value) ScrollDraw();
  }
}

void TScrollBar::ScrollDraw() { Message(Owner(), evBroadcast, cmScrollBarChanged, this); }

int TScrollBar::ScrollStep(int part) const {
  const int step = (part & 2) != 0 ? pgStep_ : arStep_;
  // Bit 1 of a part means page and bit 0 means forward: sbPageUp (6) gives -pgStep_, sbDownArrow
  // (5) gives arStep_. sbIndicator does not fit this scheme, and callers keep it out.
  return (part & 1) != 0 ? step : -step;
}

int TScrollBar::PartAt(TPoint mouse) const {
  TRect area = GetExtent();
  // A mouse one cell beside the bar still counts as on it; past either end it counts as the arrow
  // there.
  area.Grow(1, 1);
  if (!area.Contains(mouse)) return -1;
  const int mark = Vertical() ? mouse.y : mouse.x;
  const int thumb = ThumbPos();
  if (mark == thumb) return sbIndicator;
  int part = sbRightArrow;
  if (mark < 1)
    part = sbLeftArrow;
  else if (mark < thumb)
    part = sbPageLeft;
  else if (mark < Length() - 1)
    part = sbPageRight;
  // Adding 4 gives the vertical names and leaves the two low bits that ScrollStep reads unchanged.
  return Vertical() ? part + 4 : part;
}

void TScrollBar::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.what == evMouseDown) {
    Message(Owner(), evBroadcast, cmScrollBarClicked, this);
    const int part = PartAt(MakeLocal(event.mouse.where));
    if (part == sbIndicator) {
      TrackThumb(event);
    } else if (part >= 0) {
      do {
        // Steps only while the mouse is on the part first pressed. Paging therefore stops when the
        // thumb arrives under the mouse.
        if (PartAt(MakeLocal(event.mouse.where)) == part) SetValue(value_ + ScrollStep(part));
      } while (MouseEvent(event, evMouseAuto));
    }
    ClearEvent(event);
  } else if (event.what == evKeyDown && (state & sfVisible) != 0) {
    // sbIndicator marks that no step was chosen and `target` holds the value to set.
    int part = sbIndicator;
    int target = value_;
    const std::uint16_t key = CtrlToArrow(event.keyDown.keyCode);
    if (Vertical()) {
      switch (key) {
        case kbUp: part = sbUpArrow; break;
        case kbDown: part = sbDownArrow; break;
        case kbPgUp: part = sbPageUp; break;
        case kbPgDn: part = sbPageDown; break;
        case kbCtrlPgUp: target = minVal_; break;
        case kbCtrlPgDn: target = maxVal_; break;
        // An unused key returns before the broadcast and stays uncleared for other views.
        default: return;
      }
    } else {
      switch (key) {
        case kbLeft: part = sbLeftArrow; break;
        case kbRight: part = sbRightArrow; break;
        case kbCtrlLeft: part = sbPageLeft; break;
        case kbCtrlRight: part = sbPageRight; break;
        case kbHome: target = minVal_; break;
        case kbEnd: target = maxVal_; break;
        default: return;
      }
    }
    Message(Owner(), evBroadcast, cmScrollBarClicked, this);
    if (part != sbIndicator) target = value_ + ScrollStep(part);
    // A step past an end is clamped by SetParams. At the end nothing changes, but the key is still
    // consumed.
    SetValue(target);
    ClearEvent(event);
  }
}

// The thumb follows the mouse along the bar while the button is held (and springs back when the
// mouse leaves the bar); where it is let go sets the value.
void TScrollBar::TrackThumb(TEvent& event) {
  TRect area = GetExtent();
  area.Grow(1, 1);
  const int last = Length() - 1;
  int shown = ThumbPos();
  bool tracking = false;
  do {
    const TPoint mouse = MakeLocal(event.mouse.where);
    tracking = area.Contains(mouse);
    // Held between the arrows. Off the bar, ThumbPos gives the old cell because value_ has not
    // changed during the drag.
    const int thumb = tracking ? std::clamp(Vertical() ? mouse.y : mouse.x, 1, last - 1) : ThumbPos();
    if (thumb != shown) {
      DrawAt(thumb);
      shown = thumb;
    }
  } while (MouseEvent(event, evMouseMove));
  // A bar of three cells has one thumb position, and `cells` would be a zero divisor.
  if (tracking && last > 2) {
    const long cells = last - 2;
    // The inverse of ThumbPos, also rounded: at length 10 and range 0 to 100, cell 5 gives (400 +
    // 3) / 7 = 57, which ThumbPos maps back to cell 5.
    SetValue(static_cast<int>((static_cast<long>(shown - 1) * (maxVal_ - minVal_) + cells / 2) / cells) + minVal_);
  }
  // SetValue redraws only on a change, so this removes a dragged thumb that left the value as it
  // was.
  DrawView();
}

TPalette TScrollBar::GetPalette() const { return kScrollBarPalette; }
