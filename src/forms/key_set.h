// TKeySet: up to five key codes that play one role in a form window (cancel, default button,
// next or previous control).
#pragma once

#include <array>
#include <cstdint>

class TKeySet {
 public:
  static constexpr int kCapacity = 5;

  // Appends the key unless it is already present or the set is full.
  void Add(std::uint16_t key);
  bool Contains(std::uint16_t key) const;
  // Deletes the key; the later keys move down by one.
  void Remove(std::uint16_t key);
  int Count() const { return count_; }

 private:
  std::array<std::uint16_t, kCapacity> keys_{};
  std::uint8_t count_ = 0;
};
