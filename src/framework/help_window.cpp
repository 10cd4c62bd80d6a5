/*
 * Shows one help topic at a time as a scrolled window onto its lines. Whatever changes the topic
 * ends in ShowTopic, and keys, wheel and Select move the text through ScrollTo; both store delta_,
 * hand it to the scroll bars through SetLimits and redraw. The bars report back by broadcast, and
 * the viewer then copies their values into delta_. history_ holds contexts only, so going back
 * shows a topic from its top with its first reference selected.
 */
#include "framework/help_window.h"

#include <algorithm>

#include "framework/group.h"
#include "framework/scroll_bar.h"

namespace {

constexpr std::uint8_t kHelpViewerPalette[] = {6, 7, 8};
constexpr TPoint kHelpWindowSize{78, 21};
constexpr int kWheelLines = 3;

// Length of the longest line, counting one column for each byte; 0 for a topic without lines.
int Width(const THelpTopic& topic) {
  std::size_t width = 0;
  for (const std::string& line : topic.lines) width = std::max(width, line.size());
  return static_cast<int>(width);
}

}  // namespace

THelpViewer::THelpViewer(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar, const THelpFile& file,
                         std::uint16_t context)
    : TView(bounds), hScrollBar_(hScrollBar), vScrollBar_(vScrollBar), file_(file) {
  options |= ofSelectable | ofFirstClick;
  // The handler's wheel and scroll bar cases depend on these two event classes being let through.
  eventMask |= evBroadcast | evMouseWheel;
  growMode = gfGrowHiX | gfGrowHiY;
  ShowTopic(context);
}

void THelpViewer::SwitchToTopic(std::uint16_t context) {
  history_.push_back(context_);
  ShowTopic(context);
}

// Leaves history_ alone, so Alt-F1 can call it without recording the topic being left. topic_ must
// be set before SetLimits, which measures it. It points into file_, hence the rule that the file
// outlives the viewer.
void THelpViewer::ShowTopic(std::uint16_t context) {
  context_ = context;
  topic_ = &file_.GetTopic(context);
  selected_ = topic_->crossRefs.empty() ? -1 : 0;
  delta_ = {0, 0};
  SetLimits();
  DrawView();
}

void THelpViewer::SetLimits() {
  const int lines = static_cast<int>(topic_->lines.size());
  if (vScrollBar_ != nullptr) {
    // With 50 lines in a view 19 high the top line ranges from 0 to 31 and a page is 18, which
    // keeps one line of the previous page in sight. The max calls keep the range from going
    // negative and the page from reaching 0 in a tiny view.
    vScrollBar_->SetParams(delta_.y, 0, std::max(0, lines - size.y), std::max(1, size.y - 1), 1);
  }
  if (hScrollBar_ != nullptr) {
    hScrollBar_->SetParams(delta_.x, 0, std::max(0, Width(*topic_) - size.x), std::max(1, size.x - 1), 1);
  }
}

void THelpViewer::ChangeBounds(const TRect& bounds) {
  TView::ChangeBounds(bounds);
  // The ranges depend on the view's size, so they are worked out again after the base call.
  SetLimits();
}

// Accepts out-of-range positions and clamps them, so callers can pass delta_ plus or minus a step
// without checking.
void THelpViewer::ScrollTo(int x, int y) {
  const int maxY = std::max(0, static_cast<int>(topic_->lines.size()) - size.y);
  const int maxX = std::max(0, Width(*topic_) - size.x);
  delta_ = {std::clamp(x, 0, maxX), std::clamp(y, 0, maxY)};
  SetLimits();
  DrawView();
}

void THelpViewer::Select(int index) {
  const int count = static_cast<int>(topic_->crossRefs.size());
  if (count == 0) return;
  // Wraps at both ends: with 3 references, index 3 becomes 0 and -1 becomes 2. The extra + count
  // is needed because % keeps the sign of a negative index.
  selected_ = (index % count + count) % count;
  const THelpCrossRef& ref = topic_->crossRefs[static_cast<std::size_t>(selected_)];
  int x = delta_.x;
  int y = delta_.y;
  if (ref.line < y || ref.line >= y + size.y) y = ref.line - size.y / 2;
  if (ref.column < x || ref.column + ref.length > x + size.x) x = ref.column + ref.length - size.x;
  // The minimum puts the reference's start first: when it lies to the left, or is wider than the
  // view, x stops at or before its first column.
  ScrollTo(std::min(x, ref.column), y);
}

void THelpViewer::FollowSelected() {
  if (selected_ < 0) return;
  SwitchToTopic(topic_->crossRefs[static_cast<std::size_t>(selected_)].target);
}

// Converts the view position to a text position with delta_, then returns the index of the
// reference there, or -1. A reference's end column is exclusive.
int THelpViewer::CrossRefAt(TPoint local) const {
  const int line = local.y + delta_.y;
  const int column = local.x + delta_.x;
  for (std::size_t i = 0; i < topic_->crossRefs.size(); ++i) {
    const THelpCrossRef& ref = topic_->crossRefs[i];
    if (ref.line == line && column >= ref.column && column < ref.column + ref.length) return static_cast<int>(i);
  }
  return -1;
}

void THelpViewer::Draw() {
  const std::uint8_t normal = MapColor(1);
  const std::uint8_t keyword = MapColor(2);
  const std::uint8_t selected = MapColor(3);
  for (int y = 0; y < size.y; ++y) {
    TDrawBuffer buffer;
    buffer.MoveChar(0, ' ', normal, size.x);
    const int line = y + delta_.y;
    if (line < static_cast<int>(topic_->lines.size())) {
      const std::string& text = topic_->lines[static_cast<std::size_t>(line)];
      // substr throws when the start lies past the end, so a line scrolled out to the left is left
      // blank.
      if (delta_.x < static_cast<int>(text.size())) {
        buffer.MoveStr(0, std::string_view(text).substr(static_cast<std::size_t>(delta_.x)), 0, size.x);
      }
      for (std::size_t i = 0; i < topic_->crossRefs.size(); ++i) {
        const THelpCrossRef& ref = topic_->crossRefs[i];
        if (ref.line != line) continue;
        const std::uint8_t attr = static_cast<int>(i) == selected_ ? selected : keyword;
        for (int column = ref.column; column < ref.column + ref.length; ++column) {
          // References are coloured after the text and clipped column by column: with delta_.x at
          // 10, one covering columns 8 to 12 colours view columns 0 to 2.
          if (column >= delta_.x && column - delta_.x < size.x) buffer.PutAttribute(column - delta_.x, attr);
        }
      }
    }
    WriteLine(0, y, size.x, 1, buffer);
  }
}

// Returns true for each key it knows, even when nothing moves, such as Alt-F1 with an empty
// history, so that key is used up.
bool THelpViewer::HandleKey(std::uint16_t keyCode) {
  const int page = std::max(1, size.y - 1);
  const int lines = static_cast<int>(topic_->lines.size());
  switch (keyCode) {
    case kbTab: Select(selected_ + 1); break;
    case kbShiftTab: Select(selected_ - 1); break;
    case kbEnter: FollowSelected(); break;
    case kbAltF1:
      if (!history_.empty()) {
        const std::uint16_t previous = history_.back();
        history_.pop_back();
        ShowTopic(previous);
      }
      break;
    case kbUp: ScrollTo(delta_.x, delta_.y - 1); break;
    case kbDown: ScrollTo(delta_.x, delta_.y + 1); break;
    case kbPgUp: ScrollTo(delta_.x, delta_.y - page); break;
    case kbPgDn: ScrollTo(delta_.x, delta_.y + page); break;
    case kbLeft: ScrollTo(delta_.x - 1, delta_.y); break;
    case kbRight: ScrollTo(delta_.x + 1, delta_.y); break;
    case kbHome:
    case kbCtrlPgUp: ScrollTo(0, 0); break;
    case kbEnd:
    // The line count lies past the last valid top line; ScrollTo clamps it to the end of the text.
    case kbCtrlPgDn: ScrollTo(0, lines); break;
    default: return false;
  }
  return true;
}

void THelpViewer::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  switch (event.what) {
    case evKeyDown:
      if (HandleKey(event.keyDown.keyCode)) ClearEvent(event);
      break;
    case evMouseDown: {
      const int ref = CrossRefAt(MakeLocal(event.mouse.where));
      if (ref >= 0) {
        // Select runs on the first click and again on a double click, so FollowSelected uses the
        // reference under the mouse.
        Select(ref);
        if (event.mouse.doubleClick) FollowSelected();
      }
      ClearEvent(event);
      break;
    }
    case evMouseWheel:
      ScrollTo(delta_.x, delta_.y + event.mouse.wheel * kWheelLines);
      ClearEvent(event);
      break;
    case evBroadcast:
      if (event.message.command == cmScrollBarChanged &&
          (event.message.infoPtr == vScrollBar_ || event.message.infoPtr == hScrollBar_)) {
        const int x = hScrollBar_ != nullptr ? hScrollBar_->Value() : delta_.x;
        const int y = vScrollBar_ != nullptr ? vScrollBar_->Value() : delta_.y;
        // A bar that merely confirms delta_ causes no redraw. The broadcast is not cleared here.
        if (x != delta_.x || y != delta_.y) {
          delta_ = {x, y};
          DrawView();
        }
      }
      break;
    default: break;
  }
}

TPalette THelpViewer::GetPalette() const { return TPalette(kHelpViewerPalette); }

THelpWindow::THelpWindow(std::unique_ptr<THelpFile> file, std::uint16_t context)
    : TWindow(TRect(0, 0, kHelpWindowSize.x, kHelpWindowSize.y), "Help", wnNoNumber), file_(std::move(file)) {
  options |= ofCentered;
  palette = wpCyanWindow;
  const TRect inner = GetExtent().Grow(-1, -1);
  // The inner area is 76 x 19; the bars lie on the frame's right column and bottom row. They are
  // created before the viewer because its constructor already sets their ranges.
  auto* vBar = Insert(std::make_unique<TScrollBar>(TRect(inner.b.x, inner.a.y, inner.b.x + 1, inner.b.y)));
  vBar->growMode = gfGrowLoX | gfGrowHiX | gfGrowHiY;
  auto* hBar = Insert(std::make_unique<TScrollBar>(TRect(inner.a.x + 1, inner.b.y, inner.b.x - 1, inner.b.y + 1)));
  hBar->growMode = gfGrowLoY | gfGrowHiX | gfGrowHiY;
  // Uses file_, since the parameter was emptied by the move.
  viewer_ = Insert(std::make_unique<THelpViewer>(inner, hBar, vBar, *file_, context));
}

void THelpWindow::HandleEvent(TEvent& event) {
  TWindow::HandleEvent(event);
  // The base class handles the event first, so Esc closes the window only if nothing inside has
  // used it. Close comes last, and nothing here touches the window after it.
  if (event.what == evKeyDown && event.keyDown.keyCode == kbEsc) {
    ClearEvent(event);
    Close();
  }
}

TPalette THelpWindow::GetPalette() const { return TPalette(cpCyanWindow); }
