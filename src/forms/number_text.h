// Numbers as number fields show and read them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The number a text stands for: leading blanks, an optional '-' or '+', digits with at most one
// '.' (a lone '.' reads as 0), nothing after them. Nothing when the text is no such number.
std::optional<double> ParseNumberText(std::string_view text);
// The number right-aligned in at least `width` columns with `decimals` decimals (rounded to an
// integer for none); longer when it needs more. A value that rounds to zero has no sign.
std::string FormatNumberText(double value, int width, int decimals);
