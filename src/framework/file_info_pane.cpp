/*
 * Shows a path line and one entry's name and details in two rows. ShowEntry stores copies of what
 * it is given, reads the file's size and time once and asks for a redraw. Draw works from those
 * stored members alone, so repainting does not go back to the disk.
 */
#include "framework/file_info_pane.h"

#include <cstdio>

namespace {

constexpr std::uint8_t kInfoPanePalette[] = {30};
constexpr std::string_view kCutMark = "...";
constexpr std::string_view kDirectoryText = "Directory";
constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The text in at most `width` columns: its end, after "...", when it is longer.
std::string KeepEnd(std::string_view text, int width) {
  if (static_cast<int>(text.size()) <= width) return std::string(text);
  // Too narrow for the mark and any text: only the last characters stay, and a negative width
  // counts as 0 and gives an empty string.
  if (width <= static_cast<int>(kCutMark.size()))
    return std::string(text.substr(text.size() - static_cast<std::size_t>(std::max(width, 0))));
  const auto tail = static_cast<std::size_t>(width) - kCutMark.size();
  return std::string(kCutMark) + std::string(text.substr(text.size() - tail));
}

// "  1234567  Jun 14, 2024   9:05pm": size (or "Directory"), date and time in fixed columns.
std::string DetailsText(bool directory, const TFileDetails& details) {
  std::tm local{};
  const std::time_t modified = details.modified;
  localtime_r(&modified, &local);
  // Hours 0 and 12 both show as 12; 21 shows as 9.
  const int hour = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
  char text[64];
  const std::string size = directory ? std::string(kDirectoryText) : std::to_string(details.size);
  std::snprintf(text, sizeof text, "%10s  %s %2d, %4d  %2d:%02d%s", size.c_str(), kMonths[local.tm_mon % 12],
                local.tm_mday, local.tm_year + 1900, hour, local.tm_min, local.tm_hour < 12 ? "am" : "pm");
  return text;
}

}  // namespace

TFileInfoPane::TFileInfoPane(const TRect& bounds) : TView(bounds) {}

void TFileInfoPane::ShowEntry(std::string_view directory, std::string_view wildcard, const TFileEntry* entry) {
  pathLine_ = std::string(directory) + std::string(wildcard);
  // Both are emptied first, so a null entry leaves nothing of the previous one on the second line.
  entry_.reset();
  details_.reset();
  if (entry != nullptr) {
    entry_ = *entry;
    details_ = ReadFileDetails(std::string(directory) + entry->name);
  }
  DrawView();
}

void TFileInfoPane::Draw() {
  const auto color = static_cast<std::uint8_t>(GetColor(1));
  const int width = size.x - 2;  // a blank column at each side
  for (int y = 0; y < size.y; ++y) {
    TDrawBuffer row;
    row.MoveChar(0, ' ', color, size.x);
    if (y == 0) {
      row.MoveStr(1, KeepEnd(pathLine_, width), color, width);
    } else if (y == 1 && entry_) {
      std::string details = details_ ? DetailsText(entry_->directory, *details_) : std::string();
      const int detailsWidth = std::min(static_cast<int>(details.size()), width);
      // The details, 33 columns for sizes up to ten digits, keep their place and the name gets the
      // rest less one blank: with a width of 46 the name has 12 columns and the details start at
      // column 14.
      row.MoveStr(1, entry_->name, color, std::max(width - detailsWidth - 1, 0));
      row.MoveStr(1 + width - detailsWidth, details, color, detailsWidth);
    }
    WriteLine(0, y, size.x, 1, row);
  }
}

TPalette TFileInfoPane::GetPalette() const { return kInfoPanePalette; }
