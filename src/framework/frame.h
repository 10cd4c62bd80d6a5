// TFrame: the border of a window, with its title, number, close icon and zoom icon. An active
// window's frame has double lines and shows the icons; a passive one single lines; while the
// window is dragged the frame shows single lines in the icon colour. The frame is the window's
// first subview and lies over its outer cells.
#pragma once

#include "framework/view.h"

class TWindow;

class TFrame : public TView {
 public:
  explicit TFrame(const TRect& bounds);

  void Draw() override;
  // Mouse on the frame: the close icon (on release over it) posts cmClose, the zoom icon or a
  // double click on the top line cmZoom, a press elsewhere on the top line drags the window, a
  // press on the bottom-right corner sizes it (wfGrow).
  void HandleEvent(TEvent& event) override;
  void SetState(std::uint16_t aState, bool enable) override;
  // Frame colours: 1 passive frame, 2 passive title, 3 active frame, 4 active title, 5 icons.
  TPalette GetPalette() const override;

 private:
  TWindow* Window() const;
  void DragWindow(TEvent& event, std::uint8_t mode);
  bool TrackIcon(TEvent& event, int fromX, int toX);
};
