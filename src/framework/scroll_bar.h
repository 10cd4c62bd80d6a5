// TScrollBar: a vertical (one column wide) or horizontal bar with two arrows, page areas and a
// thumb that shows `Value` between `MinVal` and `MaxVal`. The owner hears cmScrollBarClicked
// when the user starts using the bar and cmScrollBarChanged whenever the value changes, both
// broadcast with the bar as information.
#pragma once

#include <cstdint>

#include "framework/view.h"

// Parts of a scroll bar (what a click hit).
inline constexpr int sbLeftArrow = 0;
inline constexpr int sbRightArrow = 1;
inline constexpr int sbPageLeft = 2;
inline constexpr int sbPageRight = 3;
inline constexpr int sbUpArrow = 4;
inline constexpr int sbDownArrow = 5;
inline constexpr int sbPageUp = 6;
inline constexpr int sbPageDown = 7;
inline constexpr int sbIndicator = 8;

class TScrollBar : public TView {
 public:
  explicit TScrollBar(const TRect& bounds);

  int Value() const { return value_; }
  int MinVal() const { return minVal_; }
  int MaxVal() const { return maxVal_; }
  int PgStep() const { return pgStep_; }
  int ArStep() const { return arStep_; }
  bool Vertical() const { return size.x == 1; }

  // Sets everything at once: the value is kept within [min, max] (max is at least min). Redraws
  // when value or range changed and broadcasts cmScrollBarChanged when the value changed.
  void SetParams(int value, int min, int max, int pgStep, int arStep);
  void SetValue(int value) { SetParams(value, minVal_, maxVal_, pgStep_, arStep_); }
  void SetRange(int min, int max) { SetParams(value_, min, max, pgStep_, arStep_); }
  void SetStep(int pgStep, int arStep) { SetParams(value_, minVal_, maxVal_, pgStep, arStep); }

  // Tells the owner that the value changed.
  virtual void ScrollDraw();
  // How far a click on `part` moves the value.
  virtual int ScrollStep(int part) const;

  void Draw() override;
  // Clicks on the arrows and page areas step (repeating while held); dragging the thumb sets the
  // value. Keys, when they reach the bar: the arrows, PgUp/PgDn (Ctrl-Left/Right across) and
  // Ctrl-PgUp/Ctrl-PgDn (Home/End across) for the ends.
  void HandleEvent(TEvent& event) override;
  TPalette GetPalette() const override;  // page area, arrows, thumb

 private:
  // Length of the bar in cells (at least 3).
  int Length() const;
  // Cell of the thumb, 1 to Length() - 2.
  int ThumbPos() const;
  int PartAt(TPoint mouse) const;
  void DrawAt(int thumb);
  void TrackThumb(TEvent& event);

  int value_ = 0;
  int minVal_ = 0;
  int maxVal_ = 0;
  int pgStep_ = 1;
  int arStep_ = 1;
};
