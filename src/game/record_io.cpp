/*
 * Implements the memory streams: reading copies from a borrowed span and advances, writing appends
 * to an owned vector.
 */
#include "game/record_io.h"

#include <algorithm>

std::size_t TMemorySource::Read(std::uint8_t* to, std::size_t size) {
  // The position stays within the data, so the subtraction cannot wrap; at the end the count is 0.
  const std::size_t count = std::min(size, data_.size() - position_);
  std::copy_n(data_.begin() + static_cast<std::ptrdiff_t>(position_), count, to);
  position_ += count;
  return count;
}

bool TMemorySink::Write(const std::uint8_t* from, std::size_t size) {
  bytes_.insert(bytes_.end(), from, from + size);
  return true;
}
