/*
 * Splits a field's picture into a flag and a template, and maps between template positions and
 * value positions. ParsePicture keeps as the template whatever FunctionCode does not claim.
 * DataCount turns a template index into a data index and PicturePos goes the other way. A new data
 * character needs both an entry in kDataChars and a case in FitsPictureChar, whose default refuses
 * it.
 */
#include "forms/picture.h"

#include <algorithm>

#include "util/text.h"

namespace {

std::uint16_t FlagOfFunctionLetter(char letter) {
  switch (UpCaseChar(letter)) {
    case 'A': return ffLettersOnly;
    case 'K': return ffClearOnFirstKey;
    case 'N': return ffCapitalise;
    case '!': return ffUpperCase;
    default: return 0;
  }
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool IsDataChar(char pictureChar) { return kDataChars.find(pictureChar) != std::string_view::npos; }

bool IsLetter(char c) {
  // Plain char may be signed, so the codes from 0x80 up are compared as unsigned values.
  const auto code = static_cast<unsigned char>(c);
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (code >= 0x80 && code <= 0x9A) ||
         (code >= 0xA0 && code <= 0xA5) || code == 0xE1;
}

std::string_view FunctionCode(std::string_view picture) {
  if (picture.empty() || picture.front() != '@') return {};
  // The third character is cut off whatever it is: "@K 99" leaves the template "99", while "@K99"
  // leaves "9".
  return picture.substr(0, std::min<std::size_t>(picture.size(), 3));
}

TPictureParts ParsePicture(std::string_view picture, int width) {
  TPictureParts parts;
  const std::string_view code = FunctionCode(picture);
  if (code.size() >= 2) parts.flags = FlagOfFunctionLetter(code[1]);
  parts.templ = std::string(picture.substr(code.size()));
  if (parts.templ.empty()) parts.templ.assign(static_cast<std::size_t>(std::max(width, 0)), 'X');
  return parts;
}

int DataCount(std::string_view templ, int prefix) {
  const auto end = static_cast<std::size_t>(std::clamp(prefix, 0, static_cast<int>(templ.size())));
  return static_cast<int>(std::count_if(templ.begin(), templ.begin() + static_cast<std::ptrdiff_t>(end), IsDataChar));
}

// In "99/99" the data characters stand at 0, 1, 3 and 4, so n = 2 gives 3, past the slash, and n =
// 4 gives 5.
int PicturePos(std::string_view templ, int n) {
  int seen = 0;
  int afterLast = 0;
  for (std::size_t i = 0; i < templ.size(); ++i) {
    if (!IsDataChar(templ[i])) continue;
    if (seen == n) return static_cast<int>(i);
    ++seen;
    afterLast = static_cast<int>(i) + 1;
  }
  return afterLast;
}

bool FitsPictureChar(char pictureChar, char ch) {
  switch (pictureChar) {
    case 'A': return IsLetter(ch);
    case '9': return IsDigit(ch) || ch == '-';
    case '#': return IsDigit(ch) || ch == '-' || ch == '.';
    case 'L': return ch == 'T' || ch == 'F' || ch == 't' || ch == 'f';
    case 'Y': return ch == 'Y' || ch == 'N' || ch == 'y' || ch == 'n';
    case 'X':
    case 'N':
    case '!': return true;
    default: return false;
  }
}
