/*
 * Stateless helpers that fold case, compare, trim, pad and convert text byte by byte. Case folding
 * goes through UpCaseChar and LoCaseChar, so it does not depend on the locale. The padding
 * functions limit the requested width to kMaxTextLength before they build the result.
 */
#include "util/text.h"

#include <algorithm>
#include <charconv>
#include <cstring>

std::string UpperText(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), UpCaseChar);
  return out;
}

std::string LowerText(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), LoCaseChar);
  return out;
}

bool SameFolded(std::string_view a, std::string_view b) {
  // Passing both ends makes texts of different lengths unequal without reading past the shorter
  // one.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return UpCaseChar(x) == UpCaseChar(y); });
}

int CompareFolded(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    // Where char is signed, codes from 0x80 up would be negative and sort before the letters,
    // hence the unsigned values.
    const auto x = static_cast<unsigned char>(UpCaseChar(a[i]));
    const auto y = static_cast<unsigned char>(UpCaseChar(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return 0;
}

std::string Trim(std::string_view s) {
  const auto first = s.find_first_not_of(' ');
  // A text that is empty or all blanks must stop here, because substr throws for a start of npos.
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(' ');
  return std::string(s.substr(first, last - first + 1));
}

std::string TrimRight(std::string_view s) {
  std::size_t end = s.size();
  while (end > 0 && (s[end - 1] == ' ' || s[end - 1] == '\0')) --end;
  return std::string(s.substr(0, end));
}

std::string Justify(std::string_view s, std::size_t width) {
  char align = '<';
  if (!s.empty() && (s[0] == '<' || s[0] == '>' || s[0] == '^')) {
    // An alignment character standing alone is still removed but leaves the alignment at left.
    if (s.size() > 1) align = s[0];
    s.remove_prefix(1);
  }
  std::string out(s.substr(0, kMaxTextLength));
  width = std::min(width, kMaxTextLength);
  // One blank is added per pass and the side is chosen anew from the current length: "^ab" at
  // width 5 becomes "  ab ", and "^abc" at width 6 becomes " abc  ".
  while (out.size() < width) {
    // An odd length grows on the right except for right alignment; an even one on the left
    // except for left alignment. Centring thus leaves the odd blank on the left.
    const bool prepend = (out.size() % 2 == 1) ? align == '>' : align != '<';
    if (prepend) {
      out.insert(out.begin(), ' ');
    } else {
      out.push_back(' ');
    }
  }
  return out;
}

std::string FitText(std::string_view s, std::size_t width, char fill) {
  width = std::min(width, kMaxTextLength);
  if (s.size() >= width) return std::string(s.substr(0, width));
  std::string out(s);
  out.append(width - s.size(), fill);
  return out;
}

std::string Replicate(char c, std::size_t n) { return std::string(std::min(n, kMaxTextLength), c); }

std::string ZeroPad(std::string_view s, std::size_t width) {
  width = std::min(width, kMaxTextLength);
  std::string out(s);
  // A text already long enough is returned uncut. The zeros go before a sign too: "-5" at width 4
  // gives "00-5".
  if (out.size() < width) out.insert(0, width - out.size(), '0');
  return out;
}

std::string IntText(std::int32_t n) { return std::to_string(n); }

std::int16_t TextToInt(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  // from_chars accepts a minus sign of its own, so without this test for a digit "--5" would be
  // read as a number.
  if (s.empty() || s.front() < '0' || s.front() > '9') return 0;
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The whole rest must be digits that fit 32 bits; "12 " with its trailing blank gives 0.
  if (error != std::errc() || end != s.data() + s.size()) return 0;
  if (negative) value = -value;
  // The range is tested after the sign is applied, so "-32768" is kept while "32768" gives 0.
  if (value < INT16_MIN || value > INT16_MAX) return 0;
  return static_cast<std::int16_t>(value);
}

bool SameBytes(const void* a, const void* b, std::size_t n) { return n > 0 && std::memcmp(a, b, n) == 0; }

std::int32_t MaxLong(std::int32_t a, std::int32_t b) { return std::max(a, b); }

std::string Plural(std::int32_t count, std::string_view word) {
  std::string text = IntText(count) + " " + std::string(word);
  if (count == 1) return text;
  if (word.ends_with('y')) return text.substr(0, text.size() - 1) + "ies";
  return text + "s";
}
