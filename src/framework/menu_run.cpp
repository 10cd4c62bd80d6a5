// The modal run of an open menu: the root view (usually the menu bar) and the boxes dropped from
// it, handled in one loop. Keys act on the deepest open level; the mouse on the level under it.
#include <algorithm>
#include <vector>

#include "framework/group.h"
#include "framework/menu_view.h"

// Holds the state of one run: the chain of open levels and the result. Run feeds events to OnKey
// and OnMouse, which move the highlight, open and close levels, or set done_. Each level past the
// root was dropped by the current item of the level before it, so a change of item on a lower
// level has to close the boxes above it first.
class TMenuRun {
 public:
  explicit TMenuRun(TMenuView& root) : root_(root), levels_{&root} {}
  TMenuRun(const TMenuRun&) = delete;
  TMenuRun& operator=(const TMenuRun&) = delete;
  // Run closes the boxes itself on a normal return; this also removes them if an exception ends
  // the run.
  ~TMenuRun() { CloseFrom(1); }

  std::uint16_t Run(std::optional<TEvent> first);

 private:
  static const TMenuItem& ItemOf(const TMenuView& v, int index) {
    return v.menu_->items[static_cast<std::size_t>(index)];
  }
  int Deepest() const { return static_cast<int>(levels_.size()) - 1; }
  void SetCurrent(TMenuView& v, int index);
  void Move(TMenuView& v, int step);
  void MoveToEnd(TMenuView& v, bool last);
  int FirstSelectable(const TMenuView& v) const;
  void Open(int level);
  void CloseFrom(int level);
  void Activate(int level);
  void Choose(std::uint16_t command);
  int LevelAt(TPoint where) const;
  int ItemAt(const TMenuView& v, TPoint where) const;
  void OnKey(const TEvent& event);
  void OnMouse(const TEvent& event, bool first);
  void RememberChoice();

  TMenuView& root_;
  std::vector<TMenuView*> levels_;  // levels_[0] is the root; the rest are boxes it dropped
  bool done_ = false;
  // Stays 0 unless Choose sets it, so a run ended by Esc or a click outside returns 0.
  std::uint16_t result_ = 0;
};

std::uint16_t TMenuView::Execute() {
  TMenuRun run(*this);
  return run.Run(startEvent_);
}

void TMenuRun::SetCurrent(TMenuView& v, int index) {
  if (v.current_ == index) return;
  v.current_ = index;
  v.DrawView();
}

int TMenuRun::FirstSelectable(const TMenuView& v) const {
  const auto& items = v.menu_->items;
  // The last choice is highlighted again if its index still fits the items and is not a line.
  // Disabled items are not passed over, and a menu of nothing but lines gives -1.
  const int preferred = v.menu_->defaultIndex;
  if (preferred >= 0 && preferred < static_cast<int>(items.size()) &&
      !items[static_cast<std::size_t>(preferred)].IsLine())
    return preferred;
  for (std::size_t i = 0; i < items.size(); ++i)
    if (!items[i].IsLine()) return static_cast<int>(i);
  return -1;
}

void TMenuRun::Move(TMenuView& v, int step) {
  const int n = static_cast<int>(v.menu_->items.size());
  if (n == 0) return;
  // With nothing highlighted, the start is set so that the first step lands on an end: of 4 items,
  // step 1 gives (-1 + 1 + 4) % 4 = 0 and step -1 gives (0 - 1 + 4) % 4 = 3.
  int i = v.current_ < 0 ? (step > 0 ? -1 : 0) : v.current_;
  // At most n tries, so a menu with only lines ends the loop and keeps its highlight.
  for (int tries = 0; tries < n; ++tries) {
    i = (i + step + n) % n;
    if (!ItemOf(v, i).IsLine()) {
      SetCurrent(v, i);
      return;
    }
  }
}

void TMenuRun::MoveToEnd(TMenuView& v, bool last) {
  const int n = static_cast<int>(v.menu_->items.size());
  for (int k = 0; k < n; ++k) {
    const int i = last ? n - 1 - k : k;
    if (!ItemOf(v, i).IsLine()) {
      SetCurrent(v, i);
      return;
    }
  }
}

void TMenuRun::Open(int level) {
  TMenuView& v = *levels_[static_cast<std::size_t>(level)];
  TGroup* owner = root_.Owner();
  // Only the deepest level may drop a box, which keeps levels_ a single chain; callers close the
  // deeper ones first.
  if (owner == nullptr || v.current_ < 0 || level != Deepest()) return;
  const TMenuItem& item = ItemOf(v, v.current_);
  if (!item.IsSubMenu() || item.disabled) return;
  // Below a bar item, or beside a box item; kept inside the owner.
  const TRect itemRect = v.GetItemRect(v.current_);
  TPoint at = v.origin + (v.IsBar() ? TPoint{itemRect.a.x, 1} : TPoint{v.size.x - 3, itemRect.a.y});
  const TPoint boxSize = TMenuBox::SizeFor(*item.subMenu);
  // The inner min pulls the box left and the outer max stops it at 0: in an owner 80 wide, a box
  // of 20 wanted at 70 goes to 60, and one wider than the owner starts at 0.
  at.x = std::max(0, std::min(at.x, owner->size.x - boxSize.x));
  at.y = std::max(0, std::min(at.y, owner->size.y - boxSize.y));
  std::unique_ptr<TMenuView> box = v.NewSubView({at, at + boxSize}, item.subMenu.get());
  TMenuView* opened = box.get();
  // Set before Insert, so that the box is already highlighted when it first appears. Insert takes
  // over the box, and levels_ and childMenu_ keep plain pointers to it.
  opened->current_ = FirstSelectable(*opened);
  owner->Insert(std::move(box));
  v.childMenu_ = opened;
  levels_.push_back(opened);
}

void TMenuRun::CloseFrom(int level) {
  // Closes the deepest box first and never the root, which this run does not own. Both pointers to
  // a box are dropped before the owner deletes it.
  while (Deepest() >= level && level >= 1) {
    TMenuView* box = levels_.back();
    levels_.pop_back();
    levels_.back()->childMenu_ = nullptr;
    if (TGroup* owner = box->Owner(); owner != nullptr) owner->Delete(box);
  }
}

void TMenuRun::Choose(std::uint16_t command) {
  // Done while the boxes are still open, because the path to the choice is read from levels_. Each
  // level's index goes into its TMenu, which outlasts the box that showed it.
  RememberChoice();
  result_ = command;
  done_ = true;
}

void TMenuRun::RememberChoice() {
  for (TMenuView* v : levels_)
    if (v->current_ >= 0) v->menu_->defaultIndex = v->current_;
}

// Enter on the current item of `level`: drops its box, or chooses its command when enabled.
void TMenuRun::Activate(int level) {
  TMenuView& v = *levels_[static_cast<std::size_t>(level)];
  if (v.current_ < 0) return;
  // Open refuses any level but the deepest, so boxes beyond this one have to go first.
  CloseFrom(level + 1);
  const TMenuItem& item = ItemOf(v, v.current_);
  if (item.IsSubMenu())
    Open(level);
  else if (!item.IsLine() && !item.disabled)
    Choose(item.command);
}

int TMenuRun::LevelAt(TPoint where) const {
  // The deepest level is tried first because a box can overlap the one it dropped from, and the
  // newest must get the mouse.
  for (int k = Deepest(); k >= 0; --k)
    if (levels_[static_cast<std::size_t>(k)]->MouseInView(where)) return k;
  return -1;
}

int TMenuRun::ItemAt(const TMenuView& v, TPoint where) const {
  const TPoint local = v.MakeLocal(where);
  for (int i = 0; i < static_cast<int>(v.menu_->items.size()); ++i)
    if (!ItemOf(v, i).IsLine() && v.GetItemRect(i).Contains(local)) return i;
  return -1;
}

void TMenuRun::OnKey(const TEvent& event) {
  const int d = Deepest();
  TMenuView& v = *levels_[static_cast<std::size_t>(d)];
  const std::uint16_t key = event.keyDown.keyCode;
  const char alt = AltKeyChar(key);
  const bool hasBar = root_.IsBar();
  // Left and Right in a box dropped from the bar go to the neighbouring bar item's box.
  const auto sideStep = [&](int step) {
    // This removes the box that `v` refers to, so `v` must not be used after a side step.
    CloseFrom(1);
    Move(root_, step);
    Activate(0);
  };
  switch (key) {
    case kbEsc:
      // Esc goes back one level at a time: with a bar, a box and a second box open, the third
      // press ends the run.
      if (d == 0)
        done_ = true;
      else
        CloseFrom(d);
      return;
    case kbEnter: Activate(d); return;
    case kbHome:
    case kbEnd: MoveToEnd(v, key == kbEnd); return;
    case kbLeft:
    case kbRight:
      if (v.IsBar())
        Move(v, key == kbLeft ? -1 : 1);
      else if (key == kbRight && v.current_ >= 0 && ItemOf(v, v.current_).IsSubMenu())
        Activate(d);
      else if (hasBar && d == 1)
        sideStep(key == kbLeft ? -1 : 1);
      else if (key == kbLeft && d > 0)
        CloseFrom(d);
      return;
    case kbUp:
    case kbDown:
      if (v.IsBar()) {
        if (key == kbDown) Activate(d);
      } else {
        Move(v, key == kbUp ? -1 : 1);
      }
      return;
    default: break;
  }
  // An Alt key counts as its plain letter on the deepest level first. Only an Alt key that finds
  // nothing there is then tried on the bar.
  const char letter = alt != 0 ? alt : static_cast<char>(event.keyDown.CharCode());
  if (letter != 0) {
    if (const int i = v.FindItem(letter); i >= 0) {
      SetCurrent(v, i);
      Activate(d);
      return;
    }
    if (alt != 0 && hasBar && d > 0) {
      if (const int i = root_.FindItem(alt); i >= 0) {
        CloseFrom(1);
        SetCurrent(root_, i);
        Activate(0);
        return;
      }
    }
  }
  // Last resort: a key bound to an item is looked up from the root, whatever level is open. The
  // command's current state is asked for here, not the item's `disabled` flag.
  if (TMenuItem* item = root_.HotKey(key); item != nullptr && TView::CommandEnabled(item->command))
    Choose(item->command);
}

void TMenuRun::OnMouse(const TEvent& event, bool first) {
  const int k = LevelAt(event.mouse.where);
  if (event.what == evMouseUp) {
    if (k < 0) {
      done_ = true;
      return;
    }
    const TMenuView& v = *levels_[static_cast<std::size_t>(k)];
    const int i = ItemAt(v, event.mouse.where);
    // Releasing over the bar, a submenu item or a disabled one chooses nothing and leaves the open
    // boxes as they are.
    if (i >= 0 && !v.IsBar() && !ItemOf(v, i).IsSubMenu() && !ItemOf(v, i).disabled) Choose(ItemOf(v, i).command);
    return;
  }
  if (k < 0) {
    if (event.what == evMouseDown) done_ = true;  // a click outside every menu closes them all
    return;
  }
  TMenuView& v = *levels_[static_cast<std::size_t>(k)];
  const int i = ItemAt(v, event.mouse.where);
  // A second click on the bar item whose box is open closes the menu.
  if (event.what == evMouseDown && !first && v.IsBar() && i >= 0 && i == v.current_ && Deepest() > k) {
    done_ = true;
    return;
  }
  if (i < 0) return;
  // Moving within the item whose box is already open changes nothing, which avoids closing and
  // reopening the box on each mouse event. Any other item closes the deeper levels before it is
  // highlighted.
  if (i != v.current_ || Deepest() == k) {
    CloseFrom(k + 1);
    SetCurrent(v, i);
    if (ItemOf(v, i).IsSubMenu()) Open(k);
  }
}

std::uint16_t TMenuRun::Run(std::optional<TEvent> first) {
  root_.UpdateMenu();
  root_.current_ = FirstSelectable(root_);
  root_.DrawView();
  while (!done_) {
    TEvent event;
    // The event that started the menu is handled once, as the first of the loop; after that events
    // come from the root view.
    const bool isFirst = first.has_value();
    if (isFirst) {
      event = *first;
      first.reset();
    } else {
      root_.GetEvent(event);
    }
    if (event.what == evKeyDown) {
      OnKey(event);
    } else if ((event.what & (evMouseDown | evMouseUp | evMouseMove | evMouseAuto)) != 0) {
      OnMouse(event, isFirst);
    } else if (event.what == evCommand) {
      // A command from elsewhere (the status line) closes the menu and is handled afterwards.
      if (event.message.command != cmMenu) root_.PutEvent(event);
      done_ = true;
    }
  }
  // The boxes are gone before the result is returned, so the caller acts on the command with the
  // menu closed.
  CloseFrom(1);
  if (root_.IsBar()) root_.current_ = -1;
  root_.DrawView();
  return result_;
}
