/*
 * Paints its whole rectangle on each draw, laying out the text from GetText for the current size.
 */
#include "framework/static_text.h"

#include "framework/text_layout.h"

namespace {

constexpr std::uint8_t kStaticTextPalette[] = {6};

}  // namespace

TStaticText::TStaticText(const TRect& bounds, std::string_view text) : TView(bounds), text_(text) {}

std::string TStaticText::GetText() const { return text_; }

void TStaticText::Draw() {
  const std::uint8_t color = static_cast<std::uint8_t>(GetColor(1));
  const std::string text = GetText();
  const std::vector<TTextLine> lines = LayoutText(text, size.x, size.y);
  for (int y = 0; y < size.y; ++y) {
    TDrawBuffer row;
    // The row is blanked first, so short lines and rows below the text leave nothing old on the
    // screen.
    row.MoveChar(0, ' ', color, size.x);
    if (y < static_cast<int>(lines.size())) {
      const TTextLine& line = lines[static_cast<std::size_t>(y)];
      // A line that starts further right gets fewer cells.
      row.MoveStr(line.column, line.text, color, size.x - line.column);
    }
    WriteLine(0, y, size.x, 1, row);
  }
}

TPalette TStaticText::GetPalette() const { return kStaticTextPalette; }
