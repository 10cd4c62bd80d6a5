// TWindow: a framed group on the desktop with a title, a number (shown in the frame and chosen
// with Alt-1 ... Alt-9), a close icon, and moving by mouse (drag the top line) and keyboard
// (cmResize, which the program makes of Ctrl-F5: arrows, Shift-arrows to size, Enter, Esc).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/group.h"

class TFrame;

// Window flags (TWindow::flags).
inline constexpr std::uint8_t wfMove = 0x01;
inline constexpr std::uint8_t wfGrow = 0x02;
inline constexpr std::uint8_t wfClose = 0x04;
inline constexpr std::uint8_t wfZoom = 0x08;

// A window without a number.
inline constexpr short wnNoNumber = 0;

// Window palettes (TWindow::palette).
inline constexpr short wpBlueWindow = 0;
inline constexpr short wpCyanWindow = 1;
inline constexpr short wpGrayWindow = 2;

// The smallest size a window can be dragged to.
inline constexpr TPoint kMinWindowSize{16, 6};

class TWindow : public TGroup {
 public:
  // A window with a frame, the flags wfMove | wfGrow | wfClose | wfZoom, the blue palette, a
  // shadow, and the options ofSelectable | ofTopSelect.
  TWindow(const TRect& bounds, std::string_view title, short number);
  ~TWindow() override;

  std::uint8_t flags = wfMove | wfGrow | wfClose | wfZoom;
  TRect zoomRect;  // the bounds to return to when zoomed out
  short number;    // 1 ... 9 are shown in the frame
  short palette = wpBlueWindow;
  std::string title;

  TFrame* Frame() const { return frame_; }
  // Replaces the frame (the old one is destroyed).
  void SetFrame(std::unique_ptr<TFrame> frame);

  // Asks Valid(cmClose) and, when it is given, removes the window from its owner and destroys it
  // (a window running modally ends its run with cmCancel instead). Nothing may use the window
  // after a Close that succeeded.
  virtual void Close();
  // The title the frame shows in at most `maxSize` columns (default: the title; the frame cuts).
  virtual std::string GetTitle(int maxSize) const;
  // Toggles between the owner's whole area and zoomRect.
  virtual void Zoom();

  // Window colours: 1 frame passive, 2 frame active, 3 frame icons, 4 scroll bar page, 5 scroll
  // bar arrows, 6 scroller text, 7 scroller selected text, 8 reserved.
  TPalette GetPalette() const override;
  // After the group's handling: cmResize (moves or sizes, by the flags), cmClose and cmZoom
  // addressed to no window or to this one, Tab / Shift-Tab between subviews,
  // and the broadcast cmSelectWindowNum with this window's number.
  void HandleEvent(TEvent& event) override;
  // Selecting the window makes it active and enables cmNext, cmPrev and (by the flags) cmResize,
  // cmClose, cmZoom; deselecting disables them.
  void SetState(std::uint16_t aState, bool enable) override;
  void SizeLimits(TPoint& min, TPoint& max) const override;

 protected:
  // Moves or sizes the window with the keyboard (or the mouse for a mouse event) within the owner.
  void DragWindow(TEvent& event, std::uint8_t mode);
  // cmResize, cmClose and cmZoom as HandleEvent takes them; false when the window closed itself
  // and may be gone.
  bool HandleWindowCommand(TEvent& event);
  // A cmClose while the window runs modally: ends the run with cmCancel.
  virtual void CloseModal();
  // Selects the window when the broadcast cmSelectWindowNum names its number.
  void HandleSelectWindowNum(TEvent& event);

 private:
  TFrame* frame_ = nullptr;
};
