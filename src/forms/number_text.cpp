#include "forms/number_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

std::optional<double> ParseNumberText(std::string_view text) {
  std::size_t i = text.find_first_not_of(' ');
  if (i == std::string_view::npos) return std::nullopt;
  std::string number;
  const bool sign = text[i] == '-' || text[i] == '+';
  if (sign) number += text[i++];
  bool digits = false;
  bool point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
    number += c;
  }
  if (!digits) return point && !sign ? std::optional<double>(0.0) : std::nullopt;
  return std::strtod(number.c_str(), nullptr);
}

std::string FormatNumberText(double value, int width, int decimals) {
  if (!std::isfinite(value)) return {};
  if (decimals <= 0) value = std::round(value);
  // Fields are at most 255 columns wide; 30 places are more than a double holds.
  const int places = std::clamp(decimals, 0, 30);
  width = std::clamp(width, 0, 255);
  // A value that rounds to zero is shown as a plain zero.
  if (std::fabs(value) < 0.5 * std::pow(10.0, -places)) value = 0.0;
  // The largest double has 309 digits: with sign, point and places the text fits 512 bytes.
  std::array<char, 512> text{};
  const int length = std::snprintf(text.data(), text.size(), "%*.*f", width, places, value);
  return std::string(text.data(), static_cast<std::size_t>(std::clamp(length, 0, 511)));
}
