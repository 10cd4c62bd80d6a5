// The escape sequence that asks a terminal to put a text on the system clipboard (OSC 52), which
// xterm, tmux with set-clipboard on, kitty, WezTerm, foot and others take.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The bytes in base 64 (RFC 4648, with '=' padding).
std::string Base64(std::string_view bytes);

// ESC ] 52 ; c ; the text in base 64, BEL. The text travels encoded, so no byte of it can act as
// a control sequence on the terminal.
std::string ClipboardSequence(std::string_view utf8);

}  // namespace platform
