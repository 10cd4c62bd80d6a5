// UTF-8 encoding and decoding of single code points.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Appends the UTF-8 form of a code point (invalid code points become U+FFFD).
void AppendUtf8(std::string& out, char32_t codePoint);

// How many bytes a sequence starting with this byte has: 1 for ASCII, 2-4 for a lead byte,
// 0 for a byte that cannot start a sequence.
std::size_t Utf8SequenceLength(std::uint8_t lead);

// Decodes exactly one complete sequence; nothing for a malformed, overlong or surrogate one.
std::optional<char32_t> DecodeUtf8(std::string_view sequence);
