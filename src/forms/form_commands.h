// The form toolkit's own commands; no other command may use these numbers.
#pragma once

#include <cstdint>

// Asked of a control (Valid) when the focus leaves it.
inline constexpr std::uint16_t cmValidField = 1020;
// Asked of the window (Valid) when OK is pressed in a modal form.
inline constexpr std::uint16_t cmValidForm = 1100;
