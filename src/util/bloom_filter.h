// A set of texts in a fixed amount of memory that may answer "held" for a text never added (the
// fewer texts, the seldom), never "not held" for one added: it tells which texts need no closer
// look, however many are added.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

class TBloomFilter {
 public:
  // A filter of 2^bitsLog2 bits.
  explicit TBloomFilter(int bitsLog2);

  void Add(std::string_view text);
  // False when the text was never added; true when it was, and now and then when it was not.
  bool MayHold(std::string_view text) const;

 private:
  // Calls `use` with each of the text's bit positions.
  template <typename TUse>
  void EachBit(std::string_view text, TUse use) const;

  std::vector<std::uint64_t> words_;
  std::uint64_t mask_;
};
