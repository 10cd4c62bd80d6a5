// How a DOS attribute byte is shown with curses colour pairs and video attributes. Pure: the
// terminal backend turns the result into curses calls.
#pragma once

#include <cstdint>

namespace platform {

// What the terminal can show: no colours, 8 colours (bright foregrounds through bold), 16, or
// the 256-colour xterm palette, where the PC's own shades are picked instead of the terminal's
// ANSI colours (whose shades differ from one terminal to the next).
enum class TColorDepth : std::uint8_t { None, Eight, Sixteen, Xterm256 };

struct TCursesStyle {
  short pair = 0;  // colour pair number; 0 is the default pair, white on black
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  bool underline = false;
  friend bool operator==(const TCursesStyle&, const TCursesStyle&) = default;
};

// The depth a terminal with this many colours and colour pairs supports.
TColorDepth DepthFor(bool hasColors, int colors, int colorPairs);

// The curses colour number of a DOS colour 0-15: an ANSI colour (bright ones above 7 on a
// 16-colour terminal), or at Xterm256 the palette entry nearest the PC shade.
short CursesColor(int dosColor, TColorDepth depth);

// The pair number for a foreground and background at this depth; PairCount() pairs, numbered
// from 0, cover them all.
short PairFor(int foreground, int background, TColorDepth depth);
int PairCount(TColorDepth depth);
// How many foregrounds have pairs of their own (8 when bright ones are shown bold).
int ForegroundCount(TColorDepth depth);

// The board's squares (picture cells) may take colours of their own, with pairs numbered after
// PairCount(): at Xterm256 a darker grey, green and cyan, since pieces need 3:1 against their
// square, which the PC's grey, green and cyan do not give bright white; at Sixteen the light
// squares' grey is the terminal's dark grey (colour 8), from which bright white stands out in
// xterm's palette too. BoardPairsFit tells whether the terminal has the pairs; BoardCursesColor is
// the terminal's colour of a DOS colour on the board.
bool BoardPairsFit(TColorDepth depth, int colorPairs);
short BoardCursesColor(int dosColor, TColorDepth depth);
short BoardPairFor(int foreground, int background, TColorDepth depth);

TCursesStyle StyleFor(std::uint8_t attribute, TColorDepth depth, bool boardShades = false);

// The shades that a terminal's own 16 colours (at Eight and Sixteen) may have: the PC's, or those
// of xterm's default palette. Other terminals' palettes differ again; these two are measured.
enum class TOwnPalette : std::uint8_t { Pc, Xterm };

// Shades as 0xRRGGBB: a DOS colour in the PC's palette, and an xterm palette entry from 16 on.
std::uint32_t PcShade(int dosColor);
std::uint32_t Xterm256Shade(int index);
// The shade a DOS colour shows in at this depth (on the board: with its own colours), its 16
// colours taken from `palette` at Eight and Sixteen.
std::uint32_t ShownShade(int dosColor, TColorDepth depth, bool boardShades, TOwnPalette palette = TOwnPalette::Pc);

}  // namespace platform
