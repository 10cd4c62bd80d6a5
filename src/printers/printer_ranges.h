// The ranges a printer description's numbers may take, one definition for every place that takes
// them (the edit form, vmtool and the description notation). A page needs an inch of printable
// width and length and at least one dot per inch each way. At the upper ends, 50 inches at 1200
// dpi make 60000 dot columns, within the two-byte column count of the graphics codes, and a page
// never runs to thousands of blank lines at its end.
#pragma once

#include <string>
#include <string_view>

struct TNumberRange {
  double min;
  double max;

  // False for NaN.
  bool Contains(double value) const { return value >= min && value <= max; }
};

inline constexpr TNumberRange kAreaInchesRange{1, 50};  // AreaWidth, AreaLength
inline constexpr TNumberRange kDpiRange{1, 1200};       // DpiH, DpiV

// What a range takes: "a number from 1 to 1200".
std::string RangeText(const TNumberRange& range);
// The refusal of a value outside its range: "DpiH: '0' is not a number from 1 to 1200".
std::string OutOfRangeText(std::string_view field, std::string_view value, const TNumberRange& range);
