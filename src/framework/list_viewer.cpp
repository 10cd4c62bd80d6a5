/*
 * Shows a range of numbered items in columns and keeps one of them focused. Keys, the mouse and
 * the vertical scroll bar lead to FocusItemNum, which clamps the number and passes it to
 * FocusItem; that sets the bar and moves topItem_ so the item stays in sight. FocusItem does not
 * redraw after moving topItem_, so its callers here call DrawView next. The range has to be set
 * before an item is focused, as TListBox does when it takes a new collection.
 */
#include "framework/list_viewer.h"

#include <algorithm>

#include "framework/collection.h"
#include "framework/group.h"
#include "framework/scroll_bar.h"

namespace {

constexpr std::uint8_t kListViewerPalette[] = {26, 26, 27, 28, 29};
constexpr char kColumnDivider = '\xB3';  // │
constexpr char kEmptyText[] = "<empty>";
// While the mouse is held outside the list, the focus moves one item every this many repeats.
constexpr int kMouseAutosToSkip = 4;
// Monochrome marks of the focused and the selected items.
constexpr char kFocusMarkers[] = {'\xAF', '\xAE'};     // » «
constexpr char kSelectedMarkers[] = {'\x1A', '\x1B'};  // → ←

}  // namespace

// numCols_ is kept at 1 or more because the column width is a division by it.
TListViewer::TListViewer(const TRect& bounds, int numCols, TScrollBar* hScrollBar, TScrollBar* vScrollBar)
    : TView(bounds), numCols_(std::max(numCols, 1)), hScrollBar_(hScrollBar), vScrollBar_(vScrollBar) {
  options |= ofFirstClick | ofSelectable;
  eventMask |= evBroadcast;
  if (vScrollBar_ != nullptr) {
    // In one column a page is one item less than the height, so 10 rows step by 9 and one item
    // stays in sight. With 2 columns of 10 rows a page is all 20 items and an arrow moves 10, a
    // whole column.
    if (numCols_ == 1)
      vScrollBar_->SetStep(size.y - 1, 1);
    else
      vScrollBar_->SetStep(size.y * numCols_, size.y);
  }
  if (hScrollBar_ != nullptr) hScrollBar_->SetStep(size.x / numCols_, 1);
}

std::string TListViewer::GetText(int, int) const { return {}; }

bool TListViewer::IsSelected(int item) const { return item == focused_; }

void TListViewer::SelectItem(int) { Message(Owner(), evBroadcast, cmListItemSelected, this); }

void TListViewer::FocusItem(int item) {
  focused_ = item;
  if (vScrollBar_ != nullptr)
    vScrollBar_->SetValue(item);
  else
    DrawView();
  // Without rows there is nothing to scroll, and the remainders by size.y below would divide by
  // zero.
  if (size.y <= 0) return;
  const int page = size.y * numCols_;
  // One column scrolls just far enough: with 10 rows from item 0, focusing 12 makes 3 the top.
  // Several columns keep topItem_ at the start of a column: with 2 columns of 10, focusing 25
  // gives 25 - 5 - 10 = 10, so items 10 to 29 show.
  if (item < topItem_)
    topItem_ = numCols_ == 1 ? item : item - item % size.y;
  else if (item >= topItem_ + page)
    topItem_ = numCols_ == 1 ? item - size.y + 1 : item - item % size.y - size.y * (numCols_ - 1);
}

void TListViewer::FocusItemNum(int item) {
  // An empty list has no valid item, and std::clamp needs its upper bound, here -1, not to be
  // below its lower one.
  if (range_ == 0) return;
  FocusItem(std::clamp(item, 0, range_ - 1));
}

void TListViewer::SetRange(int range) {
  range_ = std::max(range, 0);
  // A shorter range pulls the focus back to its last item, and topItem_ must not stay beyond the
  // focus. With focus 8 and top 6, a range of 5 makes both 4.
  focused_ = std::clamp(focused_, 0, std::max(range_ - 1, 0));
  topItem_ = std::min(topItem_, focused_);
  if (vScrollBar_ != nullptr)
    vScrollBar_->SetParams(focused_, 0, range_ - 1, vScrollBar_->PgStep(), vScrollBar_->ArStep());
  else
    DrawView();
}

void TListViewer::ChangeBounds(const TRect& bounds) {
  TView::ChangeBounds(bounds);
  if (hScrollBar_ != nullptr) hScrollBar_->SetStep(size.x / numCols_, hScrollBar_->ArStep());
  if (vScrollBar_ != nullptr) vScrollBar_->SetStep(size.y, vScrollBar_->ArStep());
}

void TListViewer::Draw() {
  const bool active = (state & (sfSelected | sfActive)) == (sfSelected | sfActive);
  const auto normal = static_cast<std::uint8_t>(GetColor(active ? 1 : 2));
  const auto focusedColor = static_cast<std::uint8_t>(GetColor(3));
  const auto selectedColor = static_cast<std::uint8_t>(GetColor(4));
  const auto divider = static_cast<std::uint8_t>(GetColor(5));
  const int indent = hScrollBar_ != nullptr ? hScrollBar_->Value() : 0;
  const int width = ColumnWidth();

  for (int y = 0; y < size.y; ++y) {
    TDrawBuffer row;
    for (int c = 0; c < numCols_; ++c) {
      // Items run down each column before the next one starts: with 10 rows and top 0, row 3 of
      // the second column is item 13.
      const int item = c * size.y + y + topItem_;
      const int column = c * width;
      std::uint8_t color = normal;
      const char* markers = nullptr;
      // The focus colour wins over the selected one. In an inactive list this test fails, and the
      // default IsSelected then shows the focused item as selected.
      if (active && item == focused_ && range_ > 0) {
        color = focusedColor;
        SetCursor(column + 1, y);
        markers = kFocusMarkers;
      } else if (item < range_ && IsSelected(item)) {
        color = selectedColor;
        markers = kSelectedMarkers;
      }
      row.MoveChar(column, ' ', color, width);
      if (item < range_) {
        // The text is asked for with the indent added, so that a full column is left once the
        // first `indent` characters are dropped.
        const std::string text = GetText(item, width + indent);
        if (static_cast<int>(text.size()) > indent)
          row.MoveStr(column + 1, std::string_view(text).substr(static_cast<std::size_t>(indent)), color, width);
        if (ShowMarkers() && markers != nullptr) {
          row.PutChar(column, markers[0]);
          row.PutChar(column + width - 2, markers[1]);
        }
      } else if (y == 0 && c == 0) {
        row.MoveStr(column + 1, kEmptyText, static_cast<std::uint8_t>(GetColor(1)));
      }
      // Drawn last, over any text that reached this cell. ColumnWidth is one more than the even
      // share, so in a view 30 cells wide a single column is 31 wide and its divider at cell 30 is
      // not written out.
      row.MoveChar(column + width - 1, kColumnDivider, divider, 1);
    }
    WriteLine(0, y, size.x, 1, row);
  }
}

int TListViewer::ItemAt(TPoint local) const { return local.y + size.y * (local.x / ColumnWidth()) + topItem_; }

void TListViewer::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  switch (event.what) {
    case evMouseDown:
      TrackMouse(event);
      ClearEvent(event);
      break;
    case evKeyDown:
      if (HandleKey(event)) ClearEvent(event);
      break;
    case evBroadcast:
      if ((options & ofSelectable) == 0 || event.message.infoPtr == nullptr) break;
      if (event.message.command == cmScrollBarClicked &&
          (event.message.infoPtr == hScrollBar_ || event.message.infoPtr == vScrollBar_)) {
        Select();
      } else if (event.message.command == cmScrollBarChanged) {
        // The bar's value is the focused item's number, so moving the bar moves the focus and not
        // just the visible part.
        if (event.message.infoPtr == vScrollBar_) {
          FocusItemNum(vScrollBar_->Value());
          DrawView();
        } else if (event.message.infoPtr == hScrollBar_) {
          DrawView();
        }
      }
      break;
    default: break;
  }
}

// The focus follows the mouse while the button is held; held above or below the list, it moves
// on every few repeats. A double click chooses the item.
void TListViewer::TrackMouse(TEvent& event) {
  // Read now because MouseEvent below puts later events into `event`.
  const bool doubleClick = event.mouse.doubleClick;
  int oldItem = focused_;
  int newItem = MouseInView(event.mouse.where) ? ItemAt(MakeLocal(event.mouse.where)) : oldItem;
  int autos = 0;
  do {
    if (newItem != oldItem) {
      FocusItemNum(newItem);
      DrawView();
    }
    oldItem = newItem;
    const TPoint mouse = MakeLocal(event.mouse.where);
    if (MouseInView(event.mouse.where)) {
      newItem = ItemAt(mouse);
      continue;
    }
    // Only repeats are counted, so moving the mouse outside does not speed up the scrolling: three
    // repeats pass and the fourth moves the focus.
    if (event.what == evMouseAuto) ++autos;
    if (autos < kMouseAutosToSkip) continue;
    autos = 0;
    if (numCols_ == 1) {
      if (mouse.y < 0)
        newItem = focused_ - 1;
      else if (mouse.y >= size.y)
        newItem = focused_ + 1;
    } else if (mouse.x < 0) {
      newItem = focused_ - size.y;
    } else if (mouse.x >= size.x) {
      newItem = focused_ + size.y;
    } else if (mouse.y < 0) {
      newItem = focused_ - focused_ % size.y;
    } else if (mouse.y >= size.y) {
      newItem = focused_ - focused_ % size.y + size.y - 1;
    }
  } while (MouseEvent(event, evMouseMove | evMouseAuto));
  FocusItemNum(newItem);
  DrawView();
  // The focus is 0 in an empty list too, so the range test keeps a double click there from
  // choosing an item.
  if (doubleClick && focused_ < range_) SelectItem(focused_);
}

bool TListViewer::HandleKey(const TEvent& event) {
  int newItem = focused_;
  if (event.keyDown.CharCode() == ' ' && focused_ < range_) {
    SelectItem(focused_);
  } else {
    const int page = size.y * numCols_;
    switch (CtrlToArrow(event.keyDown.keyCode)) {
      case kbUp: newItem = focused_ - 1; break;
      case kbDown: newItem = focused_ + 1; break;
      case kbRight:
        // Returning false leaves the event uncleared, so with one column the sideways keys stay
        // available to other views.
        if (numCols_ == 1) return false;
        newItem = focused_ + size.y;
        break;
      case kbLeft:
        if (numCols_ == 1) return false;
        newItem = focused_ - size.y;
        break;
      case kbPgDn: newItem = focused_ + page; break;
      case kbPgUp: newItem = focused_ - page; break;
      case kbHome: newItem = topItem_; break;
      // The last cell of the page may lie beyond the items; FocusItemNum below brings it back to
      // the last one.
      case kbEnd: newItem = topItem_ + page - 1; break;
      case kbCtrlPgDn: newItem = range_ - 1; break;
      case kbCtrlPgUp: newItem = 0; break;
      default: return false;
    }
  }
  FocusItemNum(newItem);
  DrawView();
  return true;
}

void TListViewer::SetState(std::uint16_t aState, bool enable) {
  // The base class goes first so that GetState below sees the new flags.
  TView::SetState(aState, enable);
  if ((aState & (sfSelected | sfActive | sfVisible)) == 0) return;
  const bool showBars = GetState(sfActive) && GetState(sfVisible);
  for (TScrollBar* bar : {hScrollBar_, vScrollBar_}) {
    if (bar == nullptr) continue;
    if (showBars)
      bar->Show();
    else
      bar->Hide();
  }
  DrawView();
}

TPalette TListViewer::GetPalette() const { return kListViewerPalette; }

TListBox::TListBox(const TRect& bounds, int numCols, TScrollBar* scrollBar)
    : TListViewer(bounds, numCols, nullptr, scrollBar) {
  SetRange(0);
}

void TListBox::NewList(TCollectionBase* list) {
  list_ = list;
  // The count is taken once, so a collection that changes later needs another NewList call for the
  // range to follow.
  SetRange(list_ != nullptr ? list_->Count() : 0);
  if (Range() > 0) FocusItem(0);
  DrawView();
}

std::string TListBox::GetText(int item, int maxChars) const {
  // The cast gives nullptr both for no list and for a collection of another item type, and such
  // rows stay blank.
  const auto* strings = dynamic_cast<const TCollection<std::string>*>(list_);
  if (strings == nullptr || item < 0 || item >= strings->Count() || maxChars <= 0) return {};
  return strings->At(item)->substr(0, static_cast<std::size_t>(maxChars));
}
