// The Unicode picture of every code of the IBM PC character set (code page 437), both ways.
#pragma once

#include <cstdint>
#include <optional>

// The Unicode picture of a code: 0x00 blank, 0x01-0x1F the classic symbols, 0x7F the house.
char32_t Cp437ToUnicode(std::uint8_t code);

// The one code whose picture is exactly this character (the blank is 0x20, never 0x00); nothing
// for a character that is no code's picture.
std::optional<std::uint8_t> Cp437OfPicture(char32_t codePoint);
