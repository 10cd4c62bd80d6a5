// A group's picture: its subviews' cells, cut to what each leaves uncovered, kept in the group's
// buffer and passed on to the owner.
#include <algorithm>
#include <array>

#include "framework/group.h"

void TGroup::AllocateBuffer() {
  // When this test fails buffer_ stays as it was; an empty one makes the group paint straight
  // through to its owner.
  if ((options & ofBuffered) != 0 && (state & sfExposed) != 0 && size.x > 0 && size.y > 0)
    buffer_.assign(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y), TCell{});
}

void TGroup::Draw() {
  if ((options & ofBuffered) != 0) {
    if (buffer_.empty()) {
      AllocateBuffer();
      // The raised count keeps ShowRow from passing cells on while Redraw fills the buffer. It is
      // changed by hand because Unlock would call DrawView and enter Draw again.
      ++lockCount_;
      Redraw();
      --lockCount_;
    }
    if (!buffer_.empty()) {
      for (int y = 0; y < size.y; ++y)
        ShowRow(0, y, buffer_.data() + static_cast<std::ptrdiff_t>(y) * size.x, size.x, false);
      return;
    }
  }
  clip_ = GetClipRect();
  Redraw();
  // Back to the full extent, or a subview that later draws on its own would still be cut to this
  // pass's rectangle.
  clip_ = GetExtent();
}

void TGroup::Redraw() {
  for (TView* v : Snapshot())
    if (Holds(v)) v->DrawView();
}

void TGroup::Lock() {
  if (!buffer_.empty() || lockCount_ > 0) ++lockCount_;
}

void TGroup::Unlock() {
  if (lockCount_ > 0 && --lockCount_ == 0) DrawView();
}

void TGroup::RedrawUnder(const TRect& r, const TView* above) {
  const TRect saved = clip_;
  clip_.Intersect(r);
  if (!clip_.Empty()) {
    // Only views behind `above` are repainted: with `above` at index 2, those at 0 and 1. A null
    // or unknown `above` means all of them.
    const int end = above == nullptr || !Holds(above) ? Count() : IndexOf(above);
    // Collected first: drawing may not change the list, but a view's Draw is not ours to trust.
    std::vector<TView*> below(children_.size());
    for (int i = 0; i < end; ++i) below[static_cast<std::size_t>(i)] = At(i);
    for (int i = 0; i < end; ++i)
      if (Holds(below[static_cast<std::size_t>(i)])) below[static_cast<std::size_t>(i)]->DrawView();
  }
  clip_ = saved;
}

void TGroup::PutRow(const TView* from, int x, int y, const TCell* cells, int count) {
  if (y < clip_.a.y || y >= clip_.b.y) return;
  const int left = std::max(x, clip_.a.x);
  const int right = std::min(x + count, clip_.b.x);
  const int index = IndexOf(from);
  if (left >= right || index < 0) return;
  for (int start = left; start < right; start += kMaxViewWidth) {
    const int end = std::min(right, start + kMaxViewWidth);
    const int width = end - start;
    std::array<TCell, kMaxViewWidth> row;
    std::array<bool, kMaxViewWidth> covered{};
    std::copy_n(cells + (start - x), width, row.begin());
    // Subviews in front of `from` hide its cells; their shadows darken them.
    const TPoint shadow = ShadowSize();
    for (int i = index + 1; i < Count(); ++i) {
      const TView* v = At(i);
      if ((v->state & sfVisible) == 0) continue;
      const TRect b = v->GetBounds();
      const auto mark = [&](int from_x, int to_x, auto&& action) {
        for (int c = std::max(from_x, start); c < std::min(to_x, end); ++c) action(c - start);
      };
      if (y >= b.a.y && y < b.b.y) mark(b.a.x, b.b.x, [&](int c) { covered[static_cast<std::size_t>(c)] = true; });
      // A shadow is a strip to the right and one below, both shifted by its size. For bounds
      // (10,5)-(20,8) and a 2 by 1 shadow, columns 20-21 darken in rows 6-8 and columns 12-19 in
      // row 8. Only the attribute changes, so the character stays readable.
      if ((v->state & sfShadow) != 0 && (shadow.x > 0 || shadow.y > 0)) {
        const auto darken = [&](int c) { row[static_cast<std::size_t>(c)].attr = ShadowAttr(); };
        if (y >= b.a.y + shadow.y && y < b.b.y + shadow.y) mark(b.b.x, b.b.x + shadow.x, darken);
        if (y >= b.b.y && y < b.b.y + shadow.y) mark(b.a.x + shadow.x, b.b.x, darken);
      }
    }
    // Sends each uncovered stretch separately: with cells 3-5 of 10 covered, 0-2 and 6-9 go out.
    for (int c = 0; c < width;) {
      if (covered[static_cast<std::size_t>(c)]) {
        ++c;
        continue;
      }
      int runEnd = c;
      while (runEnd < width && !covered[static_cast<std::size_t>(runEnd)]) ++runEnd;
      ShowRow(start + c, y, row.data() + c, runEnd - c, true);
      c = runEnd;
    }
  }
}

void TGroup::ShowRow(int x, int y, const TCell* cells, int count, bool intoBuffer) {
  if (intoBuffer && !buffer_.empty())
    std::copy_n(cells, count, buffer_.begin() + static_cast<std::ptrdiff_t>(y) * size.x + x);
  // The owner's PutRow cuts the row again by its own clip and front views, so cells climb group by
  // group until one is locked, hidden or without owner.
  if (lockCount_ == 0 && (state & sfVisible) != 0 && owner_ != nullptr)
    owner_->PutRow(this, x + origin.x, y + origin.y, cells, count);
}

void TGroup::ChangeBounds(const TRect& bounds) {
  const TPoint delta = (bounds.b - bounds.a) - size;
  if (delta == TPoint{0, 0}) {
    SetBounds(bounds);
    DrawView();
    return;
  }
  // Buffer rows are size.x cells long, so a buffer of the old size cannot be kept. The new one
  // must exist before Lock, which otherwise would not count.
  FreeBuffer();
  SetBounds(bounds);
  clip_ = GetExtent();
  AllocateBuffer();
  Lock();
  for (TView* v : Snapshot()) {
    TRect r;
    v->CalcBounds(r, delta);
    v->ChangeBounds(r);
  }
  Unlock();
  // Without a buffer Lock did not count and Unlock drew nothing, so the group is drawn here,
  // unless an outer lock is still held.
  if (lockCount_ == 0 && buffer_.empty()) DrawView();
}
