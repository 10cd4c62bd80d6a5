// The text field's mouse: placing the cursor, selecting by dragging, scrolling on the arrows.
#include <algorithm>

#include "forms/edit_text.h"
#include "forms/text_field.h"

int TTextField::MouseColumn(const TEvent& event) const { return MakeLocal(event.mouse.where).x; }

int TTextField::MouseDataPos(const TEvent& event) const {
  // Columns left of 1 count as 1, so the result never starts before firstPos_: with firstPos_ 5,
  // column 3 gives 7 and column -2 gives 5. The clamp then keeps it within the picture.
  const int p = std::max(1, MouseColumn(event)) + firstPos_ - 1;
  return DataCountOf(std::clamp(p, 0, static_cast<int>(Picture().size())));
}

void TTextField::HandleMouse(TEvent& event) {
  const int column = MouseColumn(event);
  if (column <= 0 && CanScrollLeft())
    ScrollWhileHeld(event, -1);
  else if (column >= size.x - 1 && CanScrollRight())
    ScrollWhileHeld(event, 1);
  else
    SelectWithMouse(event);
  modified_ = true;
  ShowCursor();
  ClearEvent(event);
}

void TTextField::ScrollWhileHeld(TEvent& event, int direction) {
  do {
    // The first pass runs with the event that was handed in, so a press scrolls nothing by itself;
    // the evMouseAuto repeats do.
    if (event.what == evMouseAuto && (direction < 0 ? CanScrollLeft() : CanScrollRight())) {
      firstPos_ += direction;
      DrawView();
    }
  } while (MouseEvent(event, evMouseAuto));
}

void TTextField::SelectWithMouse(TEvent& event) {
  int anchor = MouseDataPos(event);
  const bool selection = (FieldFlags() & ffClipboard) != 0;
  do {
    if (event.what == evMouseAuto) {
      const int column = MouseColumn(event);
      if (column <= 0 && CanScrollLeft())
        --firstPos_;
      else if (column >= size.x - 1 && CanScrollRight())
        ++firstPos_;
    }
    SetDataPos(MouseDataPos(event));
    PadTo(value_, dataPos_);
    // Without ffClipboard the anchor follows the cursor, so both ends of the selection stay equal.
    // With it the anchor stays where the drag began, and min and max allow dragging either way.
    if (!selection) anchor = dataPos_;
    selStart_ = std::min(anchor, dataPos_);
    selEnd_ = std::max(anchor, dataPos_);
    DrawView();
  } while (MouseEvent(event, evMouseMove | evMouseAuto));
}
