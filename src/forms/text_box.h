// TextBox: asks for a text of several lines (a comment) in a multi-line editor.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Runs a 64 x 15 dialog titled `title`, centred on the desktop: a 58 x 8 editor (TTextEditor)
// that starts with `text` (CP437, lines parted by '\n') and its cursor at the end, the line `hint`
// under it, and the buttons Okay and Cancel, which Tab reaches from the editor (Enter there
// starts a new line). Returns the edited text, or nothing when the dialog was cancelled.
std::optional<std::string> TextBox(std::string_view text, std::string_view title, std::string_view hint,
                                   std::uint16_t helpContext);
