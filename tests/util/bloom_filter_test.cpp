#include "util/bloom_filter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every text added is held; of texts never added, a filter with room to spare holds few.
TEST(BloomFilter, HoldsEveryTextAddedAndSeldomAnother) {
  TBloomFilter filter(16);
  const auto name = [](const char* kind, int n) { return std::string(kind) + std::to_string(n) + ".VM5"; };
  for (int n = 0; n < 4000; ++n) filter.Add(name("GAME", n));
  int held = 0;
  int wrongly = 0;
  for (int n = 0; n < 4000; ++n) {
    held += filter.MayHold(name("GAME", n)) ? 1 : 0;
    wrongly += filter.MayHold(name("OTHER", n)) ? 1 : 0;
  }
  EXPECT_EQ(held, 4000);
  EXPECT_LT(wrongly, 40);  // about 1 in 450 at 16 bits a text
  EXPECT_FALSE(TBloomFilter(10).MayHold("GAME1.VM5"));
}

}  // namespace
