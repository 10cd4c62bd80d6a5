// The text notation in which people read and edit printer codes: a byte that is a printable
// character stands for itself, any other byte is '#' and its value in three decimal digits
// (ESC E is "#027E").
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The text of a code. Bytes 32 to 126 stand for themselves and every other byte becomes "#" and
// three digits ("#000" to "#255"). Two bytes that could not be read back as themselves are also
// written as numbers: a blank at either end of the code ("#032"), which an edit field would lose,
// and a '#' followed by a digit ("#035"), which would read as a number. So TextToCode of the text
// always gives the code back.
std::string CodeToText(std::string_view code);

// The code of a text, read from left to right: '#' and one to three digits (as many as follow, at
// most three) is the byte of that number modulo 256; a '#' without a digit after it is the byte
// '#'; every other character stands for itself. The result is cut to `maxLength` bytes.
std::string TextToCode(std::string_view text, std::size_t maxLength);
// The whole code of a text, uncut; callers that must refuse a code too long for its field compare
// its size with the field's maximum.
std::string TextToCode(std::string_view text);
