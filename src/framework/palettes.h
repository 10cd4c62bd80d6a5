// Palettes: how a view's colour numbers become screen attributes.
//
// A view draws with colour numbers 1, 2, 3 ... of its own palette. Entry n of the view's palette
// names colour number n of its owner; the owner maps that through its palette, and so on up to
// the application, whose palette holds the attributes themselves (bits 0-3 foreground, 4-6
// background, 7 blink). A view with an empty palette passes its colours to the owner unchanged.
// A colour 0, or one past the end of a palette, comes out as kErrorAttr.
//
// The standard application palette has 63 entries; colour, black-and-white and monochrome
// variants hold attributes for the same roles:
//
//   1        desktop background
//   2- 7     menus and status line: 2 normal text, 3 disabled text, 4 hot letter, 5 selected
//            text, 6 selected disabled text, 7 selected hot letter
//   8-15     blue window, 16-23 cyan window, 24-31 gray window; in each, by window colour:
//            1 frame passive, 2 frame active, 3 frame icons, 4 scroll bar page, 5 scroll bar
//            arrows, 6 scroller text, 7 scroller selected text, 8 reserved
//   32-63    gray dialog; by dialog colour (application entry = 31 + dialog colour):
//            1 frame passive        2 frame active          3 frame icons
//            4 scroll bar page      5 scroll bar arrows     6 static text
//            7 label normal         8 label selected        9 label hot letter
//            10 button normal       11 button default       12 button selected
//            13 button disabled     14 button hot letter    15 button shadow
//            16 cluster normal      17 cluster selected     18 cluster hot letter
//            19 input line normal   20 input line selected  21 input line arrows
//            22 history arrow       23 history sides
//            24 history list scroll bar page                25 history list scroll bar arrows
//            26 list normal         27 list focused         28 list selected
//            29 list divider        30 information pane     31 cluster disabled
//            32 reserved
//
// Controls therefore use palettes of dialog colours, for example a button {10, 11, 12, 13, 14,
// 14, 14, 15}, static text {6}, a label {7, 8, 9, 9}, a cluster {16, 17, 18, 18, 31}, an input
// line {19, 19, 20, 21}, a scroll bar {4, 5, 5}, a list {26, 26, 27, 28, 29}. In a window they
// resolve through the window's palette, in a dialog through the dialog's.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/terminal.h"

// Entry n (1-based) is element n - 1.
using TPalette = std::span<const std::uint8_t>;

// What a colour that no palette defines looks like: blinking bright white on red.
inline constexpr std::uint8_t kErrorAttr = 0xCF;

inline constexpr int kAppPaletteSize = 63;
using TAppPalette = std::array<std::uint8_t, kAppPaletteSize>;

// The standard application palette for a display's colour mode.
const TAppPalette& StandardAppPalette(platform::TColorMode mode);

// Window palettes (by the window's `palette` number) and the dialog palette, in application
// entries.
inline constexpr std::uint8_t cpBlueWindow[] = {8, 9, 10, 11, 12, 13, 14, 15};
inline constexpr std::uint8_t cpCyanWindow[] = {16, 17, 18, 19, 20, 21, 22, 23};
inline constexpr std::uint8_t cpGrayWindow[] = {24, 25, 26, 27, 28, 29, 30, 31};
inline constexpr std::uint8_t cpGrayDialog[] = {32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47,
                                                48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63};
