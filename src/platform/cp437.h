// The IBM PC character set (code page 437) on a Unicode or an ASCII display.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/cp437_unicode.h"
#include "platform/terminal.h"

namespace platform {

// The code of a typed character. Control codes and 0x7F are never returned, since in text they
// would act as line breaks and the like; characters with no code give nothing.
std::optional<std::uint8_t> UnicodeToCp437(char32_t codePoint);

// The printable ASCII character that looks most like a code (box drawing as + - = |, blocks #).
char Cp437ToAscii(std::uint8_t code);

// Pictures that replace the normal glyph of codes, for screens that show a loaded user font; 0
// keeps the normal glyph. They replace it only in picture cells (the board's squares draw their
// pieces bright, but a Black piece on a marked square in black), so that the same codes keep their
// letters elsewhere (a bright "ü" in a list stays a "ü").
struct TGlyphOverrides {
  std::array<char32_t, 256> bright{};
};

// What the display shows for one cell. Every backend draws through this one function.
char32_t CellGlyph(const TCell& cell, bool unicode, const TGlyphOverrides* overrides);

// Whole strings, for tests and tools: CP437 bytes to UTF-8, and UTF-8 to CP437 by picture,
// the symbols of 0x01-0x1F included (characters with no code become '?').
std::string Cp437ToUtf8(std::string_view cp437);
std::string Utf8ToCp437(std::string_view utf8);

}  // namespace platform
