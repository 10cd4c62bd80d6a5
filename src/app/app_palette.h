// The application palette: the framework's 63 standard entries followed by the program's own
// entries 64 to 128 (help window, form windows, banner, choice boxes, button shadows).
#pragma once

#include <array>
#include <cstdint>

#include "platform/terminal.h"

inline constexpr int kChessAppPaletteSize = 128;
using TChessAppPalette = std::array<std::uint8_t, kChessAppPaletteSize>;

// The stored palette for a display's colour mode (entries 81 to 92 still 07 in every variant).
TChessAppPalette ChessAppPalette(platform::TColorMode mode);
