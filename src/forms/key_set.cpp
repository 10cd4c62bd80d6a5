/*
 * Keeps the keys packed at the front of a fixed array in the order of adding and searches them
 * linearly; slots from count_ on are never read.
 */
#include "forms/key_set.h"

#include <algorithm>

void TKeySet::Add(std::uint16_t key) {
  if (Contains(key) || count_ >= kCapacity) return;
  keys_[count_++] = key;
}

bool TKeySet::Contains(std::uint16_t key) const {
  const auto end = keys_.begin() + count_;
  return std::find(keys_.begin(), end, key) != end;
}

void TKeySet::Remove(std::uint16_t key) {
  const auto end = keys_.begin() + count_;
  const auto at = std::find(keys_.begin(), end, key);
  if (at == end) return;
  std::copy(at + 1, end, at);
  --count_;
}
