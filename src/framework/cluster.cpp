/*
 * Lays out captions in columns, draws them with an icon and a mark, and turns arrows, hot letters,
 * space and clicks into changes of a 16-bit value. TCluster owns the cursor item sel_ and the
 * value, while the descendants give the value its meaning through Mark, Press and MovedTo. Input
 * first settles sel_, then calls these hooks, then redraws. Column is the single source of the
 * horizontal layout, shared by drawing, cursor placement and mouse hits.
 */
#include "framework/cluster.h"

#include <algorithm>
#include <cstring>

#include "framework/hot_key.h"

namespace {

constexpr std::uint8_t kClusterPalette[] = {16, 17, 18, 18, 31};
// Columns between an item's start and its caption: the icon.
constexpr int kIconWidth = 5;
// Columns from the widest caption of a column to the start of the next column.
constexpr int kColumnGap = 6;
constexpr char kFocusMarker = '\xAF';  // » before the selected item (monochrome)

}  // namespace

std::unique_ptr<TSItem> NewSItem(std::string_view value, std::unique_ptr<TSItem> next) {
  auto item = std::make_unique<TSItem>();
  item->value = std::string(value);
  item->next = std::move(next);
  return item;
}

std::unique_ptr<TSItem> SItems(std::initializer_list<std::string_view> values) {
  std::unique_ptr<TSItem> list;
  // Going backwards puts the first caption at the head, since each new item goes in front of the
  // list.
  for (auto it = std::rbegin(values); it != std::rend(values); ++it) list = NewSItem(*it, std::move(list));
  return list;
}

TCluster::TCluster(const TRect& bounds, std::unique_ptr<TSItem> strings) : TView(bounds) {
  options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess;
  // Unlink the list item by item, so that a long list is not destroyed recursively.
  while (strings) {
    strings_.push_back(std::move(strings->value));
    strings = std::move(strings->next);
  }
  SetCursor(2, 0);
  ShowCursor();
}

void TCluster::MovedTo(int) {}

std::size_t TCluster::DataSize() { return sizeof value_; }

void TCluster::GetData(void* record) { std::memcpy(record, &value_, sizeof value_); }

void TCluster::SetData(const void* record) {
  std::memcpy(&value_, record, sizeof value_);
  DrawView();
}

// Adds up the widest caption of each column before the item's own. The start at minus the gap
// makes the first column come out at 0. With 3 rows and a widest first caption of 5, item 3 starts
// at 5 + 6 = 11: five columns of icon, five of caption and one blank.
int TCluster::Column(int item) const {
  if (size.y <= 0 || item < size.y) return 0;
  int column = -kColumnGap;
  int width = 0;
  int length = 0;
  for (int i = 0; i <= item; ++i) {
    if (i % size.y == 0) {
      column += width + kColumnGap;
      width = 0;
    }
    // Past the last item the previous length is kept, so positions beyond the end still grow and
    // the search in FindSel comes to an end.
    if (i < ItemCount()) length = CStrLen(strings_[static_cast<std::size_t>(i)]);
    width = std::max(width, length);
  }
  return column;
}

int TCluster::FindSel(TPoint p) const {
  if (size.y <= 0 || !GetExtent().Contains(p)) return -1;
  // Steps a whole column at a time while the point is at or beyond the next column's start. The
  // result can be an empty cell under a short last column, hence the check against the count.
  int first = 0;
  while (p.x >= Column(first + size.y)) first += size.y;
  const int item = first + p.y;
  return item < ItemCount() ? item : -1;
}

void TCluster::DrawBox(std::string_view icon, char marker) {
  const std::uint16_t normal = GetColor(0x0301);
  const std::uint16_t selected = GetColor(0x0402);
  const bool focusShown = (state & sfSelected) != 0;
  // Rounded up, so a partly filled last column counts: 7 items in 3 rows give 3 columns.
  const int columns = size.y > 0 ? (ItemCount() + size.y - 1) / size.y : 0;
  for (int y = 0; y < size.y; ++y) {
    TDrawBuffer row;
    row.MoveChar(0, ' ', static_cast<std::uint8_t>(normal), size.x);
    for (int c = 0; c < columns; ++c) {
      const int item = c * size.y + y;
      if (item >= ItemCount()) continue;
      const int column = Column(item);
      if (column >= size.x) continue;
      const std::uint16_t colors = item == sel_ && focusShown ? selected : normal;
      // Fills to the right edge; a further column then overwrites its part, so the highlight ends
      // where the next column begins.
      row.MoveChar(column, ' ', static_cast<std::uint8_t>(colors), size.x - column);
      row.MoveCStr(column, icon, colors);
      if (Mark(item)) row.PutChar(column + 2, marker);
      row.MoveCStr(column + kIconWidth, strings_[static_cast<std::size_t>(item)], colors);
      if (ShowMarkers() && focusShown && item == sel_) row.PutChar(column, kFocusMarker);
    }
    WriteBuf(0, y, size.x, 1, row);
  }
  // Row divides by the height, so a view without rows must not call it.
  SetCursor(Column(sel_) + 2, size.y > 0 ? Row(sel_) : 0);
}

void TCluster::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.what == evMouseDown) {
    TrackMouse(event);
  } else if (event.what == evKeyDown) {
    const bool focused = (state & sfFocused) != 0;
    if (focused && HandleArrow(CtrlToArrow(event.keyDown.keyCode))) {
      ClearEvent(event);
    } else if (HandleHotKey(event)) {
      ClearEvent(event);
    } else if (focused && event.keyDown.CharCode() == ' ' && ItemCount() > 0) {
      Press(sel_);
      DrawView();
      ClearEvent(event);
    }
  }
}

// A click puts the cursor on the item; letting the button go on the same item chooses it.
void TCluster::TrackMouse(TEvent& event) {
  const int clicked = FindSel(MakeLocal(event.mouse.where));
  // Only the cursor moves here, without MovedTo, so radio buttons keep their value until the mouse
  // button is let go.
  if (clicked >= 0) sel_ = clicked;
  DrawView();
  do {
    // The cursor is visible only while letting go would choose the item.
    if (FindSel(MakeLocal(event.mouse.where)) == sel_)
      ShowCursor();
    else
      HideCursor();
  } while (MouseEvent(event, evMouseMove));
  ShowCursor();
  if (FindSel(MakeLocal(event.mouse.where)) == sel_ && sel_ < ItemCount()) {
    Press(sel_);
    DrawView();
  }
  ClearEvent(event);
}

// Up and Down move through the items, wrapping; Right and Left move a column over.
bool TCluster::HandleArrow(std::uint16_t key) {
  const int count = ItemCount();
  if (count == 0 || size.y <= 0) return false;
  int s = sel_;
  switch (key) {
    case kbUp: s = s > 0 ? s - 1 : count - 1; break;
    case kbDown: s = s + 1 < count ? s + 1 : 0; break;
    case kbRight:
      s += size.y;
      if (s >= count) {
        // Past the last column, Right goes to the next row of the first one: with 7 items in 3
        // rows, item 4 gives 7, then 8 % 3 = 2. With fewer items than rows the result may not
        // exist, and the cursor goes to item 0.
        s = (s + 1) % size.y;
        if (s >= count) s = 0;
      }
      break;
    case kbLeft:
      if (s > 0) {
        s -= size.y;
        if (s < 0) {
          // Left from the first column goes to the last column, one row up: with 7 items in 3
          // rows, item 1 gives -2, then 9 - 2 - 1 = 6. Item 2 would give 7, which does not exist,
          // so it is cut to 6.
          s = (count + size.y - 1) / size.y * size.y + s - 1;
          if (s >= count) s = count - 1;
        }
      } else {
        s = count - 1;
      }
      break;
    default: return false;
  }
  MoveSel(s);
  return true;
}

void TCluster::MoveSel(int item) {
  sel_ = item;
  MovedTo(sel_);
  DrawView();
}

// Alt with an item's hot letter chooses it from anywhere in the dialog; the letter alone does
// while the cluster is focused or once the focused control has passed the key on.
bool TCluster::HandleHotKey(const TEvent& event) {
  const bool plainLetter = (state & sfFocused) != 0 || InPostProcess(*this);
  for (int i = 0; i < ItemCount(); ++i) {
    if (!IsHotKey(event, HotKey(strings_[static_cast<std::size_t>(i)]), plainLetter)) continue;
    // When the focus is refused nothing changes, yet the key still counts as handled.
    if (Focus()) {
      sel_ = i;
      MovedTo(sel_);
      Press(sel_);
      DrawView();
    }
    return true;
  }
  return false;
}

void TCluster::SetState(std::uint16_t aState, bool enable) {
  TView::SetState(aState, enable);
  if ((aState & sfSelected) != 0) DrawView();
}

TPalette TCluster::GetPalette() const { return kClusterPalette; }

bool TCheckBoxes::Mark(int item) const { return item < 16 && (Value() & (1u << item)) != 0; }

void TCheckBoxes::Press(int item) {
  // Only items 0 to 15 have a bit; a value of 5 marks items 0 and 2.
  if (item < 16) SetValue(static_cast<std::uint16_t>(Value() ^ (1u << item)));
}

void TCheckBoxes::Draw() { DrawBox(" [ ] ", 'X'); }

bool TRadioButtons::Mark(int item) const { return item == Value(); }

void TRadioButtons::Press(int item) { SetValue(static_cast<std::uint16_t>(item)); }

void TRadioButtons::MovedTo(int item) { SetValue(static_cast<std::uint16_t>(item)); }

void TRadioButtons::SetData(const void* record) {
  TCluster::SetData(record);
  // Only the cursor is limited to the items: a value of 9 with three items puts it on item 2 and
  // leaves none marked. The inner maximum keeps the range valid for an empty cluster.
  SetSel(std::clamp(static_cast<int>(Value()), 0, std::max(ItemCount() - 1, 0)));
  DrawView();
}

void TRadioButtons::Draw() { DrawBox(" ( ) ", '\x07'); }
