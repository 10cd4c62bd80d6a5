// Byte strings written and read front to back: single bytes, little-endian 16-bit values, runs of
// bytes and length-prefixed strings (one length byte, then the characters). For file formats that
// are built or taken apart in memory as a whole.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "util/byte_order.h"
#include "util/pstring.h"
#include "util/text.h"

class TByteWriter {
 public:
  // The low byte of `value`.
  void U8(int value) { bytes_.push_back(static_cast<char>(value & 0xFF)); }
  // The low 16 bits of `value`, low byte first.
  void U16(int value) { bytes_ += Le16Bytes(static_cast<std::uint16_t>(value)); }
  void Bytes(std::string_view bytes) { bytes_.append(bytes); }
  // The length byte and the characters of `text`, cut to 255 characters.
  void PString(std::string_view text) {
    const std::size_t length = std::min(text.size(), kMaxTextLength);
    const std::size_t at = bytes_.size();
    bytes_.resize(at + 1 + length);
    WritePString(reinterpret_cast<std::uint8_t*>(bytes_.data() + at), length, text);
  }
  // The bytes written so far; the writer is empty afterwards.
  std::string Take() { return std::move(bytes_); }

 private:
  std::string bytes_;
};

// Each read gives false when the bytes end before it does; the caller stops reading there.
class TByteReader {
 public:
  explicit TByteReader(std::string_view bytes) : bytes_(bytes) {}

  bool U8(int& value) {
    if (pos_ >= bytes_.size()) return false;
    value = static_cast<unsigned char>(bytes_[pos_++]);
    return true;
  }
  bool U16(int& value) {
    if (bytes_.size() - pos_ < 2) return false;
    value = ReadLe16(reinterpret_cast<const std::uint8_t*>(bytes_.data() + pos_));
    pos_ += 2;
    return true;
  }
  bool Bytes(std::size_t count, std::string& out) {
    if (bytes_.size() - pos_ < count) return false;
    out.assign(bytes_.substr(pos_, count));
    pos_ += count;
    return true;
  }
  // A length byte and that many characters.
  bool PString(std::string& out) {
    int length = 0;
    return U8(length) && Bytes(static_cast<std::size_t>(length), out);
  }
  bool AtEnd() const { return pos_ == bytes_.size(); }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
};
