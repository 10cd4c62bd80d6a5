#include "framework/history.h"

#include <algorithm>

#include "framework/group.h"
#include "framework/history_list.h"
#include "framework/input_line.h"
#include "framework/scroll_bar.h"

namespace {

constexpr std::uint8_t kHistoryPalette[] = {22, 23};
constexpr std::uint8_t kHistoryViewerPalette[] = {6, 6, 7, 6, 6};
// Window colours of the list in dialog colours: frames, icons, scroll bar, entries, focused entry.
constexpr std::uint8_t kHistoryWindowPalette[] = {19, 19, 21, 24, 25, 19, 20, 19};
// The icon: ▐↓▌, the arrow in the highlight colour.
constexpr char kHistoryIcon[] = "\xDE~\x19~\xDD";
// Rows the list takes below its input line.
constexpr int kListRows = 7;

// A scroll bar along the right or the bottom edge of a window, inside its frame, taking its keys
// once the window's focused view has passed them on.
TScrollBar* InsertFrameScrollBar(TWindow& window, bool vertical) {
  const TPoint size = window.size;
  const TRect bounds = vertical ? TRect(size.x - 1, 1, size.x, size.y - 1) : TRect(2, size.y - 1, size.x - 2, size.y);
  auto bar = std::make_unique<TScrollBar>(bounds);
  bar->options |= ofPostProcess;
  return window.Insert(std::move(bar));
}

}  // namespace

THistoryViewer::THistoryViewer(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
                               std::uint8_t historyId)
    : TListViewer(bounds, 1, hScrollBar, vScrollBar), historyId_(historyId) {
  SetRange(HistoryCount(historyId_));
  // Entry 0 is the text the line holds now; the one before it is the likelier choice.
  if (Range() > 1) FocusItem(1);
  if (hScrollBar != nullptr) hScrollBar->SetRange(0, HistoryWidth() - size.x + 3);
}

int THistoryViewer::HistoryWidth() const {
  int width = 0;
  for (int i = 0; i < HistoryCount(historyId_); ++i)
    width = std::max(width, static_cast<int>(HistoryStr(historyId_, i).size()));
  return width;
}

std::string THistoryViewer::GetText(int item, int maxChars) const {
  return HistoryStr(historyId_, item).substr(0, static_cast<std::size_t>(std::max(maxChars, 0)));
}

void THistoryViewer::HandleEvent(TEvent& event) {
  if ((event.what == evMouseDown && event.mouse.doubleClick) ||
      (event.what == evKeyDown && event.keyDown.keyCode == kbEnter)) {
    EndModal(cmOK);
    ClearEvent(event);
  } else if ((event.what == evKeyDown && event.keyDown.keyCode == kbEsc) ||
             (event.what == evCommand && event.message.command == cmCancel)) {
    EndModal(cmCancel);
    ClearEvent(event);
  } else {
    TListViewer::HandleEvent(event);
  }
}

TPalette THistoryViewer::GetPalette() const { return kHistoryViewerPalette; }

THistoryWindow::THistoryWindow(const TRect& bounds, std::uint8_t historyId) : TWindow(bounds, "", wnNoNumber) {
  flags = wfClose;
  TScrollBar* hBar = InsertFrameScrollBar(*this, false);
  TScrollBar* vBar = InsertFrameScrollBar(*this, true);
  TRect inside = GetExtent();
  inside.Grow(-1, -1);
  viewer_ = Insert(std::make_unique<THistoryViewer>(inside, hBar, vBar, historyId));
}

std::string THistoryWindow::GetSelection() const { return viewer_->GetText(viewer_->Focused(), 255); }

TPalette THistoryWindow::GetPalette() const { return kHistoryWindowPalette; }

THistory::THistory(const TRect& bounds, TInputLine* link, std::uint8_t historyId)
    : TView(bounds), link_(link), historyId_(historyId) {
  options |= ofPostProcess;
  eventMask |= evBroadcast;
}

std::unique_ptr<THistoryWindow> THistory::InitHistoryWindow(const TRect& bounds) {
  auto window = std::make_unique<THistoryWindow>(bounds, historyId_);
  window->helpCtx = link_->helpCtx;
  return window;
}

void THistory::RecordHistory(const std::string& text) { HistoryAdd(historyId_, text); }

void THistory::Draw() {
  TDrawBuffer row;
  row.MoveCStr(0, kHistoryIcon, GetColor(0x0102));
  WriteLine(0, 0, size.x, size.y, row);
}

void THistory::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (link_ == nullptr) return;
  const bool downInLine = event.what == evKeyDown && CtrlToArrow(event.keyDown.keyCode) == kbDown &&
                          (link_->state & sfFocused) != 0;
  if (event.what == evMouseDown || downInLine) {
    if (link_->Focus()) OpenList();
    ClearEvent(event);
  } else if (event.what == evBroadcast) {
    const bool lineLeft = event.message.command == cmReleasedFocus && event.message.infoPtr == link_;
    if (lineLeft || event.message.command == cmRecordHistory) RecordHistory(link_->Text());
  }
}

// Opens the list over the input line, reaching seven rows below it but staying inside the
// owner, and puts the chosen entry into the line.
void THistory::OpenList() {
  TGroup* owner = Owner();
  if (owner == nullptr) return;
  RecordHistory(link_->Text());
  TRect bounds = link_->GetBounds();
  bounds.a.x -= 1;
  bounds.b.x += 1;
  bounds.a.y -= 1;
  bounds.b.y += kListRows;
  bounds.Intersect(owner->GetExtent());
  bounds.b.y -= 1;
  std::unique_ptr<THistoryWindow> window = InitHistoryWindow(bounds);
  if (window == nullptr) return;
  if (owner->ExecView(window.get()) == cmOK) {
    link_->SetText(window->GetSelection());
    link_->DrawView();
  }
}

TPalette THistory::GetPalette() const { return kHistoryPalette; }
