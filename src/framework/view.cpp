/*
 * Supplies the default behaviour of a view: geometry, colours, state, focus, waiting for events,
 * and access to the program's command set. Much of it climbs the owner_ chain: coordinates add up
 * origins, colours pass through one palette after another, and events are fetched from the owner.
 * Moves and state changes update the fields first and then redraw what they affect. The command
 * functions work on the one set held by TProgram::application.
 */
#include "framework/view.h"

#include <climits>

#include "framework/group.h"
#include "framework/program.h"

TView::TView(const TRect& bounds) { SetBounds(bounds); }

TView::~TView() {
  if (owner_ != nullptr) owner_->Forget(this);
}

// ---- Geometry

TRect TView::GetBounds() const { return {origin, origin + size}; }

TRect TView::GetExtent() const { return {{0, 0}, size}; }

TRect TView::GetClipRect() const {
  TRect clip = GetBounds();
  // The owner's clip is in the owner's coordinates, as are the bounds, so they are intersected
  // before the shift. With x bounds 5 to 15 and an owner clip of 0 to 12, the view gets 0 to 7.
  if (owner_ != nullptr) clip.Intersect(owner_->clip_);
  return clip.Move(-origin.x, -origin.y);
}

void TView::SetBounds(const TRect& bounds) {
  origin = bounds.a;
  size = bounds.b - bounds.a;
}

void TView::ChangeBounds(const TRect& bounds) {
  SetBounds(bounds);
  DrawView();
}

// Expects the owner to have its new size already, since the old one is computed as that size minus
// delta. Edges without a grow bit stay where they are.
void TView::CalcBounds(TRect& bounds, TPoint delta) {
  bounds = GetBounds();
  const auto grow = [this](int& edge, int ownerSize, int d) {
    if ((growMode & gfGrowRel) != 0) {
      const int oldSize = ownerSize - d;
      // Scales with rounding to the nearest cell: edge 21 in an owner growing from 80 to 100 gives
      // (2100 + 40) / 80 = 26.
      if (oldSize != 0) edge = (edge * ownerSize + oldSize / 2) / oldSize;
    } else {
      edge += d;
    }
  };
  const TPoint ownerSize = owner_ != nullptr ? owner_->size : size;
  if ((growMode & gfGrowLoX) != 0) grow(bounds.a.x, ownerSize.x, delta.x);
  if ((growMode & gfGrowHiX) != 0) grow(bounds.b.x, ownerSize.x, delta.x);
  if ((growMode & gfGrowLoY) != 0) grow(bounds.a.y, ownerSize.y, delta.y);
  if ((growMode & gfGrowHiY) != 0) grow(bounds.b.y, ownerSize.y, delta.y);
  TPoint min, max;
  SizeLimits(min, max);
  // The top-left corner stays and the far edge gives way. Raising max to at least min keeps the
  // range valid for std::clamp, which requires low <= high.
  bounds.b.x = bounds.a.x + std::clamp(bounds.b.x - bounds.a.x, min.x, std::max(min.x, max.x));
  bounds.b.y = bounds.a.y + std::clamp(bounds.b.y - bounds.a.y, min.y, std::max(min.y, max.y));
}

void TView::SizeLimits(TPoint& min, TPoint& max) const {
  min = {0, 0};
  max = owner_ != nullptr ? owner_->size : TPoint{INT_MAX, INT_MAX};
}

void TView::Locate(TRect bounds) {
  TPoint min, max;
  SizeLimits(min, max);
  bounds.b.x = bounds.a.x + std::clamp(bounds.b.x - bounds.a.x, min.x, std::max(min.x, max.x));
  bounds.b.y = bounds.a.y + std::clamp(bounds.b.y - bounds.a.y, min.y, std::max(min.y, max.y));
  // The old bounds are saved before ChangeBounds overwrites them, because the cells the view
  // leaves must be repainted afterwards.
  TRect old = GetBounds();
  if (bounds == old) return;
  ChangeBounds(bounds);
  if (owner_ != nullptr && (state & sfVisible) != 0) {
    if ((state & sfShadow) != 0) {
      // A shadow lies outside the bounds, so the repainted area takes in the old and new places
      // and the shadow's extent beyond them.
      old.Union(bounds);
      old.b += ShadowSize();
    }
    DrawUnderRect(old);
  }
}

void TView::MoveTo(int x, int y) { Locate({x, y, x + size.x, y + size.y}); }

// Here x and y are the new width and height, not a corner.
void TView::GrowTo(int x, int y) { Locate({origin.x, origin.y, origin.x + x, origin.y + y}); }

TPoint TView::MakeGlobal(TPoint local) const {
  // The topmost view's origin is added too. A cell (1, 1) in a view at (5, 2) whose topmost owner
  // is at (10, 3) becomes (16, 6).
  for (const TView* v = this; v != nullptr; v = v->owner_) local += v->origin;
  return local;
}

TPoint TView::MakeLocal(TPoint global) const {
  for (const TView* v = this; v != nullptr; v = v->owner_) global -= v->origin;
  return global;
}

bool TView::MouseInView(TPoint global) const { return GetExtent().Contains(MakeLocal(global)); }

bool TView::ContainsMouse(const TEvent& event) const {
  return (state & sfVisible) != 0 && MouseInView(event.mouse.where);
}

// ---- Colours

TPalette TView::GetPalette() const { return {}; }

// Palette entries count from 1, and each result is the index for the next owner up; what leaves
// the last palette is the attribute. An empty palette passes the index on unchanged. Index 0 or
// one past a palette's end gives kErrorAttr. For example, colour 3 through a palette {2, 3, 4}
// becomes 4 for the owner.
std::uint8_t TView::MapColor(std::uint8_t color) const {
  unsigned c = color;
  for (const TView* v = this; v != nullptr; v = v->owner_) {
    if (c == 0) return kErrorAttr;
    const TPalette palette = v->GetPalette();
    if (palette.empty()) continue;
    if (c > palette.size()) return kErrorAttr;
    c = palette[c - 1];
  }
  return c == 0 ? kErrorAttr : static_cast<std::uint8_t>(c);
}

std::uint16_t TView::GetColor(std::uint16_t colors) const {
  const unsigned low = MapColor(static_cast<std::uint8_t>(colors & 0xFF));
  // A zero high byte means that no second colour was asked for, so it stays 0 instead of becoming
  // kErrorAttr.
  const unsigned high = (colors >> 8) != 0 ? MapColor(static_cast<std::uint8_t>(colors >> 8)) : 0U;
  return static_cast<std::uint16_t>(high << 8 | low);
}

// ---- Cursor

void TView::ShowCursor() { SetState(sfCursorVis, true); }
void TView::HideCursor() { SetState(sfCursorVis, false); }
void TView::NormalCursor() { SetState(sfCursorIns, false); }
void TView::BlockCursor() { SetState(sfCursorIns, true); }
void TView::SetCursor(int x, int y) { cursor = {x, y}; }

// ---- State

void TView::SetState(std::uint16_t aState, bool enable) {
  if (enable)
    state |= aState;
  else
    state &= static_cast<std::uint16_t>(~aState);
  if (owner_ == nullptr) return;
  // The switch compares the whole argument, so the follow-up work runs only when a single flag is
  // passed; a combination of flags changes the bits and nothing else.
  switch (aState) {
    case sfVisible:
      // Exposure follows visibility only under an exposed owner; inside a hidden one, showing a
      // view does not expose it.
      if ((owner_->state & sfExposed) != 0) SetState(sfExposed, enable);
      if (enable)
        DrawShow();
      else
        DrawHide();
      if ((options & ofSelectable) != 0) owner_->ResetCurrent();
      break;
    case sfShadow: {
      TRect r = GetBounds();
      r.b += ShadowSize();
      DrawUnderRect(r);
      break;
    }
    case sfFocused: Message(owner_, evBroadcast, enable ? cmReceivedFocus : cmReleasedFocus, this); break;
    default: break;
  }
}

void TView::Show() {
  if ((state & sfVisible) == 0) SetState(sfVisible, true);
}

void TView::Hide() {
  if ((state & sfVisible) != 0) SetState(sfVisible, false);
}

void TView::Select() {
  if ((options & ofSelectable) == 0) return;
  // The reordering comes first, so the view is already in front when it becomes current.
  if ((options & ofTopSelect) != 0) MakeFirst();
  if (owner_ != nullptr) owner_->SetCurrent(this, normalSelect);
}

// Works from the top down: the recursion has the owners take the focus before this view does. At
// each level only the sibling that is current can refuse, and only with ofValidate set. A view
// that is already selected or modal, or has no owner, ends the climb with success.
bool TView::Focus() {
  if ((state & (sfSelected | sfModal)) != 0 || owner_ == nullptr) return true;
  if (!owner_->Focus()) return false;
  TView* current = owner_->Current();
  if (current != nullptr && (current->options & ofValidate) != 0 && !current->Valid(cmReleasedFocus)) return false;
  Select();
  return true;
}

void TView::MakeFirst() {
  // The last index is the front. A view already there is its own target, which PutInFrontOf
  // ignores.
  if (owner_ != nullptr && owner_->Count() > 0) PutInFrontOf(owner_->At(owner_->Count() - 1));
}

void TView::PutInFrontOf(TView* target) {
  if (owner_ == nullptr || target == this || (target != nullptr && target->owner_ != owner_)) return;
  const int from = owner_->IndexOf(this);
  // Taking the view out shifts those after it down by one. Moving from 1 in front of index 3 gives
  // 3, because the target drops to 2; moving from 3 in front of index 1 gives 2.
  const int to = target == nullptr ? 0 : owner_->IndexOf(target) + (owner_->IndexOf(target) < from ? 1 : 0);
  if (from == to) return;
  owner_->MoveChild(from, to);
  if ((state & sfVisible) != 0) {
    TRect r = GetBounds();
    if ((state & sfShadow) != 0) r.b += ShadowSize();
    owner_->RedrawUnder(r, nullptr);
    if ((options & ofSelectable) != 0) owner_->ResetCurrent();
  }
}

// ---- Events

void TView::HandleEvent(TEvent& event) {
  if (event.what != evMouseDown) return;
  // A click on an unselected, selectable view first tries to focus it. The press survives for the
  // derived handler only if that succeeds and ofFirstClick is set; otherwise it is used up here.
  if ((state & (sfSelected | sfDisabled)) == 0 && (options & ofSelectable) != 0) {
    if (!Focus() || (options & ofFirstClick) == 0) ClearEvent(event);
  }
}

void TView::GetEvent(TEvent& event) {
  if (owner_ != nullptr)
    owner_->GetEvent(event);
  else
    event.what = evNothing;
}

void TView::PutEvent(const TEvent& event) {
  if (owner_ != nullptr) owner_->PutEvent(event);
}

// The release is added to the mask, so a drag loop ends even if the caller did not ask for it.
// GetEvent must be able to deliver events: evNothing keeps the loop going.
bool TView::MouseEvent(TEvent& event, std::uint16_t mask) {
  do {
    GetEvent(event);
  } while ((event.what & (mask | evMouseUp)) == 0);
  return event.what != evMouseUp;
}

void TView::KeyEvent(TEvent& event) {
  do {
    GetEvent(event);
  } while (event.what != evKeyDown);
}

void TView::ClearEvent(TEvent& event) {
  event.what = evNothing;
  event.message.infoPtr = this;
}

void TView::EndModal(std::uint16_t command) {
  // The call is handed to the modal view, whose class must override this to end its run. The test
  // against this prevents endless recursion when the modal view itself arrives here.
  if (TView* top = TopView(); top != nullptr && top != this) top->EndModal(command);
}

std::uint16_t TView::Execute() { return cmCancel; }

TView* TView::TopView() {
  // The application's modal view wins even if it is not an owner of this view; the climb is the
  // fallback and can yield null.
  if (TProgram::application != nullptr && TProgram::application->ModalView() != nullptr)
    return TProgram::application->ModalView();
  TView* p = this;
  while (p != nullptr && (p->state & sfModal) == 0) p = p->owner_;
  return p;
}

// ---- Data and validation

bool TView::Valid(std::uint16_t) { return true; }
std::size_t TView::DataSize() { return 0; }
void TView::GetData(void*) {}
void TView::SetData(const void*) {}

std::uint16_t TView::GetHelpCtx() const { return (state & sfDragging) != 0 ? hcDragging : helpCtx; }

// ---- Commands

bool TView::CommandEnabled(std::uint16_t command) {
  return TProgram::application == nullptr || TProgram::application->Commands().Has(command);
}

void TView::EnableCommand(std::uint16_t command) { EnableCommands(TCommandSet{command}); }

void TView::DisableCommand(std::uint16_t command) { DisableCommands(TCommandSet{command}); }

void TView::EnableCommands(const TCommandSet& commands) {
  if (TProgram::application == nullptr) return;
  // Edits a copy, because SetCommands compares it with the live set; changing that set directly
  // would make both equal and lose the notification.
  TCommandSet s = TProgram::application->Commands();
  s.Enable(commands);
  SetCommands(s);
}

void TView::DisableCommands(const TCommandSet& commands) {
  if (TProgram::application == nullptr) return;
  TCommandSet s = TProgram::application->Commands();
  s.Disable(commands);
  SetCommands(s);
}

void TView::GetCommands(TCommandSet& commands) {
  commands = TProgram::application != nullptr ? TProgram::application->Commands() : TCommandSet::All();
}

void TView::SetCommands(const TCommandSet& commands) {
  if (TProgram::application == nullptr) return;
  TCommandSet& current = TProgram::application->Commands();
  // An unchanged set returns early, so callers may repeat the same request without causing a
  // notification.
  if (current == commands) return;
  current = commands;
  TProgram::application->NoteCommandsChanged();
}

// ---- Screen-mode facts

TPoint TView::ShadowSize() {
  return TProgram::application != nullptr && TProgram::application->Monochrome() ? TPoint{0, 0} : TPoint{2, 1};
}

std::uint8_t TView::ShadowAttr() { return 0x08; }

bool TView::ShowMarkers() { return TProgram::application != nullptr && TProgram::application->Monochrome(); }

void* Message(TView* receiver, std::uint16_t what, std::uint16_t command, void* infoPtr) {
  if (receiver == nullptr) return nullptr;
  TEvent event = TEvent::Message(what, command, infoPtr);
  receiver->HandleEvent(event);
  // The handler runs before this returns, and a handled event is recognised by evNothing.
  // ClearEvent leaves the handling view in infoPtr, which is how the sender learns who answered.
  return event.what == evNothing ? event.message.infoPtr : nullptr;
}
