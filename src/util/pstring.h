// Length-prefixed byte strings as they lie in records and files.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// A string of at most N CP437 characters, stored as one length byte followed by N bytes, exactly
// N + 1 bytes with no padding. Only the first `length` bytes are significant; the rest are kept as
// they were read so that a record read and written again comes out byte for byte the same.
template <std::size_t N>
struct TPString {
  static_assert(N >= 1 && N <= 255, "a length-prefixed string holds 1 to 255 characters");

  std::uint8_t length = 0;
  std::array<char, N> bytes{};

  TPString() = default;
  TPString(std::string_view text) { Assign(text); }  // NOLINT: implicit on purpose, like the texts it holds

  static constexpr std::size_t Capacity() { return N; }

  // Takes the text, cut to N characters; bytes past the new length stay as they were.
  void Assign(std::string_view text) {
    length = static_cast<std::uint8_t>(std::min(text.size(), N));
    std::copy_n(text.data(), length, bytes.data());
  }
  TPString& operator=(std::string_view text) {
    Assign(text);
    return *this;
  }

  // The significant characters; a length byte above N (from a damaged file) reads as N.
  std::string_view View() const { return {bytes.data(), std::min<std::size_t>(length, N)}; }
  std::string Str() const { return std::string(View()); }
  bool Empty() const { return View().empty(); }

  // Reads N + 1 bytes from a record; writes the same N + 1 bytes back.
  void Read(const std::uint8_t* from) {
    length = from[0];
    std::copy_n(from + 1, N, reinterpret_cast<std::uint8_t*>(bytes.data()));
  }
  void Write(std::uint8_t* to) const {
    to[0] = length;
    std::copy_n(reinterpret_cast<const std::uint8_t*>(bytes.data()), N, to + 1);
  }

  friend bool operator==(const TPString& a, const TPString& b) { return a.View() == b.View(); }
};

static_assert(sizeof(TPString<30>) == 31);

// A length-prefixed string of at most `capacity` characters (255 at most) in the `capacity` + 1
// bytes at `to`: the length byte, the characters of `text` cut to `capacity`, then zeros.
inline void WritePString(std::uint8_t* to, std::size_t capacity, std::string_view text) {
  const std::size_t length = std::min(text.size(), capacity);
  to[0] = static_cast<std::uint8_t>(length);
  std::copy_n(text.data(), length, reinterpret_cast<char*>(to + 1));
  std::fill(to + 1 + length, to + 1 + capacity, std::uint8_t{0});
}

// The characters of the length-prefixed string of capacity `capacity` at `from`; a length byte
// above the capacity (from a damaged record) reads as the capacity.
inline std::string_view ReadPString(const std::uint8_t* from, std::size_t capacity) {
  return {reinterpret_cast<const char*>(from + 1), std::min<std::size_t>(from[0], capacity)};
}
