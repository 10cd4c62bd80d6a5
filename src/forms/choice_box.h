// ChoiceBox: the program's own question and error box, red, with one to three buttons; it
// returns the command of the button chosen.
#pragma once

#include <array>
#include <cstdint>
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

  void HandleEvent(TEvent& event) override;

 private:
  bool IsChoice(std::uint16_t command) const;

  TCommands commands_;
};

// Shows `message` (a carriage return starts a new line; it wraps within 45 x 3, and a longer
// message or a longer word makes the box grow to fit, up to the desktop) with a button
// for each non-zero command, filled from cmd1 on: button 1 (text1, cmd1) is the right-most and
// has the focus, button 2 is the default button. Returns the command of the button pressed, or
// cmCancel when the box is closed or Esc is pressed.
std::uint16_t ChoiceBox(std::string_view title, std::string_view message, std::uint16_t cmd1, std::uint16_t cmd2,
                        std::uint16_t cmd3, std::string_view text1, std::string_view text2 = {},
                        std::string_view text3 = {});
