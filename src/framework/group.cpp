/*
 * Keeps an ordered list of subviews and passes events, state changes, validation and record data
 * on to them. The current subview is one of that list or null, so the paths that take a view out
 * also clear it. Code run in a subview may insert or remove views; event, state and validation
 * loops therefore walk a snapshot, and the event and validation loops also check that each view is
 * still held. Inserting and removing both hide the view around the change of owner, so that
 * showing and hiding happen while it belongs to the group.
 */
#include "framework/group.h"

#include <algorithm>

TGroup::TGroup(const TRect& bounds) : TView(bounds) {
  options |= ofSelectable | ofBuffered;
  // The group accepts every kind of event; HandToSubview then applies each subview's own mask.
  eventMask = 0xFFFF;
  clip_ = GetExtent();
}

TGroup::~TGroup() {
  // Owner links are cut before any subview is destroyed, so none reaches back into the list while
  // it is being emptied.
  for (auto& child : children_) child.view->owner_ = nullptr;
  current_ = nullptr;
  // Front views first, as they were drawn last.
  while (!children_.empty()) children_.pop_back();
}

// ---- Subviews

int TGroup::IndexOf(const TView* view) const {
  for (std::size_t i = 0; i < children_.size(); ++i)
    if (children_[i].view == view) return static_cast<int>(i);
  return -1;
}

TView* TGroup::Insert(std::unique_ptr<TView> view) {
  if (!view || view->owner_ != nullptr) return nullptr;
  TView* p = view.get();
  InsertChild({p, std::move(view)}, Count());
  return p;
}

TView* TGroup::InsertBefore(std::unique_ptr<TView> view, TView* target) {
  if (!view || view->owner_ != nullptr || (target != nullptr && target->owner_ != this)) return nullptr;
  TView* p = view.get();
  // In front means a higher index: a target at 2 puts the new view at 3.
  InsertChild({p, std::move(view)}, target == nullptr ? 0 : IndexOf(target) + 1);
  return p;
}

void TGroup::InsertChild(TChild child, int index) {
  TView* p = child.view;
  if ((p->options & ofCenterX) != 0) p->origin.x = (size.x - p->size.x) / 2;
  if ((p->options & ofCenterY) != 0) p->origin.y = (size.y - p->size.y) / 2;
  const std::uint16_t saved = p->state;
  // The flag is cleared while the view is linked in, so setting it below is a real change made
  // with the owner known.
  p->state &= static_cast<std::uint16_t>(~sfVisible);
  children_.insert(children_.begin() + index, std::move(child));
  p->owner_ = this;
  if ((saved & sfVisible) != 0) p->SetState(sfVisible, true);
  if ((state & sfActive) != 0) p->SetState(sfActive, true);
}

TGroup::TChild TGroup::TakeChild(TView* view) {
  // The caller must know that the view is a subview here, because the index is used unchecked.
  const int index = IndexOf(view);
  TChild child = std::move(children_[static_cast<std::size_t>(index)]);
  children_.erase(children_.begin() + index);
  if (current_ == view) current_ = nullptr;
  view->owner_ = nullptr;
  return child;
}

// The target index counts in the list after the view is taken out: moving 0 to 2 in A B C D gives
// B C A D.
void TGroup::MoveChild(int from, int to) {
  TChild child = std::move(children_[static_cast<std::size_t>(from)]);
  children_.erase(children_.begin() + from);
  children_.insert(children_.begin() + to, std::move(child));
}

std::unique_ptr<TView> TGroup::Remove(TView* view) {
  if (view == nullptr || view->owner_ != this) return nullptr;
  const std::uint16_t saved = view->state;
  // Hidden while still owned, so the group can repaint what lay beneath.
  view->Hide();
  TChild child = TakeChild(view);
  // Visible again, to be shown wherever it goes next.
  view->state = static_cast<std::uint16_t>(view->state | (saved & sfVisible));
  return std::move(child.owned);
}

void TGroup::Delete(TView* view) { Remove(view); }

void TGroup::Forget(TView* view) {
  const int index = IndexOf(view);
  if (index < 0) return;
  (void)children_[static_cast<std::size_t>(index)].owned.release();  // it is being destroyed already
  // The area, with its shadow, is noted before the view leaves the list and repainted afterwards,
  // so the dying view is not drawn again.
  TRect r = view->GetBounds();
  if ((view->state & sfShadow) != 0) r.b += ShadowSize();
  const bool visible = (view->state & sfVisible) != 0;
  children_.erase(children_.begin() + index);
  if (current_ == view) current_ = nullptr;
  view->owner_ = nullptr;
  if (visible) RedrawUnder(r, nullptr);
}

std::vector<TView*> TGroup::Snapshot() const {
  std::vector<TView*> views;
  views.reserve(children_.size());
  ForEach([&](TView* v) { views.push_back(v); });
  return views;
}

TView* TGroup::FirstMatch(std::uint16_t aState, std::uint16_t aOptions) const {
  return FirstThat(
      [&](const TView* v) { return (v->state & aState) == aState && (v->options & aOptions) == aOptions; });
}

// ---- Focus

void TGroup::SetCurrent(TView* view, TSelectMode mode) {
  if (current_ == view) return;
  // Drawing caused by the state changes is held back until the exchange is complete.
  Lock();
  if ((state & sfFocused) != 0 && current_ != nullptr) current_->SetState(sfFocused, false);
  // With enterSelect the old view stays selected, and with leaveSelect the new one is not selected
  // again. In each mode the focus still moves, and current_ changes last, so subviews asking for
  // it meanwhile see the old view.
  if (mode != enterSelect && current_ != nullptr) current_->SetState(sfSelected, false);
  if (mode != leaveSelect && view != nullptr) view->SetState(sfSelected, true);
  if ((state & sfFocused) != 0 && view != nullptr) view->SetState(sfFocused, true);
  current_ = view;
  Unlock();
}

void TGroup::ResetCurrent() { SetCurrent(FirstMatch(sfVisible, ofSelectable), normalSelect); }

TView* TGroup::FindNext(bool forwards) const {
  if (current_ == nullptr) return nullptr;
  const int n = Count();
  const int start = IndexOf(current_);
  for (int k = 1; k < n; ++k) {
    // Forwards runs down the indexes. With four views and the last one current, false tries 0, 1,
    // 2 and true tries 2, 1, 0; the current view itself is not tried.
    const int i = forwards ? (start - k + n) % n : (start + k) % n;
    TView* v = At(i);
    if ((v->state & (sfVisible | sfDisabled)) == sfVisible && (v->options & ofSelectable) != 0) return v;
  }
  return nullptr;
}

void TGroup::SelectNext(bool forwards) {
  if (TView* next = FindNext(forwards); next != nullptr) next->Select();
}

bool TGroup::FocusNext(bool forwards) {
  TView* next = FindNext(forwards);
  return next == nullptr || next->Focus();
}

// ---- Events

void TGroup::HandToSubview(TView* view, TEvent& event) {
  // Once a view has cleared the event, the loops in HandleEvent run on without effect because of
  // this test.
  if (view == nullptr || event.what == evNothing) return;
  // A disabled view still gets broadcasts.
  if ((view->state & sfDisabled) != 0 && (event.what & (positionalEvents | focusedEvents)) != 0) return;
  if (phase_ == phPreProcess && (view->options & ofPreProcess) == 0) return;
  if (phase_ == phPostProcess && (view->options & ofPostProcess) == 0) return;
  if ((event.what & view->eventMask) != 0) view->HandleEvent(event);
}

void TGroup::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  const auto toEach = [&] {
    for (TView* v : Snapshot())
      if (Holds(v)) HandToSubview(v, event);
  };
  if ((event.what & focusedEvents) != 0) {
    // A current view that also has ofPreProcess or ofPostProcess can get an uncleared event again
    // in those phases.
    phase_ = phPreProcess;
    toEach();
    phase_ = phFocused;
    // Read only now, so a change of focus made in the first phase decides who gets the event.
    HandToSubview(current_, event);
    phase_ = phPostProcess;
    toEach();
    phase_ = phFocused;
  } else if ((event.what & positionalEvents) != 0) {
    phase_ = phFocused;
    // Only the front-most view under the mouse is asked; if it is disabled, the event does not
    // fall through to one behind it.
    HandToSubview(FirstThat([&](const TView* v) { return v->ContainsMouse(event); }), event);
  } else if (event.what != evNothing) {
    phase_ = phFocused;
    toEach();
  }
}

void TGroup::SetState(std::uint16_t aState, bool enable) {
  TView::SetState(aState, enable);
  if ((aState & (sfActive | sfDragging)) != 0) {
    Lock();
    for (TView* v : Snapshot()) v->SetState(aState, enable);
    Unlock();
  }
  // Focus goes to the current subview alone, unlike the active state, which all subviews share.
  if ((aState & sfFocused) != 0 && current_ != nullptr) current_->SetState(sfFocused, enable);
  if ((aState & sfExposed) != 0) {
    // Hidden subviews are passed over, so they are not marked exposed along with the group.
    for (TView* v : Snapshot())
      if ((v->state & sfVisible) != 0) v->SetState(sfExposed, enable);
    if (!enable) FreeBuffer();
  }
}

// ---- Validation, help, data

bool TGroup::Valid(std::uint16_t command) {
  if (command == cmReleasedFocus)
    return current_ == nullptr || (current_->options & ofValidate) == 0 || current_->Valid(command);
  for (TView* v : Snapshot())
    if (Holds(v) && !v->Valid(command)) return false;
  return true;
}

std::uint16_t TGroup::GetHelpCtx() const {
  std::uint16_t h = current_ != nullptr ? current_->GetHelpCtx() : hcNoContext;
  return h != hcNoContext ? h : TView::GetHelpCtx();
}

std::size_t TGroup::DataSize() {
  std::size_t total = 0;
  for (auto& child : children_) total += child.view->DataSize();
  return total;
}

void TGroup::GetData(void* record) {
  if (record == nullptr) return;
  auto* bytes = static_cast<unsigned char*>(record);
  // Data is packed without padding: sizes of 2 and 4 bytes put the views at offsets 0 and 2. The
  // record needs room for DataSize() bytes, and reordering the subviews changes its layout.
  for (auto& child : children_) {
    child.view->GetData(bytes);
    bytes += child.view->DataSize();
  }
}

void TGroup::SetData(const void* record) {
  if (record == nullptr) return;
  const auto* bytes = static_cast<const unsigned char*>(record);
  // Must walk in the same order and by the same sizes as GetData, or each later view reads from
  // the wrong offset.
  for (auto& child : children_) {
    child.view->SetData(bytes);
    bytes += child.view->DataSize();
  }
}
