#include "window/display_mode.h"

std::uint8_t BoardDisplayMode = kLinePictures;

namespace {

bool glyphModeAvailable = false;

}  // namespace

void InitBoardDisplay(bool hasVga, bool coloursStandOut) {
  glyphModeAvailable = hasVga;
  BoardDisplayMode = !coloursStandOut ? kLineLetters : hasVga ? kGlyphPictures : kLinePictures;
}

void CycleBoardDisplayMode() {
  const std::uint8_t last = glyphModeAvailable ? kGlyphPictures : kLineLetters;
  BoardDisplayMode = BoardDisplayMode >= last ? kLinePictures : static_cast<std::uint8_t>(BoardDisplayMode + 1);
}
