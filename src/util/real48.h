// The six-byte real in which every real of the program's files is stored: byte 0 the exponent with
// a bias of 129 (0 means the value 0), bytes 1-5 a 39-bit mantissa least significant byte first,
// and the sign in bit 7 of byte 5.
#pragma once

#include <array>
#include <cstdint>

using TReal48 = std::array<std::uint8_t, 6>;

// The exact value of the six bytes.
double Real48ToDouble(const TReal48& bytes);
// The nearest six-byte real (ties to even); 0, NaN and values too small for the format give all
// zero bytes, values too large give the largest real of that sign.
TReal48 DoubleToReal48(double value);
