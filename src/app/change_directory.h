// Change Dir: TBaseApp::ChangeDirectory (declared in base_app.h) runs the change-directory
// dialog and remembers the directory chosen, so that the program ends there.
#pragma once

#include <cstdint>

// The input history of the dialog's directory line.
inline constexpr std::uint8_t kChangeDirHistory = 250;
// The error the fatal-error reporter names when the dialog cannot be made.
inline constexpr std::int16_t kMemoryAllocationError = 514;
