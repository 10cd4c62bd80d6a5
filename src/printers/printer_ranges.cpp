/*
 * Words the refusal of a number outside its range, for callers that already know the value does
 * not fit.
 */
#include "printers/printer_ranges.h"

#include <cstdio>

namespace {

// The shortest text of a range's end ("1", "50", "0.5").
std::string EndText(double value) {
  // %g writes at most six significant digits, so 32 bytes hold any double.
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

}  // namespace

std::string RangeText(const TNumberRange& range) {
  return "a number from " + EndText(range.min) + " to " + EndText(range.max);
}

std::string OutOfRangeText(std::string_view field, std::string_view value, const TNumberRange& range) {
  return std::string(field) + ": '" + std::string(value) + "' is not " + RangeText(range);
}
