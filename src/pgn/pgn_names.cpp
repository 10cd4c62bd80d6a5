#include "pgn/pgn_names.h"

#include "pgn/pgn_charset.h"
#include "util/text.h"

namespace {

constexpr std::size_t kMaxPart = 16;

// Digits, and the letters of CP437: ASCII, the accented letters 0x80-0x9A and 0xA0-0xA5, and ß.
bool IsLetterOrDigit(char c) {
  const auto code = static_cast<unsigned char>(c);
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (code >= 0x80 && code <= 0x9A) ||
         (code >= 0xA0 && code <= 0xA5) || code == 0xE1;
}

// Letters and digits of the text, each other run of characters as one '_' between them.
std::string NamePart(std::string_view text) {
  std::string part;
  bool gap = false;
  for (const char c : text) {
    if (!IsLetterOrDigit(c)) {
      gap = !part.empty();
      continue;
    }
    if (gap) part += '_';
    gap = false;
    part += c;
    if (part.size() >= kMaxPart) break;
  }
  return part;
}

std::string TagPart(const TPgnGame& pgn, std::string_view name, bool surname) {
  const auto value = pgn.Tag(name);
  if (!value) return "";
  const std::string text = PgnTextToCp437(*value);
  return NamePart(surname ? std::string_view(text).substr(0, text.find(',')) : std::string_view(text));
}

}  // namespace

std::string GameFileStem(const TPgnGame& pgn, int number) {
  const std::string white = TagPart(pgn, "White", true);
  const std::string black = TagPart(pgn, "Black", true);
  if (white.empty() || black.empty()) return "GAME" + ZeroPad(IntText(number), 4);
  const std::string round = TagPart(pgn, "Round", false);
  return white + "-" + black + (round.empty() ? "" : "-R" + round);
}
