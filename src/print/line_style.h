// The style byte of a printed text line: its pitch (bits 0-2) and line spacing (bits 3-5).
#pragma once

#include <cstdint>

// Styles the reports use.
inline constexpr std::uint8_t kStyle10Cpi6Lpi = 9;
inline constexpr std::uint8_t kStyle17Cpi6Lpi = 12;
inline constexpr std::uint8_t kStyle17Cpi8Lpi = 20;

enum class TPitch { Cpi10, Cpi12, Cpi17 };

struct TPitchMetrics {
  int factor;             // characters per inch, for counting the room left on a line
  double characterWidth;  // inches the print position advances per character
};

// 2 is 12 cpi, 4 is 17 cpi, every other value 10 cpi.
TPitch PitchOfStyle(std::uint8_t style);
TPitchMetrics MetricsOf(TPitch pitch);
// 0x10 is 8 lines per inch, 0x20 is 12, every other value 6.
int LinesPerInchOfStyle(std::uint8_t style);
// The height of a line at 6 lines per inch, 1/6 inch as the print position counts it.
inline constexpr double kSixthInch = 0.1666;
// The line height of 6, 8 or 12 lines per inch, in inches (kSixthInch, 0.125, 0.0833).
double LineHeightOf(int linesPerInch);
