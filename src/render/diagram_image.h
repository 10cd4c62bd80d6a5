// A position drawn as a picture of its board, for a page or a bulletin: a PNG of a chosen size,
// drawn smooth, or an SVG whose pieces are vector shapes. The board may be seen from either side
// and carry its coordinates (files under it, ranks at its left), in square colours of one's own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "chess/position.h"

struct TRgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const TRgb&, const TRgb&) = default;
};

struct TDiagramStyle {
  int size = 400;            // the picture's side in pixels
  bool coordinates = false;  // files a-h under the board and ranks 1-8 at its left
  bool fromBlack = false;    // rank 8 at the bottom, the h-file at the left
  TRgb light{0xEE, 0xDD, 0xBB};
  TRgb dark{0xBB, 0x99, 0x66};
};

// Pictures of fewer or more pixels a side are not drawn.
inline constexpr int kSmallestDiagram = 16;
inline constexpr int kLargestDiagram = 8000;

// "RRGGBB" or "#RRGGBB" in hexadecimal digits; nothing for any other text.
std::optional<TRgb> ParseColour(std::string_view text);

// The SVG document of the diagram.
std::string DiagramSvg(const TPosition& position, const TDiagramStyle& style);

// Writes the diagram to `file`, a PNG or an SVG by the name's extension (.png, .svg, either case).
// An empty text when it was written, otherwise what went wrong.
std::string WriteDiagramFile(const TPosition& position, const TDiagramStyle& style, const std::string& file);
