/*
 * Turns a game state code into its display text, bare or in double quotes.
 */
#include "chess/notation.h"

std::string StatusText(std::uint8_t state) {
  // Entries follow the numeric order of the st constants, as the offset from stWhiteToMove is the
  // index.
  static constexpr const char* kTexts[] = {
      "WHITE to move",       "BLACK to move",       "WHITE is Stalemated", "BLACK is Stalemated",
      "WHITE is Checkmated", "BLACK is Checkmated", "DRAW agreed",         "DRAW by repetition",
      "WHITE resigns",       "BLACK resigns",       "WHITE lost on time.", "BLACK lost on time.",
  };
  if (state < stWhiteToMove || state > stBlackLostOnTime) return " ";
  return kTexts[state - stWhiteToMove];
}

std::string QuotedStatusText(std::uint8_t state) { return "\"" + StatusText(state) + "\""; }
