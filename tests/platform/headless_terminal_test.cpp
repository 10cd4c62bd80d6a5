/*
 * Drives the in-memory terminal as a program would and reads back what it shows. Grid and Put
 * build pictures as flat, row-by-row vectors of cells for Present, which counts the cells that
 * changed. Injected keys, clicks and resizes are handed out by WaitInput in their order, and the
 * tests move the clock by hand, so double clicks and button repeats need no real waiting.
 */
#include "platform/headless_terminal.h"

#include <gtest/gtest.h>

#include "platform/cell_glyph.h"
#include "test_inputs.h"

namespace platform {
namespace {

// The size is taken from the terminal at the time of the call, so a grid made before a resize no
// longer fits after it.
std::vector<TCell> Grid(const THeadlessTerminal& terminal, TCell fill = {}) {
  return std::vector<TCell>(static_cast<std::size_t>(terminal.Columns() * terminal.Rows()), fill);
}

// Column 2 of row 1 is cell 1 * 80 + 2 = 82. The text has to fit its row, as the position simply
// counts on. The whole cell is replaced, so a picture flag set earlier is lost.
void Put(std::vector<TCell>& grid, int columns, int x, int y, std::string_view text, std::uint8_t attr) {
  for (const char ch : text) grid[static_cast<std::size_t>(y * columns + x++)] = {static_cast<std::uint8_t>(ch), attr};
}

TEST(HeadlessTerminal, KeepsThePresentedGridAndCountsChangedCells) {
  THeadlessTerminal terminal;
  ASSERT_EQ(terminal.Columns(), 80);
  ASSERT_EQ(terminal.Rows(), 25);
  auto grid = Grid(terminal);
  Put(grid, 80, 2, 1, "\xc9\xcd Game \xcd\xbb", 0x1F);
  terminal.Present(grid);
  EXPECT_EQ(terminal.LastChangedCells(), 80 * 25);  // the first picture is drawn whole

  EXPECT_EQ(terminal.RowText(1).substr(0, 12), "  \xc9\xcd Game \xcd\xbb");
  // Twenty bytes hold twelve characters: the four box characters take three bytes each in UTF-8.
  EXPECT_EQ(terminal.RowUtf8(1).substr(0, 20), "  ╔═ Game ═╗");
  EXPECT_EQ(terminal.RowAttributes(1)[2], '\x1F');
  EXPECT_EQ(terminal.CellAt(5, 1), (TCell{'G', 0x1F}));

  Put(grid, 80, 5, 1, "Fame", 0x1F);
  terminal.Present(grid);
  // Fame over Game differs in one letter; the three cells written again with the same content do
  // not count.
  EXPECT_EQ(terminal.LastChangedCells(), 1);
  terminal.Present(grid);
  EXPECT_EQ(terminal.LastChangedCells(), 0);
  EXPECT_EQ(terminal.PresentCount(), 3);
}

TEST(HeadlessTerminal, GlyphOverridesAndAsciiChangeOnlyWhatIsShown) {
  THeadlessTerminal terminal;
  auto grid = Grid(terminal);
  Put(grid, 80, 0, 0, "\xdb\xdb", 0x07);
  grid[1].attr = 0x0F;
  grid[1].picture = true;
  terminal.Present(grid);
  TGlyphOverrides overrides;
  overrides.bright[0xDB] = U'⣿';
  terminal.SetGlyphOverrides(&overrides);
  terminal.Present(grid);
  // The cells are the same as before, but new overrides can change how any of them looks, so the
  // whole screen is drawn again.
  EXPECT_EQ(terminal.LastChangedCells(), 80 * 25);
  // Only the second cell is marked as a picture, so the first keeps its usual block although both
  // hold DB.
  EXPECT_EQ(terminal.RowUtf8(0).substr(0, 6), "█⣿");
  EXPECT_EQ(terminal.RowText(0).substr(0, 2), "\xdb\xdb");
  terminal.SetUnicode(false);
  terminal.SetGlyphOverrides(nullptr);
  EXPECT_EQ(terminal.RowUtf8(0).substr(0, 2), "##");
  overrides.bright[0xDB] = U'X';  // an ASCII display's pictures are ASCII
  terminal.SetGlyphOverrides(&overrides);
  EXPECT_EQ(terminal.RowUtf8(0).substr(0, 2), "#X");
}

TEST(HeadlessTerminal, CursorIsReadable) {
  THeadlessTerminal terminal;
  terminal.SetCursor(10, 3, TCursorShape::Block);
  EXPECT_EQ(terminal.CursorX(), 10);
  EXPECT_EQ(terminal.CursorY(), 3);
  EXPECT_EQ(terminal.CursorShape(), TCursorShape::Block);
}

TEST(HeadlessTerminal, InjectedInputsComeBackInOrderThenNone) {
  THeadlessTerminal terminal;
  terminal.InjectKey(kbF1);
  terminal.InjectText("e2");
  // One batch of bytes holds Alt+X, Ctrl+Left and a lone Esc. The Esc comes out without the test
  // moving the clock.
  terminal.InjectBytes("\x1bx\x1b[1;5D\x1b");
  const TInputs expected = {Key(kbF1), Key(0x1265), Key(0x0332), Key(kbAltX, kbAltShift), Key(kbCtrlLeft, kbCtrlShift),
                            Key(kbEsc)};
  for (const TInput& input : expected) EXPECT_EQ(terminal.WaitInput(-1), input);
  // With nothing left, even a wait of -1 returns None instead of blocking.
  EXPECT_EQ(terminal.WaitInput(-1).kind, TInputKind::None);
}

TEST(HeadlessTerminal, ClicksBecomeDoubleClicksByTheClock) {
  THeadlessTerminal terminal;
  terminal.InjectClick(4, 2);
  terminal.InjectClick(4, 2);
  EXPECT_EQ(terminal.WaitInput(0), Mouse(TInputKind::MouseDown, 4, 2, mbLeftButton));
  EXPECT_EQ(terminal.WaitInput(0), Mouse(TInputKind::MouseUp, 4, 2, 0));
  // The second press is read 100 ms later in the same cell and makes a double click; after a
  // further second a press is a single one again.
  terminal.ManualClock().Advance(100);
  EXPECT_EQ(terminal.WaitInput(0), DoubleClick(4, 2, mbLeftButton));
  EXPECT_EQ(terminal.WaitInput(0), Mouse(TInputKind::MouseUp, 4, 2, 0));

  terminal.ManualClock().Advance(1000);
  terminal.InjectClick(4, 2);
  EXPECT_FALSE(terminal.WaitInput(0).doubleClick);
}

TEST(HeadlessTerminal, HeldButtonRepeatsAsTheClockMoves) {
  THeadlessTerminal terminal;
  terminal.InjectMouse(TInputKind::MouseDown, 1, 1, mbLeftButton);
  EXPECT_EQ(terminal.WaitInput(0).kind, TInputKind::MouseDown);
  // A held button gives nothing until kAutoDelayMs has passed; after that first repeat the next
  // one needs just kAutoRepeatMs. The release ends the repeats.
  EXPECT_EQ(terminal.WaitInput(0).kind, TInputKind::None);
  terminal.ManualClock().Advance(TMouseTracker::kAutoDelayMs);
  EXPECT_EQ(terminal.WaitInput(0), Mouse(TInputKind::MouseAuto, 1, 1, mbLeftButton));
  terminal.ManualClock().Advance(TMouseTracker::kAutoRepeatMs);
  EXPECT_EQ(terminal.WaitInput(0).kind, TInputKind::MouseAuto);
  terminal.InjectMouse(TInputKind::MouseUp, 1, 1, 0);
  EXPECT_EQ(terminal.WaitInput(0).kind, TInputKind::MouseUp);
  terminal.ManualClock().Advance(1000);
  EXPECT_EQ(terminal.WaitInput(0).kind, TInputKind::None);
}

TEST(HeadlessTerminal, ResizeTakesEffectWhenItsInputArrives) {
  THeadlessTerminal terminal;
  terminal.InjectResize(100, 30);
  // The old size holds until WaitInput delivers the resize, so a caller never finds the size
  // changed before it has been told.
  EXPECT_EQ(terminal.Columns(), 80);
  const TInput resize = terminal.WaitInput(0);
  EXPECT_EQ(resize.kind, TInputKind::Resize);
  EXPECT_EQ(resize.x, 100);
  EXPECT_EQ(resize.y, 30);
  EXPECT_EQ(terminal.Columns(), 100);
  EXPECT_EQ(terminal.Rows(), 30);
  terminal.Present(Grid(terminal, TCell{'x', 0x07}));
  EXPECT_EQ(terminal.RowText(29), std::string(100, 'x'));
}

TEST(HeadlessTerminal, ShortGridLeavesTheRestBlank) {
  THeadlessTerminal terminal(4, 2);
  // Two cells are given for a screen of eight.
  terminal.Present({TCell{'a', 0x07}, TCell{'b', 0x07}});
  EXPECT_EQ(terminal.RowText(0), "ab  ");
  EXPECT_EQ(terminal.RowText(1), "    ");
}

TEST(HeadlessTerminal, ManualClockKeepsWallTimeInStep) {
  THeadlessTerminal terminal;
  TManualClock& clock = terminal.ManualClock();
  clock.Advance(500);
  // Setting the wall time keeps the 500 ms already run: 500 + 499 = 999 leaves the second at 59,
  // and one more millisecond completes it. 2024 is a leap year, so February 29 is followed by
  // March 1.
  clock.SetNow({2024, 2, 29, 23, 59, 59});
  clock.Advance(499);
  EXPECT_EQ(clock.Now().second, 59);
  clock.Advance(1);
  const TClock::TLocalTime now = clock.Now();
  EXPECT_EQ(now.year, 2024);
  EXPECT_EQ(now.month, 3);
  EXPECT_EQ(now.day, 1);
  EXPECT_EQ(now.hour, 0);
  EXPECT_EQ(now.minute, 0);
  EXPECT_EQ(now.second, 0);
  EXPECT_EQ(clock.MonotonicMs(), 1000u);
}

TEST(HeadlessTerminal, SuspendAndResumeRedrawEverything) {
  THeadlessTerminal terminal;
  const auto grid = Grid(terminal);
  terminal.Present(grid);
  terminal.Suspend();
  EXPECT_TRUE(terminal.Suspended());
  terminal.Resume();
  EXPECT_FALSE(terminal.Suspended());
  terminal.Present(grid);
  // The same grid counts as all new, since the screen may have been written on during the
  // suspension.
  EXPECT_EQ(terminal.LastChangedCells(), 80 * 25);
  EXPECT_EQ(terminal.SuspendCount(), 1);
}

}  // namespace
}  // namespace platform
