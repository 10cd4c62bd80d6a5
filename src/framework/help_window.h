// The help window: shows one topic of a help file at a time. Tab and Shift-Tab move between the
// topic's cross-references, Enter (or a double click) follows the selected one, Alt-F1 goes back
// to the topic shown before, the cursor keys, PgUp/PgDn, Home/End and the scroll bars move the
// text, and Esc closes the window.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/view.h"
#include "framework/window.h"
#include "help/help_file.h"

class TScrollBar;

class THelpViewer : public TView {
 public:
  // Shows the topic of `context` from `file`, which must outlive the viewer.
  THelpViewer(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar, const THelpFile& file,
              std::uint16_t context);

  // The context asked for and the topic shown for it.
  std::uint16_t Context() const { return context_; }
  const THelpTopic& Topic() const { return *topic_; }
  // The selected cross-reference (an index into Topic().crossRefs), -1 when the topic has none.
  int Selected() const { return selected_; }
  // The first line and column shown.
  TPoint Delta() const { return delta_; }

  // Shows the topic of `context`, remembering the one shown now for Alt-F1.
  void SwitchToTopic(std::uint16_t context);

  void ChangeBounds(const TRect& bounds) override;
  void Draw() override;
  void HandleEvent(TEvent& event) override;
  // Normal text, cross-reference, selected cross-reference.
  TPalette GetPalette() const override;

 private:
  void ShowTopic(std::uint16_t context);
  void SetLimits();
  void ScrollTo(int x, int y);
  void Select(int index);
  void FollowSelected();
  int CrossRefAt(TPoint local) const;
  bool HandleKey(std::uint16_t keyCode);

  TScrollBar* hScrollBar_;
  TScrollBar* vScrollBar_;
  const THelpFile& file_;
  std::uint16_t context_ = 0;
  const THelpTopic* topic_ = nullptr;
  int selected_ = -1;
  TPoint delta_{0, 0};
  std::vector<std::uint16_t> history_;
};

class THelpWindow : public TWindow {
 public:
  // A "Help" window of 78 x 21, centred, that owns `file` and opens at the topic of `context`.
  THelpWindow(std::unique_ptr<THelpFile> file, std::uint16_t context);

  THelpViewer* Viewer() const { return viewer_; }

  void HandleEvent(TEvent& event) override;
  // Window colours 1-5 (frame, scroll bars), then 6 text, 7 cross-reference, 8 selected one;
  // by default the cyan window's.
  TPalette GetPalette() const override;

 private:
  std::unique_ptr<THelpFile> file_;
  THelpViewer* viewer_ = nullptr;
};
