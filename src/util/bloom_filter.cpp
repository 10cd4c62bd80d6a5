#include "util/bloom_filter.h"

#include <functional>

namespace {

// Bits set for each text: few enough to keep a filter of a million texts in 2^23 bits mostly
// clear, enough that a text not added seldom finds all of its bits set.
constexpr int kBitsPerText = 4;

}  // namespace

TBloomFilter::TBloomFilter(int bitsLog2)
    : words_((std::size_t{1} << bitsLog2) / 64 + 1), mask_((std::uint64_t{1} << bitsLog2) - 1) {}

template <typename TUse>
void TBloomFilter::EachBit(std::string_view text, TUse use) const {
  // Positions first + i * step, from the two halves of one hash, each run through a mixer.
  std::uint64_t hash = std::hash<std::string_view>{}(text);
  hash ^= hash >> 33;
  hash *= 0xFF51AFD7ED558CCDULL;
  hash ^= hash >> 33;
  const std::uint64_t first = hash;
  const std::uint64_t step = (hash >> 32 | hash << 32) | 1;
  for (int i = 0; i < kBitsPerText; ++i) use((first + static_cast<std::uint64_t>(i) * step) & mask_);
}

void TBloomFilter::Add(std::string_view text) {
  EachBit(text, [this](std::uint64_t bit) { words_[bit / 64] |= std::uint64_t{1} << (bit % 64); });
}

bool TBloomFilter::MayHold(std::string_view text) const {
  bool all = true;
  EachBit(text, [&](std::uint64_t bit) { all = all && (words_[bit / 64] >> (bit % 64) & 1) != 0; });
  return all;
}
