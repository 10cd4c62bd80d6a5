/*
 * Fills the desktop with a background and arranges, switches and numbers the windows over it. The
 * constructor inserts the background first and keeps its pointer, which HandleEvent uses as the
 * mark for sending a window behind the others. Tile and Cascade both get their windows from
 * Tileable and move them between Lock and Unlock.
 */
#include "framework/desktop.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/program.h"
#include "framework/window.h"

namespace {
constexpr std::uint8_t cpBackground[] = {1};
}  // namespace

TBackground::TBackground(const TRect& bounds, char aPattern) : TView(bounds), pattern(aPattern) {
  growMode = gfGrowHiX | gfGrowHiY;
}

void TBackground::Draw() {
  TDrawBuffer b;
  b.MoveChar(0, pattern, MapColor(1), size.x);
  WriteLine(0, 0, size.x, size.y, b);
}

TPalette TBackground::GetPalette() const { return cpBackground; }

TDeskTop::TDeskTop(const TRect& bounds) : TGroup(bounds) {
  growMode = gfGrowHiX | gfGrowHiY;
  background_ = Insert(std::make_unique<TBackground>(GetExtent(), kDefaultPattern));
}

TDeskTop::~TDeskTop() {
  // Cleared only while it names this desktop, so a pointer to another one survives.
  if (TProgram::deskTop == this) TProgram::deskTop = nullptr;
}

namespace {

// The windows that Tile and Cascade arrange, back to front.
std::vector<TView*> Tileable(const TGroup& group) {
  std::vector<TView*> views;
  for (int i = 0; i < group.Count(); ++i) {
    TView* v = group.At(i);
    if ((v->options & ofTileable) != 0 && (v->state & sfVisible) != 0) views.push_back(v);
  }
  return views;
}

}  // namespace

void TDeskTop::Cascade(const TRect& area) {
  const std::vector<TView*> views = Tileable(*this);
  Lock();
  for (std::size_t i = 0; i < views.size(); ++i) {
    const int k = static_cast<int>(i);
    // Only the top left corner shifts: in area (0,1)-(80,24) the third window gets (2,3)-(80,24).
    views[i]->Locate({area.a.x + k, area.a.y + k, area.b.x, area.b.y});
  }
  Unlock();
}

void TDeskTop::Tile(const TRect& area) {
  const std::vector<TView*> views = Tileable(*this);
  if (views.empty()) return;
  const int n = static_cast<int>(views.size());
  // As near to square as the count allows: 5 windows give 3 columns and (5 + 2) / 3 = 2 rows, one
  // cell staying empty. The early return for no windows keeps the division by columns from
  // dividing by zero.
  const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
  const int rows = (n + columns - 1) / columns;
  Lock();
  // Front to back, left to right and then down.
  for (int k = 0; k < n; ++k) {
    const int column = k % columns;
    const int row = k / columns;
    // Multiplying before dividing makes neighbours share an edge and loses no cell: width 80 in 3
    // columns cuts at 0, 26, 53 and 80.
    const auto edge = [](int from, int length, int parts, int index) { return from + length * index / parts; };
    views[static_cast<std::size_t>(n - 1 - k)]->Locate(
        {edge(area.a.x, area.Width(), columns, column), edge(area.a.y, area.Height(), rows, row),
         edge(area.a.x, area.Width(), columns, column + 1), edge(area.a.y, area.Height(), rows, row + 1)});
  }
  Unlock();
}

void TDeskTop::HandleEvent(TEvent& event) {
  TGroup::HandleEvent(event);
  if (event.what != evCommand) return;
  switch (event.message.command) {
    case cmNext:
      if (Valid(cmReleasedFocus)) SelectNext(false);
      break;
    case cmPrev:
      // Directly in front of the background means behind the other windows. When Valid refuses,
      // the command is still cleared below.
      if (Valid(cmReleasedFocus) && Current() != nullptr) Current()->PutInFrontOf(background_);
      break;
    default: return;
  }
  ClearEvent(event);
}

int TDeskTop::FreeWindowNumber(int first, int last) const {
  for (int n = first; n <= last; ++n) {
    const bool used = FirstThat([n](const TView* v) {
                        const auto* w = dynamic_cast<const TWindow*>(v);
                        return w != nullptr && w->number == n;
                      }) != nullptr;
    if (!used) return n;
  }
  return 0;
}
