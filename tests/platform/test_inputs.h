// Builders and a printer for the inputs the platform tests expect.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/key_codes.h"
#include "platform/terminal.h"

namespace platform {

// GoogleTest finds this overload by argument-dependent lookup and calls it to show an input in a
// failed expectation.
inline void PrintTo(const TInput& input, std::ostream* out) {
  // Indexed by the numeric value of the kind, so the order must match the enumerators of
  // TInputKind and a new kind needs its name here, or the lookup reads the wrong entry or past the
  // end.
  static constexpr const char* kKinds[] = {"None",      "Key",        "MouseDown", "MouseUp", "MouseMove",
                                           "MouseAuto", "MouseWheel", "Resize",    "Paste",   "Quit"};
  *out << kKinds[static_cast<int>(input.kind)];
  if (input.kind == TInputKind::Key) *out << " " << KeyName(input.keyCode);
  if (input.kind == TInputKind::Paste) *out << " \"" << input.text << "\"";
  // Resize and Quit take this branch too. Mouse(TInputKind::MouseDown, 3, 4, 1) gives "MouseDown
  // (3,4) buttons=1"; int{} is needed because a std::uint8_t would be streamed as a character.
  if (input.kind != TInputKind::Key && input.kind != TInputKind::None && input.kind != TInputKind::Paste) {
    *out << " (" << input.x << "," << input.y << ") buttons=" << int{input.buttons};
  }
  if (input.wheel != 0) *out << " wheel=" << input.wheel;
  if (input.doubleClick) *out << " double";
  if (input.shift != 0) *out << " shift=" << int{input.shift};
}

inline TInput Key(std::uint16_t keyCode, std::uint8_t shift = 0) {
  TInput input;
  input.kind = TInputKind::Key;
  input.keyCode = keyCode;
  input.shift = shift;
  return input;
}

inline TInput Mouse(TInputKind kind, int x, int y, std::uint8_t buttons, std::uint8_t shift = 0) {
  TInput input;
  input.kind = kind;
  input.x = x;
  input.y = y;
  input.buttons = buttons;
  input.shift = shift;
  return input;
}

inline TInput Wheel(int x, int y, int direction) {
  TInput input = Mouse(TInputKind::MouseWheel, x, y, 0);
  input.wheel = direction;
  return input;
}

// A double click is a MouseDown with a flag set, not a kind of its own.
inline TInput DoubleClick(int x, int y, std::uint8_t buttons) {
  TInput input = Mouse(TInputKind::MouseDown, x, y, buttons);
  input.doubleClick = true;
  return input;
}

inline TInput Paste(std::string text) {
  TInput input;
  input.kind = TInputKind::Paste;
  input.text = std::move(text);
  return input;
}

using TInputs = std::vector<TInput>;

}  // namespace platform
