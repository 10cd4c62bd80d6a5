// The Chess Windows of the desktop by window number, and the set of numbers in use. At most four
// Chess Windows exist; each holds one of the numbers 1 to 4 from its construction until it closes.
#pragma once

#include <array>

class TChessWindow;

inline constexpr int kMaxChessWindows = 4;

// ChessWindows[n] is the window with number n (1 to 4), or nullptr; entry 0 is never used.
extern std::array<TChessWindow*, kMaxChessWindows + 1> ChessWindows;

// The Chess Window in front on the desktop, or nullptr when the desktop's current view is none.
TChessWindow* FrontChessWindow();

// The lowest number 1 to 4 not in use, or 0 when all four are.
int FirstFreeWindowNumber();
// Takes the lowest free number (0 when none is free) and marks it used; New Game and Open Game
// are disabled once the last one is taken.
int ClaimWindowNumber();
// Gives number n back: its table entry becomes nullptr, and New Game and Open Game are enabled.
void ReleaseWindowNumber(int n);
