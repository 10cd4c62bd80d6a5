/*
 * Packs each three bytes into a 24-bit group, emits it as four six-bit digits, and wraps the
 * result in the terminal's escape sequence.
 */
#include "platform/clipboard_sequence.h"

#include <cstdint>

namespace platform {

std::string Base64(std::string_view bytes) {
  static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t at = 0; at < bytes.size(); at += 3) {
    const std::size_t left = bytes.size() - at;
    std::uint32_t group = static_cast<std::uint8_t>(bytes[at]) << 16;
    if (left > 1) group |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + 1])) << 8;
    if (left > 2) group |= static_cast<std::uint8_t>(bytes[at + 2]);
    out += kDigits[(group >> 18) & 0x3F];
    out += kDigits[(group >> 12) & 0x3F];
    // One leftover byte gives two digits and "==", two give three digits and "=": "M" becomes
    // "TQ==", "Ma" becomes "TWE=".
    out += left > 1 ? kDigits[(group >> 6) & 0x3F] : '=';
    out += left > 2 ? kDigits[group & 0x3F] : '=';
  }
  return out;
}

std::string ClipboardSequence(std::string_view utf8) { return "\x1b]52;c;" + Base64(utf8) + "\a"; }

}  // namespace platform
