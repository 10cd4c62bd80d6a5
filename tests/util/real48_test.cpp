/*
 * Checks the conversion between double and a six-byte real in both directions: exact byte
 * patterns, round trips through the two functions, and rounding and clamping at the edges of the
 * range.
 */
#include "util/real48.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct RealCase {
  double value;
  TReal48 bytes;
};

TEST(Real48, StoredValuesAreExact) {
  // The first byte is the exponent plus 129; the mantissa follows, low byte first, without its
  // leading 1, and the sign is the top bit of the last byte. So 999 = 1.951171875 x 2^9 gives 129
  // + 9 = 0x8A, and 0.951171875 x 128 = 121.75 gives 0x79 and, for the .75, 0xC0.
  const RealCase cases[] = {
      {1.0, {0x81, 0, 0, 0, 0, 0}},   {999.0, {0x8A, 0, 0, 0, 0xC0, 0x79}}, {10.0, {0x84, 0, 0, 0, 0, 0x20}},
      {0.125, {0x7E, 0, 0, 0, 0, 0}}, {-2.0, {0x82, 0, 0, 0, 0, 0x80}},     {0.0, {0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DoubleToReal48(c.value), c.bytes) << c.value;
    EXPECT_EQ(Real48ToDouble(c.bytes), c.value) << c.value;
  }
}

TEST(Real48, PrinterValuesRoundTrip) {
  for (double v : {60.0, 72.0, 80.0, 90.0, 120.0, 144.0, 180.0, 216.0, 240.0, 300.0, 360.0, 8.0, 8.5, 11.0, 13.6, 0.5,
                   1.0 / 3.0, 1e-30, 1e30}) {
    const double back = Real48ToDouble(DoubleToReal48(v));
    EXPECT_NEAR(back, v, std::fabs(v) * 1e-11) << v;
    // The first conversion may round, but its result fits six bytes exactly, so converting again
    // must give the same bytes.
    EXPECT_EQ(DoubleToReal48(back), DoubleToReal48(v)) << v;
  }
}

TEST(Real48, ZeroExponentMeansZeroWhateverTheMantissa) {
  EXPECT_EQ(Real48ToDouble({0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), 0.0);
}

TEST(Real48, RoundsToNearestAndClampsTheRange) {
  // 1 + 2^-40 lies halfway between 1 and the next real, and 1 + 3 x 2^-40 halfway between mantissas
  // 1 and 2: ties go to the even mantissa.
  EXPECT_EQ(DoubleToReal48(1.0 + std::ldexp(1.0, -40)), DoubleToReal48(1.0));
  EXPECT_EQ(DoubleToReal48(1.0 + 3 * std::ldexp(1.0, -40)), (TReal48{0x81, 2, 0, 0, 0, 0}));
  // Just below 2: rounds up into the next exponent.
  EXPECT_EQ(DoubleToReal48(2.0 - std::ldexp(1.0, -45)), DoubleToReal48(2.0));
  // Too small for the exponent byte, so it becomes the six zero bytes of 0.0, as NaN does.
  EXPECT_EQ(DoubleToReal48(1e-100), TReal48{});
  EXPECT_EQ(DoubleToReal48(std::numeric_limits<double>::quiet_NaN()), TReal48{});
  const TReal48 largest = DoubleToReal48(1e100);
  EXPECT_EQ(largest[0], 255);
  EXPECT_EQ(DoubleToReal48(-std::numeric_limits<double>::infinity())[5], 0xFF);
}

}  // namespace
