/*
 * Keeps the one mode the boards share: start-up stores what the screen can show and picks a mode
 * from it, and cycling then stops only at modes that record allows.
 */
#include "window/display_mode.h"

std::uint8_t BoardDisplayMode = kLinePictures;

namespace {

TBoardScreen shown;

bool Available(std::uint8_t mode) {
  if (mode == kGlyphPictures) return shown.glyphPictures;
  if (mode == kSolidPictures) return shown.solidPictures;
  return mode == kLinePictures || mode == kLineLetters;
}

}  // namespace

void InitBoardDisplay(const TBoardScreen& screen) {
  shown = screen;
  if (!screen.coloursStandOut) {
    BoardDisplayMode = kLineLetters;
  } else if (screen.solidPictures && !(screen.glyphsFirst && screen.glyphPictures)) {
    BoardDisplayMode = kSolidPictures;
  } else {
    BoardDisplayMode = screen.glyphPictures ? kGlyphPictures : kLinePictures;
  }
}

void InitBoardDisplay(bool hasVga, bool coloursStandOut) {
  InitBoardDisplay(TBoardScreen{hasVga, false, coloursStandOut, false});
}

void CycleBoardDisplayMode() {
  do {
    // With neither picture kind, 1 passes over 2 and 3 and wraps to 0. The loop ends because modes
    // 0 and 1 are always available.
    BoardDisplayMode = BoardDisplayMode >= kSolidPictures ? kLinePictures
                                                          : static_cast<std::uint8_t>(BoardDisplayMode + 1);
  } while (!Available(BoardDisplayMode));
}
