// ChoiceBox: the program's own question and error box, red, with one to three buttons; it
// returns the command of the button chosen.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "forms/form_window.h"

// A form window that ends its modal run as soon as one of its commands arrives, as a command or
// as a broadcast (0 stands for no command).
class TChoiceForm : public TFormWindow {
 public:
  using TCommands = std::array<std::uint16_t, 3>;

  // 50 x 8 and `growth` more, centred on the desktop, closable but not movable.
  TChoiceForm(std::string_view aTitle, const TCommands& commands, TPoint growth = {});

  const TCommands& Commands() const { return commands_; }
  bool Guarded() const { return guarded_; }
  // Makes the form a guarded question (GuardedChoiceBox) whose focus starts on its button
  // `focused` (0 for the first added).
  void Guard(std::size_t focused);

  void HandleEvent(TEvent& event) override;
  // A guarded question drops the input that was waiting when it opened, then runs.
  std::uint16_t Execute() override;
  void FocusFirst() override;

 private:
  bool IsChoice(std::uint16_t command) const;

  TCommands commands_;
  bool guarded_ = false;
  TView* startFocus_ = nullptr;
};

// Shows `message` (a carriage return starts a new line; it wraps within 45 x 3, and a longer
// message or a longer word makes the box grow to fit, up to the desktop) with a button
// for each non-zero command, filled from cmd1 on: button 1 (text1, cmd1) is the right-most and
// has the focus, button 2 is the default button. Returns the command of the button pressed, or
// cmCancel when the box is closed or Esc is pressed.
std::uint16_t ChoiceBox(std::string_view title, std::string_view message, std::uint16_t cmd1, std::uint16_t cmd2,
                        std::uint16_t cmd3, std::string_view text1, std::string_view text2 = {},
                        std::string_view text3 = {});

struct TChoice {
  std::uint16_t command = 0;
  std::string_view text;
};

// A ChoiceBox for a question whose answer removes or records something of the user's (moves, a
// result, unsaved changes). Nothing typed or clicked before the box was shown answers it: that
// input is dropped. Plain letters press no button; Alt and a button's letter, Tab or Shift-Tab
// with Enter or Space, the mouse, and Esc (cmCancel) do. The focused button shows in a colour of
// its own, and `focused` (0 for button 1) starts with the focus.
std::uint16_t GuardedChoiceBox(std::string_view title, std::string_view message, std::span<const TChoice> buttons,
                               std::size_t focused);
