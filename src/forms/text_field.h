// TTextField: the editable one-line field that every kind of field derives from. It edits its
// value through its picture: the cursor skips literals, each position takes only the characters
// its picture character allows, and the view scrolls sideways when the picture is wider than it.
//
// Keys: Left, Right, Home, End, Backspace, Del, Ins (overwrite mode, block cursor), Ctrl-Left and
// Ctrl-Right (words), Alt-D and Alt-T (insert today's date and the time), Ctrl-Ins and Shift-Ins
// (copy and paste, when the clipboard flag is on), Ctrl-B and Ctrl-K (mark the selection's start
// and end), Ctrl-U (undo: the value last loaded from the variable), and the WordStar keys for
// the cursor keys. Characters 32 to 255 are typed. Tab, Enter, Esc, Up, Down and function keys
// pass on to the window. With ffClearOnFirstKey a character typed first after the field got the
// focus replaces the whole value. The mouse places the cursor and, with the clipboard flag,
// selects by dragging; a press on a scroll arrow scrolls while the button is held. A paste from
// the terminal (the command cmPaste with its text) replaces the clipboards and is pasted as
// Shift-Ins pastes.
//
// Colours: 1 normal, 2 selected (focused), 3 selection, 4 scroll arrows.
#pragma once

#include <string>
#include <string_view>

#include "forms/field_view.h"

class TTextField : public TFieldView {
 public:
  TTextField(const TRect& bounds, int width, std::string_view picture);

  bool Modified() const { return modified_; }
  // Cursor as a template index and as a data index (the number of value characters before it).
  int CurPos() const { return curPos_; }
  int DataPos() const { return dataPos_; }
  // Template index of the first character shown.
  int FirstPos() const { return firstPos_; }
  // The selection, as data indices; none when they are equal.
  int SelStart() const { return selStart_; }
  int SelEnd() const { return selEnd_; }
  // The value as last loaded from the variable (what Ctrl-U brings back).
  const std::string& SavedValue() const { return savedValue_; }

  // Alt-D: today's date is typed in at the cursor (see TypeIn).
  virtual void InsertDate();
  // Shift-Ins: the clipboard is typed in at the cursor (see TypeIn) and what went in is selected.
  virtual void Paste();
  // Ctrl-Ins: the selected characters become the clipboard.
  virtual void Copy();
  // Alt-T: the time of day is typed in at the cursor (see TypeIn).
  virtual void InsertTime();

  // Also the value that Ctrl-U brings back.
  void LoadValue(std::string_view text) override;
  void Draw() override;
  TPalette GetPalette() const override;  // the owner's colours 38 to 41
  void HandleEvent(TEvent& event) override;
  void SetState(std::uint16_t aState, bool enable) override;
  bool Valid(std::uint16_t command) override;

 protected:
  bool CanScrollLeft() const { return firstPos_ > 0; }
  bool CanScrollRight() const;
  bool HasSelection() const { return selStart_ < selEnd_; }
  // Moves the cursor to data index `pos`.
  void SetDataPos(int pos);
  // Selects the whole value with the cursor at its start.
  void SelectAllFromStart();
  // After a handled key: the value is converted as the picture and the flags say (an insertion
  // or deletion can make a letter the first of a word), the cursor follows DataPos, the view
  // scrolls to it, redraw.
  void FinishEdit();
  // Removes the selected characters; the cursor goes to the selection's start.
  void DeleteSelection();
  // Types `text` in at the cursor as the keyboard types in insert mode: each character through
  // AcceptChar (a refused one is dropped), a full value losing its last character, until the
  // cursor reaches MaxLen. The cursor stays; returns how many characters went in.
  int TypeIn(std::string_view text);
  // Whether `ch` may be typed at the cursor; converts it as the picture and the flags say.
  bool AcceptChar(char& ch) const;
  // Puts an accepted character in at the cursor, dropping the last character of a full value,
  // and moves the cursor past it.
  void PutChar(char ch);

  bool modified_ = false;
  int curPos_ = 0;
  std::string savedValue_;
  int dataPos_ = 0;
  int firstPos_ = 0;
  int selEnd_ = 0;
  int selStart_ = 0;

 private:
  // True when the key was one of the field's.
  bool HandleKey(std::uint16_t keyCode);
  void TypeChar(char ch);
  void Backspace();
  void DeleteKey();
  void WordLeft();
  void WordRight();
  void HandleMouse(TEvent& event);
  void ScrollWhileHeld(TEvent& event, int direction);
  void SelectWithMouse(TEvent& event);
  // The data index under the mouse.
  int MouseDataPos(const TEvent& event) const;
  int MouseColumn(const TEvent& event) const;
};
