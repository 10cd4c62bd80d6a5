#include "util/real48.h"

#include <cmath>

namespace {

constexpr int kBias = 129;
constexpr int kMantissaBits = 39;
constexpr std::uint64_t kMantissaMask = (std::uint64_t{1} << kMantissaBits) - 1;

TReal48 Pack(int exponent, std::uint64_t mantissa, bool negative) {
  TReal48 bytes{};
  bytes[0] = static_cast<std::uint8_t>(exponent);
  for (int i = 1; i <= 5; ++i) {
    bytes[i] = static_cast<std::uint8_t>(mantissa >> (8 * (i - 1)));
  }
  if (negative) bytes[5] |= 0x80;
  return bytes;
}

}  // namespace

double Real48ToDouble(const TReal48& bytes) {
  if (bytes[0] == 0) return 0.0;
  std::uint64_t mantissa = bytes[5] & 0x7F;
  for (int i = 4; i >= 1; --i) mantissa = (mantissa << 8) | bytes[i];
  const double magnitude = std::ldexp(1.0 + std::ldexp(static_cast<double>(mantissa), -kMantissaBits),
                                      bytes[0] - kBias);
  return (bytes[5] & 0x80) ? -magnitude : magnitude;
}

TReal48 DoubleToReal48(double value) {
  if (value == 0.0 || std::isnan(value)) return TReal48{};
  const bool negative = std::signbit(value);
  if (std::isinf(value)) return Pack(255, kMantissaMask, negative);
  int exponent = 0;
  // frexp gives value = fraction * 2^exponent with fraction in [0.5, 1); the format wants [1, 2).
  const double fraction = std::frexp(std::fabs(value), &exponent);
  exponent += kBias - 1;
  // 2 * fraction - 1 is the mantissa fraction in [0, 1); scale to 39 bits and round to even.
  double scaled = std::ldexp(2.0 * fraction - 1.0, kMantissaBits);
  scaled = std::nearbyint(scaled);
  auto mantissa = static_cast<std::uint64_t>(scaled);
  if (mantissa > kMantissaMask) {  // rounded up to the next power of two
    mantissa = 0;
    ++exponent;
  }
  if (exponent > 255) return Pack(255, kMantissaMask, negative);
  if (exponent < 1) return TReal48{};
  return Pack(exponent, mantissa, negative);
}
