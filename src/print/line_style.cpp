/*
 * Takes the pitch and the line spacing out of a style byte and gives the inches each moves the
 * print position.
 */
#include "print/line_style.h"

// Style 20 (0x14) holds 4 here, so 17 cpi, and 0x10 under 0x38, so 8 lines per inch.
TPitch PitchOfStyle(std::uint8_t style) {
  switch (style & 0x07) {
    case 2: return TPitch::Cpi12;
    case 4: return TPitch::Cpi17;
    default: return TPitch::Cpi10;
  }
}

TPitchMetrics MetricsOf(TPitch pitch) {
  switch (pitch) {
    case TPitch::Cpi12: return {12, 0.085};
    case TPitch::Cpi17: return {17, 0.0588};
    case TPitch::Cpi10: break;
  }
  return {10, 0.1};
}

int LinesPerInchOfStyle(std::uint8_t style) {
  switch (style & 0x38) {
    case 0x10: return 8;
    case 0x20: return 12;
    default: return 6;
  }
}

double LineHeightOf(int linesPerInch) {
  switch (linesPerInch) {
    case 8: return 0.125;
    case 12: return 0.0833;
    default: return kSixthInch;
  }
}
