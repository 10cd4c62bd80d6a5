/*
 * Paints a window's border and turns mouse presses on it into commands or drags. The title, flags,
 * number and size limits are read from the owning window on each use, so the frame keeps no copy
 * that could go stale. Closing and zooming are posted as commands, while moving and sizing run at
 * once through the window's DragView. The columns that Draw gives the icons must agree with those
 * that HandleEvent tests.
 */
#include "framework/frame.h"

#include <algorithm>
#include <string>

#include "framework/window.h"

namespace {

constexpr std::uint8_t cpFrame[] = {1, 1, 2, 2, 3};

// Corner and line characters: top-left, horizontal, top-right, vertical, bottom-left, bottom-right.
struct TLines {
  char topLeft, horizontal, topRight, vertical, bottomLeft, bottomRight;
};
constexpr TLines kSingle{'\xDA', '\xC4', '\xBF', '\xB3', '\xC0', '\xD9'};
constexpr TLines kDouble{'\xC9', '\xCD', '\xBB', '\xBA', '\xC8', '\xBC'};

// The tildes switch between the two colour bytes and take no column, so the icon covers three
// cells; the hit tests therefore reach from its left column to that column plus 2.
constexpr std::string_view kCloseIcon = "[~\xFE~]";
constexpr std::string_view kZoomIcon = "[~\x18~]";
constexpr std::string_view kUnzoomIcon = "[~\x12~]";
constexpr std::string_view kGrowIcon = "~\xC4\xD9~";

// Columns of the icons on the top line.
constexpr int kCloseLeft = 2;
int ZoomLeft(int width) { return width - 5; }

}  // namespace

TFrame::TFrame(const TRect& bounds) : TView(bounds) {
  growMode = gfGrowHiX | gfGrowHiY;
  eventMask |= evBroadcast;
}

// Null when the frame has no owner or the owner is not a TWindow; callers must test for it.
TWindow* TFrame::Window() const { return dynamic_cast<TWindow*>(Owner()); }

TPalette TFrame::GetPalette() const { return cpFrame; }

void TFrame::Draw() {
  const TWindow* window = Window();
  std::uint16_t frameColors;  // low byte: lines, high byte: icons
  std::uint8_t titleColor;
  const TLines* lines = &kSingle;
  // Dragging is tested before activity, because a window can be both and must then show the single
  // lines.
  if ((state & sfDragging) != 0) {
    frameColors = GetColor(0x0505);
    titleColor = MapColor(5);
  } else if ((state & sfActive) == 0) {
    frameColors = GetColor(0x0101);
    titleColor = MapColor(2);
  } else {
    // Palette entry 3 goes to the low byte for the lines and entry 5 to the high byte for the
    // icons.
    frameColors = GetColor(0x0503);
    titleColor = MapColor(4);
    lines = &kDouble;
  }
  const auto lineAttr = static_cast<std::uint8_t>(frameColors & 0xFF);
  const int width = size.x;
  const std::uint8_t flags = window != nullptr ? window->flags : 0;
  const bool active = (state & sfActive) != 0;

  TDrawBuffer b;
  // Top line: corners, title, number, icons.
  b.MoveChar(0, lines->horizontal, lineAttr, width);
  b.PutChar(0, lines->topLeft);
  b.PutChar(width - 1, lines->topRight);
  // Columns left for the title: a width of 40 gives 30, less 6 for icons is 24, less 4 for a
  // window number is 20.
  int room = width - 10;
  if ((flags & (wfClose | wfZoom)) != 0) room -= 6;
  if (window != nullptr && window->number > wnNoNumber && window->number < 10) {
    room -= 4;
    // One digit only, hence the limit below 10. With a zoom icon the number moves left of it: at
    // width 40 it stands in column 33 and the icon in 35 to 37.
    b.PutChar(width - ((flags & wfZoom) != 0 ? 7 : 3), static_cast<char>('0' + window->number));
  }
  if (window != nullptr && room > 0) {
    std::string title = window->GetTitle(room);
    if (static_cast<int>(title.size()) > room) title.resize(static_cast<std::size_t>(room));
    if (!title.empty()) {
      const int l = static_cast<int>(title.size());
      // Centred on the whole width, not on the room: 10 letters in 40 columns take 15 to 24, with
      // a blank at 14 and 25.
      const int at = (width - l) / 2;
      b.MoveChar(at - 1, ' ', titleColor, 1);
      b.MoveStr(at, title, titleColor);
      b.MoveChar(at + l, ' ', titleColor, 1);
    }
  }
  if (active && window != nullptr) {
    if ((flags & wfClose) != 0) b.MoveCStr(kCloseLeft, kCloseIcon, frameColors);
    if ((flags & wfZoom) != 0) {
      TPoint min, max;
      window->SizeLimits(min, max);
      // A window already at its largest size gets the icon for going back.
      b.MoveCStr(ZoomLeft(width), window->size == max ? kUnzoomIcon : kZoomIcon, frameColors);
    }
  }
  WriteLine(0, 0, width, 1, b);

  // Sides, with the inside blank.
  b.MoveChar(0, ' ', lineAttr, width);
  b.PutChar(0, lines->vertical);
  b.PutChar(width - 1, lines->vertical);
  // The same row serves for every line between top and bottom.
  WriteLine(0, 1, width, size.y - 2, b);

  // Bottom line, with the size corner of a window that grows.
  b.MoveChar(0, lines->horizontal, lineAttr, width);
  b.PutChar(0, lines->bottomLeft);
  b.PutChar(width - 1, lines->bottomRight);
  if (active && (flags & wfGrow) != 0) b.MoveCStr(width - 2, kGrowIcon, frameColors);
  WriteLine(0, size.y - 1, width, 1, b);
}

void TFrame::SetState(std::uint16_t aState, bool enable) {
  TView::SetState(aState, enable);
  // Only these two states change the colours and lines, so other changes need no repaint.
  if ((aState & (sfActive | sfDragging)) != 0) DrawView();
}

bool TFrame::TrackIcon(TEvent& event, int fromX, int toX) {
  TPoint mouse;
  // Each pass replaces the event with the next mouse event. The one that ends the loop is not a
  // move, and its position, read after the loop, decides whether the icon was hit.
  do {
    mouse = MakeLocal(event.mouse.where);
  } while (MouseEvent(event, evMouseMove));
  mouse = MakeLocal(event.mouse.where);
  return mouse.y == 0 && mouse.x >= fromX && mouse.x <= toX;
}

void TFrame::DragWindow(TEvent& event, std::uint8_t mode) {
  TWindow* window = Window();
  if (window == nullptr || window->Owner() == nullptr) return;
  TPoint min, max;
  window->SizeLimits(min, max);
  // The mode is added to the window's own drag settings, and the owner's extent bounds the
  // movement.
  window->DragView(event, static_cast<std::uint8_t>(window->dragMode | mode), window->Owner()->GetExtent(), min, max);
}

void TFrame::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  TWindow* window = Window();
  // Tested after the base class has run, so a press it cleared goes no further here.
  if (event.what != evMouseDown || window == nullptr) return;
  const TPoint mouse = MakeLocal(event.mouse.where);
  const bool active = (state & sfActive) != 0;
  const std::uint8_t flags = window->flags;
  if (mouse.y == 0) {
    if (active && (flags & wfClose) != 0 && mouse.x >= kCloseLeft && mouse.x <= kCloseLeft + 2) {
      // Posted, not carried out here, so the window is not closed while its frame is still
      // handling the press.
      if (TrackIcon(event, kCloseLeft, kCloseLeft + 2)) PutEvent(TEvent::Command(cmClose, window));
    } else if ((flags & wfZoom) != 0 && (event.mouse.doubleClick ||
                                         (active && mouse.x >= ZoomLeft(size.x) && mouse.x <= ZoomLeft(size.x) + 2))) {
      // A double click zooms a passive window too, but the icon counts only while active, since
      // Draw shows it only then.
      PutEvent(TEvent::Command(cmZoom, window));
    } else if ((flags & wfMove) != 0) {
      DragWindow(event, dmDragMove);
    }
  } else if (active && (flags & wfGrow) != 0 && mouse.x >= size.x - 2 && mouse.y >= size.y - 1) {
    DragWindow(event, dmDragGrow);
  }
  // Every press on the frame ends here, even one that matched no branch.
  ClearEvent(event);
}
