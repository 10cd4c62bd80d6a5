// TDeskTop: the area between the menu bar and the status line that holds the windows, over a
// background of a repeated pattern character.
#pragma once

#include "framework/group.h"

// The desktop's background: its whole area filled with one character in colour 1.
class TBackground : public TView {
 public:
  TBackground(const TRect& bounds, char pattern);

  char pattern;

  void Draw() override;
  TPalette GetPalette() const override;  // colour 1: application entry 1
};

class TDeskTop : public TGroup {
 public:
  // The default pattern: character 0xB1 (a medium shade).
  static constexpr char kDefaultPattern = '\xB1';

  explicit TDeskTop(const TRect& bounds);
  ~TDeskTop() override;

  TBackground* Background() const { return background_; }

  // Arranges the tileable windows: cascaded from the top left, or tiled side by side in `area`.
  void Cascade(const TRect& area);
  void Tile(const TRect& area);
  // cmNext brings the next window to the front, cmPrev sends the front window to the back.
  void HandleEvent(TEvent& event) override;

  // The lowest window number from `first` to `last` that no window on the desktop has, or 0.
  int FreeWindowNumber(int first = 1, int last = 9) const;

 private:
  TBackground* background_ = nullptr;
};
