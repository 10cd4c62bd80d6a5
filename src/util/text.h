// Text and number formatting shared by the dialogs, field editors, move panel and printouts.
// Texts are CP437 byte strings; results never exceed 255 characters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Longest text a length-prefixed string can hold.
inline constexpr std::size_t kMaxTextLength = 255;

// Case changes touch only the letters A to Z and a to z; every other byte, CP437's accented
// letters included, stays as it is, whatever the locale.

// c - 32 for 'a' to 'z', c unchanged otherwise.
constexpr char UpCaseChar(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
// c + 32 for 'A' to 'Z', c unchanged otherwise.
constexpr char LoCaseChar(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
// Every letter 'a' to 'z' upper-cased.
std::string UpperText(std::string_view s);
// Every letter 'A' to 'Z' lower-cased.
std::string LowerText(std::string_view s);
// True when a and b are the same text but for the case of their letters.
bool SameFolded(std::string_view a, std::string_view b);
// Negative, zero or positive as a sorts before, with or after b when both are upper-cased: byte
// by byte as unsigned values, a text before the longer ones it begins.
int CompareFolded(std::string_view a, std::string_view b);
// s without leading and trailing blanks.
std::string Trim(std::string_view s);
// s without trailing blanks and trailing NUL characters.
std::string TrimRight(std::string_view s);
// s padded with blanks to at least `width` characters, never cut. A leading '<', '>' or '^' selects
// left, right or centred alignment and is removed; without one the text is left-aligned.
std::string Justify(std::string_view s, std::size_t width);
// s cut to `width` characters, or padded with copies of `fill` up to `width`.
std::string FitText(std::string_view s, std::size_t width, char fill = ' ');
// n copies of c (at most 255).
std::string Replicate(char c, std::size_t n);
// s preceded by '0' characters until it is `width` long.
std::string ZeroPad(std::string_view s, std::size_t width);
// The decimal text of n: no leading blanks or zeros, a minus sign when negative.
std::string IntText(std::int32_t n);
// A count with its word: "1 comment", "2 comments"; words ending in y take "ies" ("2 plies").
std::string Plural(std::int32_t count, std::string_view word);
// The 16-bit value of s (leading blanks allowed, an optional sign); 0 when s is not such a number.
std::int16_t TextToInt(std::string_view s);
// True when the first n bytes of a and b are equal; false for n = 0.
bool SameBytes(const void* a, const void* b, std::size_t n);
// The larger of two signed 32-bit integers.
std::int32_t MaxLong(std::int32_t a, std::int32_t b);
