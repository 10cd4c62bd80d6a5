// The picture language of the field editors: a template in which some characters stand for a
// data position (and say which characters may be typed there) and every other character is a
// literal shown unchanged.
//
//   !  any character, upper-cased          #  a digit, '-' or '.'
//   9  a digit or '-'                      A  a letter (A to Z, a to z)
//   L  one of T, F, t, f                   N  any character; a letter is upper-cased when it is
//   X  any character                          the first of the value or follows a non-letter
//   Y  one of Y, N, y, n
//
// A picture may begin with a function code, '@', a letter and one more character (normally a
// blank); the template proper starts after it. The letter sets a field flag: A letters only,
// K clear on first key, N capitalise words, ! upper case. "@N" alone sets the flag and leaves the
// template empty; an empty template becomes `width` copies of X.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Field flags (TFieldView::FieldFlags).
inline constexpr std::uint16_t ffLettersOnly = 0x0001;
inline constexpr std::uint16_t ffClearOnFirstKey = 0x0002;
inline constexpr std::uint16_t ffClipboard = 0x0008;   // selection and clipboard keys work
inline constexpr std::uint16_t ffCapitalise = 0x0040;  // as the N data character for the whole field
inline constexpr std::uint16_t ffUpperCase = 0x0200;   // as the ! data character for the whole field

// The data characters of the picture language.
inline constexpr std::string_view kDataChars = "!#9ALNXY";

bool IsDataChar(char pictureChar);
// A letter of the screen's code page: A to Z, a to z, and the accented Latin letters (Ç to Ü,
// á to Ñ, and ß), so that "Müller" is one word.
bool IsLetter(char c);

struct TPictureParts {
  std::string templ;        // the template, function code removed, defaulted when empty
  std::uint16_t flags = 0;  // the flag of the function code, or 0
};

// Splits a picture into its function code's flag and its template.
TPictureParts ParsePicture(std::string_view picture, int width);
// The function code of a picture ("@N " gives "@N "), or empty when it has none.
std::string_view FunctionCode(std::string_view picture);

// The number of data characters among the first `prefix` characters of the template.
int DataCount(std::string_view templ, int prefix);
// The template index of data character `n` (0-based); for n at or past the last data character's
// count, one more than the index of the last data character (0 when there is none).
int PicturePos(std::string_view templ, int n);
// Whether `ch` (already converted) may stand at a position of picture character `pictureChar`.
bool FitsPictureChar(char pictureChar, char ch);
