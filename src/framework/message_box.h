// The standard message boxes: a titled dialog with a message and up to four buttons, run
// modally on the desktop. The result is the command of the button chosen, or cmCancel when the
// box is closed or Esc is pressed.
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/geometry.h"

// The kind of message, which gives the title (low two bits).
inline constexpr std::uint16_t mfWarning = 0x0000;       // "Warning"
inline constexpr std::uint16_t mfError = 0x0001;         // "Error"
inline constexpr std::uint16_t mfInformation = 0x0002;   // "Information"
inline constexpr std::uint16_t mfConfirmation = 0x0003;  // "Confirm"

// The buttons, in this order from the left.
inline constexpr std::uint16_t mfYesButton = 0x0100;     // "~Y~es", cmYes
inline constexpr std::uint16_t mfNoButton = 0x0200;      // "~N~o", cmNo
inline constexpr std::uint16_t mfOKButton = 0x0400;      // "O~K~", cmOK
inline constexpr std::uint16_t mfCancelButton = 0x0800;  // "Cancel", cmCancel

inline constexpr std::uint16_t mfYesNoCancel = mfYesButton | mfNoButton | mfCancelButton;
inline constexpr std::uint16_t mfOKCancel = mfOKButton | mfCancelButton;

// A 40 x 9 box centred on the desktop, larger (up to the desktop's size) when the text needs
// more room. A carriage return in `text` starts a new line; the text wraps inside the box.
std::uint16_t MessageBox(std::string_view text, std::uint16_t options);
// The same in `bounds`, in desktop coordinates.
std::uint16_t MessageBoxRect(const TRect& bounds, std::string_view text, std::uint16_t options);
