// Little-endian 16-bit integers, low byte first, as the game, film and help files and the
// printers' graphics counts hold them.
#pragma once

#include <cstdint>
#include <string>

// The unsigned value of the two bytes at `from`.
constexpr std::uint16_t ReadLe16(const std::uint8_t* from) {
  return static_cast<std::uint16_t>(from[0] | from[1] << 8);
}

// Puts `value` into the two bytes at `to`.
constexpr void WriteLe16(std::uint8_t* to, std::uint16_t value) {
  to[0] = static_cast<std::uint8_t>(value & 0xFF);
  to[1] = static_cast<std::uint8_t>(value >> 8);
}

// The same two bytes read and written as a signed (two's complement) value.
constexpr std::int16_t ReadInt16(const std::uint8_t* from) { return static_cast<std::int16_t>(ReadLe16(from)); }
constexpr void WriteInt16(std::uint8_t* to, std::int16_t value) { WriteLe16(to, static_cast<std::uint16_t>(value)); }

// The two bytes of `value` as a byte string.
inline std::string Le16Bytes(std::uint16_t value) {
  std::uint8_t bytes[2] = {};
  WriteLe16(bytes, value);
  return {static_cast<char>(bytes[0]), static_cast<char>(bytes[1])};
}
