// The IBM PC character set (code page 437) as text: typed characters to codes, codes to printable
// ASCII look-alikes, and whole strings to and from UTF-8.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The code of a typed character. Control codes and 0x7F are never returned, since in text they
// would act as line breaks and the like; characters with no code give nothing.
std::optional<std::uint8_t> UnicodeToCp437(char32_t codePoint);

// The printable ASCII character that looks most like a code (box drawing as + - = |, blocks #).
char Cp437ToAscii(std::uint8_t code);

// Whole strings, for tests and tools: CP437 bytes to UTF-8, and UTF-8 to CP437 by picture,
// the symbols of 0x01-0x1F included (characters with no code become '?').
std::string Cp437ToUtf8(std::string_view cp437);
std::string Utf8ToCp437(std::string_view utf8);
// UTF-8 as CP437 text that holds no control code, for a printer or a screen line: the characters
// whose code UnicodeToCp437 gives as that code, every other character and every byte that is no
// UTF-8 as '?'.
std::string Utf8ToCp437Text(std::string_view utf8);
