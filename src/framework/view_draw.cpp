// How a view puts its cells on the screen: through its owner, which cuts them to what is visible.
#include <algorithm>
#include <vector>

#include "framework/group.h"
#include "framework/view.h"

// Fills one row with blanks in the colour MapColor(1) gives and lets WriteLine repeat it for the
// height of the view.
void TView::Draw() {
  TDrawBuffer b;
  b.MoveChar(0, ' ', MapColor(1), size.x);
  WriteLine(0, 0, size.x, size.y, b);
}

void TView::DrawView() {
  if (Exposed()) Draw();
}

bool TView::Exposed() const {
  return (state & (sfVisible | sfExposed)) == (sfVisible | sfExposed) && size.x > 0 && size.y > 0;
}

// Clips the row to the view's own size, then hands it to the owner in the owner's coordinates by
// adding origin. With x = -2, count = 5 and size.x = 10, from is 0 and to is 3, so three cells go
// out, starting at cells + 2. A view without an owner draws nothing.
void TView::WriteRow(int x, int y, const TCell* cells, int count) {
  if ((state & sfVisible) == 0 || owner_ == nullptr || y < 0 || y >= size.y) return;
  const int from = std::max(x, 0);
  const int to = std::min(x + count, size.x);
  if (from >= to) return;
  owner_->PutRow(this, from + origin.x, y + origin.y, cells + (from - x), to - from);
}

void TView::WriteBuf(int x, int y, int w, int h, const TCell* cells) {
  // The cells lie row after row, w apart; the cast makes the offset a pointer-sized product
  // instead of an int one.
  for (int row = 0; row < h; ++row) WriteRow(x, y + row, cells + static_cast<std::ptrdiff_t>(row) * w, w);
}

void TView::WriteBuf(int x, int y, int w, int h, const TDrawBuffer& buffer) {
  // Limits the rows so that w * h stays within kMaxViewWidth cells. A w above that limit gives
  // zero rows, and max(w, 1) avoids a division by zero.
  WriteBuf(x, y, std::min(w, kMaxViewWidth), std::min(h, kMaxViewWidth / std::max(w, 1)), buffer.Data());
}

void TView::WriteLine(int x, int y, int w, int h, const TDrawBuffer& buffer) {
  for (int row = 0; row < h; ++row) WriteRow(x, y + row, buffer.Data(), std::min(w, kMaxViewWidth));
}

void TView::WriteStr(int x, int y, std::string_view text, std::uint8_t color) {
  TDrawBuffer b;
  b.MoveStr(0, text, MapColor(color));
  WriteRow(x, y, b.Data(), std::min(static_cast<int>(text.size()), kMaxViewWidth));
}

void TView::WriteChar(int x, int y, char c, std::uint8_t color, int count) {
  TDrawBuffer b;
  b.MoveChar(0, c, MapColor(color), count);
  // A negative count becomes 0, which WriteRow drops as an empty range.
  WriteRow(x, y, b.Data(), std::clamp(count, 0, kMaxViewWidth));
}

void TView::DrawShow() {
  DrawView();
  if ((state & sfShadow) != 0 && owner_ != nullptr) {
    // The shadow lies outside the bounds, so the rectangle grows by its size before the owner
    // redraws there.
    TRect r = GetBounds();
    r.b += ShadowSize();
    owner_->RedrawUnder(r, this);
  }
}

void TView::DrawHide() {
  TRect r = GetBounds();
  if ((state & sfShadow) != 0) r.b += ShadowSize();
  DrawUnderRect(r);
}

void TView::DrawUnderRect(const TRect& r) {
  if (owner_ != nullptr) owner_->RedrawUnder(r, this);
}
