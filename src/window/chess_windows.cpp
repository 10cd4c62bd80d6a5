/*
 * Hands out window numbers from a bit set and keeps the cmNew and cmOpen commands in step with it.
 * Claiming a number leaves ChessWindows untouched, whereas releasing one clears both its entry and
 * its bit. FrontChessWindow uses neither, but asks the desktop for its current view.
 */
#include "window/chess_windows.h"

#include <bitset>

#include "framework/desktop.h"
#include "framework/program.h"
#include "window/chess_window.h"

std::array<TChessWindow*, kMaxChessWindows + 1> ChessWindows{};

namespace {

// Bit n - 1 is set while number n is in use.
std::bitset<kMaxChessWindows> UsedWindowNumbers;

std::size_t Bit(int n) { return static_cast<std::size_t>(n - 1); }

}  // namespace

TChessWindow* FrontChessWindow() {
  if (TProgram::deskTop == nullptr) return nullptr;
  return dynamic_cast<TChessWindow*>(TProgram::deskTop->Current());
}

int FirstFreeWindowNumber() {
  for (int n = 1; n <= kMaxChessWindows; ++n)
    if (!UsedWindowNumbers.test(Bit(n))) return n;
  return 0;
}

int ClaimWindowNumber() {
  const int n = FirstFreeWindowNumber();
  if (n == 0) return 0;
  UsedWindowNumbers.set(Bit(n));
  if (FirstFreeWindowNumber() == 0) TView::DisableCommands({cmNew, cmOpen});
  return n;
}

void ReleaseWindowNumber(int n) {
  // This also stops the 0 of a failed claim: Bit(0) would wrap to a huge index, on which reset
  // throws.
  if (n < 1 || n > kMaxChessWindows) return;
  ChessWindows[static_cast<std::size_t>(n)] = nullptr;
  UsedWindowNumbers.reset(Bit(n));
  TView::EnableCommands({cmNew, cmOpen});
}
