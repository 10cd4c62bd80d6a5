/*
 * Gives the interpreter a file piece by piece through a closure that remembers its offset.
 */
#include "render/file_reader.h"

#include <algorithm>
#include <span>
#include <utility>

#include "printers/record_access.h"
#include "util/io_error.h"

TStreamReader FileReader(std::string name, std::uint64_t from, std::uint64_t end, std::int16_t& error) {
  // Capping the offset at `end` keeps `end - offset` from wrapping below zero.
  return [name = std::move(name), offset = std::min(from, end), end, &error](char* to, std::size_t wanted) mutable {
    const auto count = static_cast<std::size_t>(std::min<std::uint64_t>(wanted, end - offset));
    // An error already in `error` also gives 0, so the stream stays ended.
    if (count == 0 || error != ioOk) return std::size_t{0};
    error = ReadAt(name, offset, std::span(reinterpret_cast<std::uint8_t*>(to), count));
    offset += count;
    return error == ioOk ? count : std::size_t{0};
  };
}
