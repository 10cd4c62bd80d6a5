// The list of a move's variations: each as the line it reads ("11... Kd6 12. g6 Ke7 ..."), to step
// into one, to make it the main line or to delete it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::uint16_t hcVariations = 20010;

enum class TVariationAction { StepIn, Promote, Delete, Cancel };

struct TVariationChoice {
  TVariationAction action = TVariationAction::Cancel;
  std::size_t index = 0;
};

// Runs a 70 x 15 dialog titled `title`, centred on the desktop: the lines (CP437) in a list with
// the focus on line `focused`, and the buttons Step In (the default, as a double click on a line
// is), Promote and Delete (only when `editable`) and Cancel. Returns what was chosen for which line.
TVariationChoice ChooseVariation(std::string_view title, const std::vector<std::string>& lines, std::size_t focused,
                                 bool editable);
