#include "util/system_names.h"

#include <cstdint>
#include <optional>

#include "util/cp437_unicode.h"
#include "util/utf8.h"

namespace {

constexpr char kStandIn = '\x7F';
constexpr std::string_view kHexDigits = "0123456789ABCDEF";

std::optional<std::uint8_t> HexValue(char c) {
  if (c >= '0' && c <= '9') return static_cast<std::uint8_t>(c - '0');
  if (c >= 'A' && c <= 'F') return static_cast<std::uint8_t>(c - 'A' + 10);
  if (c >= 'a' && c <= 'f') return static_cast<std::uint8_t>(c - 'a' + 10);
  return std::nullopt;
}

void AppendStandIns(std::string& out, std::string_view bytes) {
  for (const char byte : bytes) {
    const auto value = static_cast<std::uint8_t>(byte);
    out += kStandIn;
    out += kHexDigits[value >> 4];
    out += kHexDigits[value & 0x0F];
  }
}

// The code a system character is held as; nothing when it needs stand-ins.
std::optional<std::uint8_t> HeldCode(char32_t codePoint) {
  const auto code = Cp437OfPicture(codePoint);
  if (!code || *code < 0x20 || *code == static_cast<std::uint8_t>(kStandIn)) return std::nullopt;
  return code;
}

}  // namespace

std::string NameToSystem(std::string_view name) {
  std::string out;
  for (std::size_t i = 0; i < name.size(); ++i) {
    // A 0x7F without two hexadecimal digits after it is converted like any other code.
    if (name[i] == kStandIn && i + 2 < name.size()) {
      const auto high = HexValue(name[i + 1]);
      const auto low = HexValue(name[i + 2]);
      if (high && low) {
        out += static_cast<char>(*high << 4 | *low);
        i += 2;
        continue;
      }
    }
    AppendUtf8(out, Cp437ToUnicode(static_cast<std::uint8_t>(name[i])));
  }
  return out;
}

std::string NameFromSystem(std::string_view systemName) {
  std::string out;
  std::size_t pos = 0;
  while (pos < systemName.size()) {
    const std::size_t length = Utf8SequenceLength(static_cast<std::uint8_t>(systemName[pos]));
    const auto codePoint = length > 0 ? DecodeUtf8(systemName.substr(pos, length)) : std::nullopt;
    // Undecodable input, a sequence cut off by the end included, advances by one byte, so decoding
    // can resume at the next one.
    const std::size_t taken = codePoint ? length : 1;
    if (const auto code = codePoint ? HeldCode(*codePoint) : std::nullopt) {
      out += static_cast<char>(*code);
    } else {
      AppendStandIns(out, systemName.substr(pos, taken));
    }
    pos += taken;
  }
  return out;
}
