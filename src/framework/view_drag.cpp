// Moving and sizing a view with the mouse or the keyboard.
#include <algorithm>

#include "framework/view.h"

namespace {

// Puts a view with size `s` at `p` within `limits`: the size within its limits, at least one
// cell inside the limits, and the edges the mode names kept inside.
TRect Constrain(TPoint p, TPoint s, const TRect& limits, TPoint minSize, TPoint maxSize, std::uint8_t mode) {
  s.x = std::clamp(s.x, minSize.x, std::max(minSize.x, maxSize.x));
  s.y = std::clamp(s.y, minSize.y, std::max(minSize.y, maxSize.y));
  p.x = std::clamp(p.x, limits.a.x - s.x + 1, std::max(limits.a.x - s.x + 1, limits.b.x - 1));
  p.y = std::clamp(p.y, limits.a.y - s.y + 1, std::max(limits.a.y - s.y + 1, limits.b.y - 1));
  if ((mode & dmLimitLoX) != 0) p.x = std::max(p.x, limits.a.x);
  if ((mode & dmLimitLoY) != 0) p.y = std::max(p.y, limits.a.y);
  if ((mode & dmLimitHiX) != 0) p.x = std::min(p.x, limits.b.x - s.x);
  if ((mode & dmLimitHiY) != 0) p.y = std::min(p.y, limits.b.y - s.y);
  return {p, p + s};
}

}  // namespace

void TView::DragView(TEvent& event, std::uint8_t mode, TRect limits, TPoint minSize, TPoint maxSize) {
  SetState(sfDragging, true);
  const auto place = [&](TPoint p, TPoint s) { Locate(Constrain(p, s, limits, minSize, maxSize, mode)); };
  if (event.what == evMouseDown) {
    if ((mode & dmDragMove) != 0) {
      const TPoint offset = origin - event.mouse.where;
      do {
        place(event.mouse.where + offset, size);
      } while (MouseEvent(event, evMouseMove));
    } else if ((mode & dmDragGrow) != 0) {
      const TPoint offset = size - event.mouse.where;
      do {
        place(origin, event.mouse.where + offset);
      } while (MouseEvent(event, evMouseMove));
    }
  } else {
    const TRect saved = GetBounds();
    do {
      TPoint p = origin;
      TPoint s = size;
      KeyEvent(event);
      const bool shift = (event.keyDown.controlKeyState & kbShift) != 0;
      // Arrows move, or with Shift size (each only as the mode allows).
      const auto step = [&](int dx, int dy) {
        if ((mode & dmDragMove) != 0 && !shift) {
          p += TPoint{dx, dy};
        } else if ((mode & dmDragGrow) != 0 && shift) {
          s += TPoint{dx, dy};
        }
      };
      switch (event.keyDown.keyCode) {
        case kbLeft: step(-1, 0); break;
        case kbRight: step(1, 0); break;
        case kbUp: step(0, -1); break;
        case kbDown: step(0, 1); break;
        case kbCtrlLeft: step(-8, 0); break;
        case kbCtrlRight: step(8, 0); break;
        case kbHome: p.x = limits.a.x; break;
        case kbEnd: p.x = limits.b.x - s.x; break;
        case kbPgUp: p.y = limits.a.y; break;
        case kbPgDn: p.y = limits.b.y - s.y; break;
        default: break;
      }
      place(p, s);
    } while (event.keyDown.keyCode != kbEsc && event.keyDown.keyCode != kbEnter);
    if (event.keyDown.keyCode == kbEsc) Locate(saved);
  }
  SetState(sfDragging, false);
}
