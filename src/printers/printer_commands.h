// Commands of the printer database operations.
#pragma once

#include <cstdint>

// The values must differ, since a command is told by its number; they run to 11105, without 11102.
inline constexpr std::uint16_t cmAddPrinter = 11100;
inline constexpr std::uint16_t cmEditPrinters = 11101;
inline constexpr std::uint16_t cmDeletePrinters = 11103;
inline constexpr std::uint16_t cmUndeletePrinters = 11104;
inline constexpr std::uint16_t cmSelectPrinter = 11105;
