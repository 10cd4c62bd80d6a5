// The clipboards every field shares for the whole run: the text clipboard of Ctrl-Ins and
// Shift-Ins, and the number that number fields copy and paste (0 counts as empty).
#pragma once

#include <string>

inline std::string Clipboard;
inline double NumberClipboard = 0;
