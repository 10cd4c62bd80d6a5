/*
 * Turns raw printer bytes into editable text and back. CodeToText asks StandsForItself about each
 * byte and sends the refused ones through AppendNumber, whose fixed three digits keep a digit that
 * follows from joining the number when TextToCode reads it.
 */
#include "printers/printer_codes.h"

namespace {

constexpr char kNumberMark = '#';
constexpr std::size_t kMaxDigits = 3;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool StandsForItself(std::string_view code, std::size_t i) {
  const auto byte = static_cast<unsigned char>(code[i]);
  if (byte < 32 || byte > 126) return false;
  if (byte == ' ') return i != 0 && i + 1 != code.size();
  // The code "#5" is written "#0355", while "#A" stays as it is.
  if (byte == kNumberMark) return i + 1 == code.size() || !IsDigit(code[i + 1]);
  return true;
}

void AppendNumber(std::string& text, unsigned char byte) {
  text += kNumberMark;
  // Byte 27 gives the digits 0, 2 and 7, hence "#027".
  text += static_cast<char>('0' + byte / 100);
  text += static_cast<char>('0' + byte / 10 % 10);
  text += static_cast<char>('0' + byte % 10);
}

}  // namespace

std::string CodeToText(std::string_view code) {
  std::string text;
  text.reserve(code.size() * 4);
  for (std::size_t i = 0; i < code.size(); ++i) {
    if (StandsForItself(code, i)) {
      text += code[i];
    } else {
      AppendNumber(text, static_cast<unsigned char>(code[i]));
    }
  }
  return text;
}

std::string TextToCode(std::string_view text) {
  std::string code;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i++];
    if (c != kNumberMark || i == text.size() || !IsDigit(text[i])) {
      code += c;
      continue;
    }
    unsigned value = 0;
    // At most three digits are taken, so "#0271" is byte 27 and then the character '1'.
    for (std::size_t digits = 0; digits < kMaxDigits && i < text.size() && IsDigit(text[i]); ++digits) {
      value = value * 10 + static_cast<unsigned>(text[i++] - '0');
    }
    // Three digits reach 999, so "#300" wraps to 300 - 256 = 44.
    code += static_cast<char>(value % 256);
  }
  return code;
}

std::string TextToCode(std::string_view text, std::size_t maxLength) {
  std::string code = TextToCode(text);
  if (code.size() > maxLength) code.resize(maxLength);
  return code;
}
