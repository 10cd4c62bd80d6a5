#include "pgn/pgn_names.h"

#include "util/text.h"

namespace {

constexpr std::size_t kMaxPart = 16;

bool IsAsciiAlnum(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Letters and digits of the text, each other run of characters as one '_' between them.
std::string NamePart(std::string_view text) {
  std::string part;
  bool gap = false;
  for (const char c : text) {
    if (!IsAsciiAlnum(c)) {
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
  std::string_view text = *value;
  if (surname) text = text.substr(0, text.find(','));
  return NamePart(text);
}

}  // namespace

std::string GameFileStem(const TPgnGame& pgn, int number) {
  const std::string white = TagPart(pgn, "White", true);
  const std::string black = TagPart(pgn, "Black", true);
  if (white.empty() || black.empty()) return "GAME" + ZeroPad(IntText(number), 4);
  const std::string round = TagPart(pgn, "Round", false);
  return white + "-" + black + (round.empty() ? "" : "-R" + round);
}
