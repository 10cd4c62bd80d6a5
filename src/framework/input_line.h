// TInputLine: a one-line text editor of at most `maxLen` characters that scrolls sideways.
// It selects all its text when it gets the focus, so typing replaces it; Shift with the cursor
// keys and the mouse select; Ins switches between inserting and overwriting (block cursor). A
// paste from the terminal (cmPaste) goes in as if its characters were typed.
// Its data is a length-prefixed string of maxLen + 1 bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/view.h"

class TInputLine : public TView {
 public:
  TInputLine(const TRect& bounds, int maxLen);

  const std::string& Text() const { return data_; }
  // Takes `text` (cut to MaxLen()), selects all of it and redraws.
  void SetText(std::string_view text);
  int MaxLen() const { return maxLen_; }
  int CurPos() const { return curPos_; }
  int FirstPos() const { return firstPos_; }
  int SelStart() const { return selStart_; }
  int SelEnd() const { return selEnd_; }

  // Selects the whole text with the cursor at its end (enable) or nothing with the cursor at
  // the start.
  void SelectAll(bool enable);

  std::size_t DataSize() override;
  void GetData(void* record) override;
  void SetData(const void* record) override;
  void Draw() override;
  void HandleEvent(TEvent& event) override;
  void SetState(std::uint16_t aState, bool enable) override;
  TPalette GetPalette() const override;  // passive, active, selection, scroll arrows

 private:
  bool CanScroll(int delta) const;
  // -1, 0 or 1: whether the mouse is on the left arrow, in the text or on the right arrow.
  int MouseDelta(const TEvent& event) const;
  // The text position under the mouse.
  int MousePos(const TEvent& event) const;
  void TrackMouse(TEvent& event);
  bool HandleKey(const TEvent& event);
  bool MoveCursor(std::uint16_t key);
  void TypeChar(char c);
  // The characters of `text` typed at the cursor, in place of the selection.
  void TypeText(std::string_view text);
  void DeleteSelect();
  void AdjustSelectBlock();
  void ScrollToCursor();
  int PrevWord(int pos) const;
  int NextWord(int pos) const;

  std::string data_;
  int maxLen_;
  int curPos_ = 0;
  int firstPos_ = 0;
  int selStart_ = 0;
  int selEnd_ = 0;
  int anchor_ = -1;  // where a selection made with Shift started, -1 when none is being made
};
