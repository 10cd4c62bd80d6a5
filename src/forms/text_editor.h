// TTextEditor: a box of several lines of text, for a text longer than a field holds (a comment).
// The lines stand as typed, each as long as the player makes it; the view scrolls down and
// sideways to keep the cursor in sight.
//
// Keys as a text field's where they mean the same: Left, Right, Home and End (of the line),
// Backspace and Del (joining lines at their ends), Ins (overwrite mode, block cursor), Ctrl-Left
// and Ctrl-Right (words), Shift-Ins (the clipboard typed in), Ctrl-U (the text as it was loaded)
// and the WordStar keys for the cursor keys; besides them Up, Down, PgUp and PgDn, Ctrl-Home and
// Ctrl-End (the start and the end of the text) and Enter (a new line).
// Characters 32 to 255 are typed. Tab, Esc and function keys pass on to the window. A click
// places the cursor.
//
// Texts are in the screen's character set (CP437), lines parted by '\n'.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "framework/view.h"

class TTextEditor : public TView {
 public:
  TTextEditor(const TRect& bounds, std::size_t maxLength);

  // Takes `text` (cut to the longest length), with the cursor at its end; also what Ctrl-U brings back.
  void SetText(std::string_view text);
  std::string Text() const;
  // The cursor: its line and its column, from 0.
  int Line() const { return line_; }
  int Column() const { return column_; }

  void Draw() override;
  TPalette GetPalette() const override;  // passive, active, scroll marks
  void HandleEvent(TEvent& event) override;

 private:
  // True when the key was one of the editor's.
  bool HandleKey(std::uint16_t keyCode, char ch);
  void Type(std::string_view text);
  void Backspace();
  void Delete();
  void WordLeft();
  void WordRight();
  void MoveLines(int count);
  // The column stays within its line; the view scrolls to the cursor.
  void Follow();
  std::size_t Length() const;
  std::string& Current() { return lines_[static_cast<std::size_t>(line_)]; }
  int CurrentSize() const { return static_cast<int>(lines_[static_cast<std::size_t>(line_)].size()); }

  std::size_t maxLength_;
  std::vector<std::string> lines_{std::string()};
  std::string loaded_;
  int line_ = 0;
  int column_ = 0;
  int top_ = 0;   // the first line shown
  int left_ = 0;  // the first column shown
};
