// InputBox: asks for one line of text.
#pragma once

#include <string>
#include <string_view>

// Runs a 50 x 7 dialog titled `title`, centred on the desktop, with an input line of up to 250
// characters that starts with `text` (named by `label` above it, when one is given) and an "Okay"
// button (the default one, which Tab does not reach). Returns the edited text, or the empty text
// when the dialog was cancelled.
std::string InputBox(std::string_view text, std::string_view title, std::string_view label = {});
