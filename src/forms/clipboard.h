// The clipboards every field shares for the whole run: the text clipboard of Ctrl-Ins and
// Shift-Ins, and the number that number fields copy and paste (0 counts as empty).
#pragma once

#include <string>
#include <string_view>

inline std::string Clipboard;
inline double NumberClipboard = 0;

// A text from outside the program (a terminal's paste) becomes both clipboards: the text, and
// the number it reads as, or 0 when it is no number.
void SetClipboards(std::string_view text);
