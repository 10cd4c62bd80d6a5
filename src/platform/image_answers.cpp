/*
 * Sorts the bytes the terminal sent back into recognised answers and everything else.
 * ParseImageAnswers offers the front of the remaining bytes to three readers in turn; the first
 * that matches records its finding and reports the bytes it used. When none matches, one byte goes
 * to `other` and the scan moves on by one. A reader changes its outputs only after its checks have
 * passed, so a refused sequence leaves no trace. No state outlives a call, so a growing buffer can
 * be parsed again from its start.
 */
#include "platform/image_answers.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace platform {
namespace {

constexpr std::size_t kMaxDigits = 5;
constexpr std::size_t kMaxParameters = 32;
constexpr int kMaxCellPixels = 512;
constexpr std::size_t kMaxKittyMessage = 200;

struct TSequence {
  std::vector<int> parameters;
  char final = 0;
  std::size_t length = 0;  // bytes from the ESC through the final character
};

// "ESC [ <prefix> digits ; digits ... final" at the start of bytes, or nothing.
std::optional<TSequence> ReadSequence(std::string_view bytes, std::string_view prefix) {
  if (!bytes.starts_with("\x1b[") || bytes.substr(2).substr(0, prefix.size()) != prefix) return std::nullopt;
  TSequence sequence;
  std::size_t i = 2 + prefix.size();
  while (true) {
    std::size_t digits = 0;
    int value = 0;
    for (; i < bytes.size() && bytes[i] >= '0' && bytes[i] <= '9'; ++i) {
      // Stopping at five digits, leading zeros included, keeps value at 99999 or less, so the
      // multiplication cannot overflow.
      if (++digits > kMaxDigits) return std::nullopt;
      value = value * 10 + (bytes[i] - '0');
    }
    // An empty parameter, a 33rd one or input that ends before the final refuses the sequence. The
    // bounds check also makes the reads of bytes[i] below valid.
    if (digits == 0 || i >= bytes.size() || sequence.parameters.size() == kMaxParameters) return std::nullopt;
    sequence.parameters.push_back(value);
    if (bytes[i] != ';') break;
    ++i;
  }
  sequence.final = bytes[i];
  sequence.length = i + 1;
  return sequence;
}

bool ReadAttributes(std::string_view bytes, TImageAnswers& answers, std::size_t& length) {
  const auto sequence = ReadSequence(bytes, "?");
  if (!sequence || sequence->final != 'c') return false;
  answers.attributes = true;
  const auto& p = sequence->parameters;
  // The first parameter is not a feature: "ESC [ ? 62 ; 4 c" sets sixel, "ESC [ ? 4 c" does not.
  // ReadSequence returns at least one parameter, so begin() + 1 is valid.
  answers.sixel = std::find(p.begin() + 1, p.end(), 4) != p.end();
  length = sequence->length;
  return true;
}

bool ReadCellSize(std::string_view bytes, TImageAnswers& answers, std::size_t& length) {
  const auto sequence = ReadSequence(bytes, "");
  if (!sequence || sequence->final != 't' || sequence->parameters.size() != 3 || sequence->parameters[0] != 6)
    return false;
  // Height comes first: "ESC [ 6 ; 16 ; 8 t" means cells 8 wide and 16 high.
  const int height = sequence->parameters[1], width = sequence->parameters[2];
  if (height < 1 || height > kMaxCellPixels || width < 1 || width > kMaxCellPixels) return false;
  answers.cellHeight = height;
  answers.cellWidth = width;
  length = sequence->length;
  return true;
}

bool ReadKittyAnswer(std::string_view bytes, TImageAnswers& answers, std::size_t& length) {
  constexpr std::string_view kStart = "\x1b_Gi=31;";
  if (!bytes.starts_with(kStart)) return false;
  const std::size_t end = bytes.find("\x1b\\", kStart.size());
  if (end == std::string_view::npos || end - kStart.size() > kMaxKittyMessage) return false;
  const std::string_view message = bytes.substr(kStart.size(), end - kStart.size());
  // Where char is signed, bytes from 0x80 up are negative and fail the first test; where it is
  // unsigned, they fail the second.
  for (const char c : message)
    if (c < 0x20 || c > 0x7E) return false;
  answers.kitty = message == "OK";
  length = end + 2;
  return true;
}

}  // namespace

TImageAnswers ParseImageAnswers(std::string_view bytes) {
  TImageAnswers answers;
  while (!bytes.empty()) {
    std::size_t length = 1;
    if (!ReadAttributes(bytes, answers, length) && !ReadCellSize(bytes, answers, length) &&
        !ReadKittyAnswer(bytes, answers, length))
      answers.other += bytes[0];
    bytes.remove_prefix(length);
  }
  return answers;
}

}  // namespace platform
