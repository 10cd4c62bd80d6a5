// The size the program sees against the size of the real terminal: never below 80 x 25, with a
// notice on a terminal too small to show the whole grid.
#pragma once

#include <string>
#include <vector>

#include "platform/terminal.h"

namespace platform {

struct TScreenSize {
  int columns = 0, rows = 0;
  friend bool operator==(const TScreenSize&, const TScreenSize&) = default;
};

inline constexpr TScreenSize kMinimumScreen{80, 25};

// The grid size the program works with on a terminal of this size.
TScreenSize ReportedSize(TScreenSize real);
bool TooSmall(TScreenSize real);

// "Velmarch needs a terminal of at least 80 x 25; this one is W x H.", then on lines of its own
// how to go on or quit in the given state; every line fits the terminal's width.
std::vector<std::string> SmallScreenNotice(TScreenSize real, TQuitState quit);

// True for the keys that quit from the notice: Alt-X and Ctrl-C.
bool IsNoticeQuitKey(const TInput& input);

// Breaks text at blanks into lines of at most width characters.
std::vector<std::string> WrapText(const std::string& text, int width);

}  // namespace platform
