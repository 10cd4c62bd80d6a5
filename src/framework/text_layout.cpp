/*
 * Breaks text into lines for a box of given width and works out how large such a box must be.
 * TextExtent picks a width from the longest word, then runs LayoutText at that width, so its line
 * count agrees with the layout. The lines point into the caller's text, which must outlive them.
 */
#include "framework/text_layout.h"

#include <algorithm>
#include <cstddef>

namespace {

bool IsBlank(char c) { return c == ' '; }

}  // namespace

std::vector<TTextLine> LayoutText(std::string_view text, int width, int height) {
  std::vector<TTextLine> lines;
  if (width <= 0) return lines;
  const std::size_t room = static_cast<std::size_t>(width);
  const std::size_t length = text.size();
  std::size_t pos = 0;
  bool centred = false;
  while (pos < length && static_cast<int>(lines.size()) < height) {
    if (text[pos] == kCentreChar) {
      centred = true;
      ++pos;
    }
    const std::size_t start = pos;
    // Take words (each with the blanks before it) while the line has room.
    std::size_t end = pos;
    std::size_t lastWordStart = pos;
    while (true) {
      lastWordStart = end;
      std::size_t scan = end;
      while (scan < length && IsBlank(text[scan])) ++scan;
      while (scan < length && !IsBlank(text[scan]) && text[scan] != kLineBreakChar) ++scan;
      end = scan;
      if (end >= length || end - start >= room || text[end] == kLineBreakChar) break;
    }
    // The last word overshot: go back to the end of the word before it, or cut if there is none.
    // With width 4, "aa bbb" scans to 6, so the line ends at 2 and the next starts at 3.
    if (end - start > room) end = lastWordStart > start ? lastWordStart : start + room;

    const std::size_t shown = end - start;
    const int column = centred ? (width - static_cast<int>(shown)) / 2 : 0;
    lines.push_back({text.substr(start, shown), column});

    pos = end;
    while (pos < length && IsBlank(text[pos])) ++pos;
    if (pos < length && text[pos] == kLineBreakChar) {
      centred = false;
      ++pos;
      if (pos < length && text[pos] == '\n') ++pos;
    }
  }
  return lines;
}

TTextExtent TextExtent(std::string_view text, int minWidth, int maxWidth, int maxLines) {
  int longest = 0;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find_first_of(" \r\n", start), text.size());
    longest = std::max(longest, static_cast<int>(end - start));
    start = end + 1;
  }
  const int width = std::clamp(longest, minWidth, std::max(minWidth, maxWidth));
  return {width, static_cast<int>(LayoutText(text, width, maxLines).size())};
}
