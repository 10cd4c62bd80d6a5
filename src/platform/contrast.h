// How far two shades stand apart for the eye: the WCAG contrast ratio, from 1 (the same) to 21
// (black and white).
#pragma once

#include <cstdint>

namespace platform {

// The relative luminance of a 0xRRGGBB shade, 0 to 1.
double Luminance(std::uint32_t rgb);
double Contrast(std::uint32_t a, std::uint32_t b);

}  // namespace platform
