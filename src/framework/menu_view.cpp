/*
 * Draws the menu bar and the dropped boxes, and turns keys, clicks and commands into menu choices.
 * A TMenuView works on a TMenu it only points to; TMenuBar alone owns one, the root of the tree,
 * and boxes point into its submenus. HandleEvent either opens the menu through DoSelect, which
 * runs the view modally in its owner and posts the resulting command, or posts the command of an
 * item's own key. UpdateMenu copies the state of the command set into the items' disabled flags,
 * which FindItem and ItemColors then read.
 */
#include "framework/menu_view.h"

#include <algorithm>

#include "framework/group.h"
#include "framework/program.h"
#include "util/text.h"

namespace {

// Entry n names the owner's colour n + 1: normal text, colour 1, becomes application entry 2, and
// the selected hot letter, colour 6, becomes entry 7.
constexpr std::uint8_t cpMenuView[] = {2, 3, 4, 5, 6, 7};

// Box frame characters: corners, lines and the tees of a separator.
constexpr char kTopLeft = '\xDA', kTopRight = '\xBF', kBottomLeft = '\xC0', kBottomRight = '\xD9';
constexpr char kHorizontal = '\xC4', kVertical = '\xB3', kTeeLeft = '\xC3', kTeeRight = '\xB4';
constexpr char kSubMenuMark = '\x10';

}  // namespace

// ---- TMenuView

TMenuView::TMenuView(const TRect& bounds, TMenu* menu, TMenuView* parentMenu)
    : TView(bounds), menu_(menu), parentMenu_(parentMenu) {
  eventMask |= evBroadcast;
}

TPalette TMenuView::GetPalette() const { return cpMenuView; }

// The low byte colours the text and the high byte the hot letter. A disabled item has the same
// number in both, so its hot letter does not stand out.
std::uint16_t TMenuView::ItemColors(const TMenuItem& item, bool highlighted) const {
  if (item.disabled) return GetColor(highlighted ? 0x0505 : 0x0202);
  return GetColor(highlighted ? 0x0604 : 0x0301);
}

int TMenuView::FindItem(char ch) const {
  if (menu_ == nullptr || ch == 0) return -1;
  const char wanted = UpCaseChar(ch);
  for (std::size_t i = 0; i < menu_->items.size(); ++i) {
    const TMenuItem& item = menu_->items[i];
    // The leading :: picks the free function that reads a letter from a name; inside the class the
    // plain name would find the member that searches by key code. With duplicate letters the first
    // enabled item wins.
    if (!item.IsLine() && !item.disabled && ::HotKey(item.name) == wanted) return static_cast<int>(i);
  }
  return -1;
}

namespace {

// Searches depth first in menu order, so the first match wins, including one inside an earlier
// submenu. The disabled flag plays no part; HandleEvent asks CommandEnabled before it posts
// anything.
TMenuItem* FindKey(TMenu& menu, std::uint16_t keyCode) {
  for (TMenuItem& item : menu.items) {
    if (item.IsSubMenu()) {
      if (TMenuItem* found = FindKey(*item.subMenu, keyCode)) return found;
    } else if (!item.IsLine() && item.command != 0 && item.keyCode == keyCode && keyCode != kbNoKey) {
      return &item;
    }
  }
  return nullptr;
}

bool Update(TMenu& menu) {
  bool changed = false;
  for (TMenuItem& item : menu.items) {
    if (item.IsSubMenu()) {
      // The recursive call stands on the left of || so that it runs even when a change was already
      // found; the other way round, later submenus would keep stale flags.
      changed = Update(*item.subMenu) || changed;
    } else if (!item.IsLine() && item.command != 0) {
      const bool disabled = !TView::CommandEnabled(item.command);
      changed = changed || disabled != item.disabled;
      item.disabled = disabled;
    }
  }
  return changed;
}

}  // namespace

TMenuItem* TMenuView::HotKey(std::uint16_t keyCode) const {
  return menu_ != nullptr ? FindKey(*menu_, keyCode) : nullptr;
}

bool TMenuView::UpdateMenu() { return menu_ != nullptr && Update(*menu_); }

// The call first descends to the innermost open box, then climbs back through the parents. If the
// highlighted item in a box has no context, the item it was dropped from is asked next; levels
// without a highlight are skipped.
std::uint16_t TMenuView::GetHelpCtx() const {
  if (childMenu_ != nullptr) return childMenu_->GetHelpCtx();
  for (const TMenuView* v = this; v != nullptr; v = v->parentMenu_) {
    if (v->menu_ == nullptr || v->current_ < 0) continue;
    const TMenuItem& item = v->menu_->items[static_cast<std::size_t>(v->current_)];
    if (item.helpCtx != hcNoContext) return item.helpCtx;
  }
  return helpCtx;
}

std::unique_ptr<TMenuView> TMenuView::NewSubView(const TRect& bounds, TMenu* subMenu) {
  return std::make_unique<TMenuBox>(bounds, subMenu, this);
}

void TMenuView::DoSelect(TEvent& event) {
  if (Owner() == nullptr) return;
  // The opening key or click is copied before ClearEvent wipes it. A command such as cmMenu is not
  // kept, so the menu then opens without a start event.
  if (event.what != evCommand) startEvent_ = event;
  ClearEvent(event);
  const std::uint16_t command = Owner()->ExecView(this);
  startEvent_.reset();
  if (command != 0 && CommandEnabled(command)) PutEvent(TEvent::Command(command));
}

void TMenuView::HandleEvent(TEvent& event) {
  if (menu_ == nullptr) return;
  switch (event.what) {
    case evMouseDown: DoSelect(event); break;
    case evKeyDown:
      // Hot letters are looked up among this menu's own items only and come before item keys: an
      // Alt key that is both opens the menu instead of posting the item's command.
      if (FindItem(AltKeyChar(event.keyDown.keyCode)) >= 0) {
        DoSelect(event);
      } else if (TMenuItem* item = HotKey(event.keyDown.keyCode); item != nullptr && CommandEnabled(item->command)) {
        ClearEvent(event);
        PutEvent(TEvent::Command(item->command));
      }
      break;
    case evCommand:
      if (event.message.command == cmMenu) DoSelect(event);
      break;
    case evBroadcast:
      if (event.message.command == cmCommandSetChanged && UpdateMenu()) DrawView();
      break;
    default: break;
  }
}

// ---- TMenuBar

TMenuBar::TMenuBar(const TRect& bounds, TMenu menu)
    : TMenuView(bounds, nullptr, nullptr), ownedMenu_(std::make_unique<TMenu>(std::move(menu))) {
  // The base class is built before ownedMenu_ exists, so it starts with nullptr and receives the
  // pointer here.
  SetMenu(ownedMenu_.get());
  growMode = gfGrowHiX;
  options |= ofPreProcess;
  UpdateMenu();
}

TMenuBar::~TMenuBar() {
  if (TProgram::menuBar == this) TProgram::menuBar = nullptr;
}

// Items lie side by side from column 1, each with a blank on both sides. Names of 4 and 5
// characters take columns 1-6 and 7-13. An index outside the menu gives an empty rectangle.
TRect TMenuBar::GetItemRect(int index) const {
  int x = 1;
  for (int i = 0; i < static_cast<int>(Menu()->items.size()); ++i) {
    const int width = CStrLen(Menu()->items[static_cast<std::size_t>(i)].name) + 2;
    if (i == index) return {x, 0, x + width, 1};
    x += width;
  }
  return {};
}

void TMenuBar::Draw() {
  TDrawBuffer b;
  b.MoveChar(0, ' ', static_cast<std::uint8_t>(GetColor(0x0301) & 0xFF), size.x);
  for (int i = 0; i < static_cast<int>(Menu()->items.size()); ++i) {
    const TMenuItem& item = Menu()->items[static_cast<std::size_t>(i)];
    const TRect r = GetItemRect(i);
    // An item that would pass the right edge is left out whole, and so are those after it.
    if (r.b.x > size.x) break;
    const std::uint16_t colors = ItemColors(item, i == CurrentIndex());
    b.MoveChar(r.a.x, ' ', static_cast<std::uint8_t>(colors & 0xFF), r.Width());
    b.MoveCStr(r.a.x + 1, item.name, colors);
  }
  WriteLine(0, 0, size.x, 1, b);
}

// ---- TMenuBox

TPoint TMenuBox::SizeFor(const TMenu& menu) {
  // The 6 columns are margin, frame and blank on each side. A name of 4 with a key text of 2 needs
  // 4 + 6 + 2 + 2 = 14: the name at columns 3-6, two blanks, the key at 9-10.
  int width = 10;
  for (const TMenuItem& item : menu.items) {
    if (item.IsLine()) continue;
    int w = CStrLen(item.name) + 6;
    if (item.IsSubMenu())
      w += 3;
    else if (!item.keyText.empty())
      w += static_cast<int>(item.keyText.size()) + 2;
    width = std::max(width, w);
  }
  return {width, static_cast<int>(menu.items.size()) + 2};
}

TMenuBox::TMenuBox(const TRect& bounds, TMenu* menu, TMenuView* parentMenu) : TMenuView(bounds, menu, parentMenu) {
  state |= sfShadow;
  // The menu is read here, so a box needs a non-null one, and only the top-left corner of the
  // given bounds counts.
  const TPoint s = SizeFor(*menu);
  SetBounds({bounds.a, bounds.a + s});
}

TRect TMenuBox::GetItemRect(int index) const { return {2, index + 1, size.x - 2, index + 2}; }

void TMenuBox::Draw() {
  const std::uint16_t normal = GetColor(0x0301);
  const auto frameAttr = static_cast<std::uint8_t>(normal & 0xFF);
  TDrawBuffer b;
  const auto frameRow = [&](int y, char left, char fill, char right) {
    b.MoveChar(0, ' ', frameAttr, size.x);
    b.PutChar(1, left);
    b.MoveChar(2, fill, 0, size.x - 4);
    b.PutChar(size.x - 2, right);
    WriteLine(0, y, size.x, 1, b);
  };
  frameRow(0, kTopLeft, kHorizontal, kTopRight);
  for (int i = 0; i < static_cast<int>(Menu()->items.size()); ++i) {
    const TMenuItem& item = Menu()->items[static_cast<std::size_t>(i)];
    if (item.IsLine()) {
      frameRow(i + 1, kTeeLeft, kHorizontal, kTeeRight);
      continue;
    }
    const std::uint16_t colors = ItemColors(item, i == CurrentIndex());
    b.MoveChar(0, ' ', frameAttr, size.x);
    b.PutChar(1, kVertical);
    b.PutChar(size.x - 2, kVertical);
    // The item's colours cover only the inside of the frame, which keeps the normal colour. This
    // fill must come before the name, mark and key text, or it would blank them.
    b.MoveChar(2, ' ', static_cast<std::uint8_t>(colors & 0xFF), size.x - 4);
    b.MoveCStr(3, item.name, colors);
    if (item.IsSubMenu())
      b.PutChar(size.x - 4, kSubMenuMark);
    else if (!item.keyText.empty())
      b.MoveStr(size.x - 3 - static_cast<int>(item.keyText.size()), item.keyText, 0);
    WriteLine(0, i + 1, size.x, 1, b);
  }
  frameRow(size.y - 1, kBottomLeft, kHorizontal, kBottomRight);
}
