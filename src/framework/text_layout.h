// How static text falls into the lines of its view.
#pragma once

#include <string_view>
#include <vector>

// Breaks a line where the text holds it.
inline constexpr char kLineBreakChar = '\x0D';
// At the start of a line: centre this line and the lines wrapped from it, up to the next break.
inline constexpr char kCentreChar = '\x03';

struct TTextLine {
  std::string_view text;  // the characters shown (a view into the laid-out text)
  int column = 0;         // where they start
  friend bool operator==(const TTextLine&, const TTextLine&) = default;
};

// Lays `text` out in at most `height` lines of `width` columns: a carriage return (optionally
// followed by a line feed) ends a line; otherwise a line ends before the word that does not fit,
// and a word longer than the width is cut. Blanks where a line wraps are dropped; blanks at the
// start of the text or after a carriage return are kept.
std::vector<TTextLine> LayoutText(std::string_view text, int width, int height);

// The columns and lines a box needs for `text` when its text area may be `minWidth` to
// `maxWidth` columns wide: wide enough for the longest word (a file name would otherwise be
// cut), and the lines the text then takes, at most `maxLines`.
struct TTextExtent {
  int width = 0;
  int lines = 0;
};
TTextExtent TextExtent(std::string_view text, int minWidth, int maxWidth, int maxLines);
