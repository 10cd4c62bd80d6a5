// Whether the board's pictures may be images: VELMARCH_PICTURES=text never, =sixel or =kitty
// always in that protocol; otherwise when the terminal says it draws kitty graphics or sixel
// graphics (kitty first: its images can be taken away again), but never inside tmux or screen,
// which pass no images on to the terminal they run in, nor on the Linux console, which draws
// none and would show the kitty query as text.
#pragma once

#include <string_view>

#include "platform/image_answers.h"

namespace platform {

enum class TPictureSetting : unsigned char { Text, Ask, Sixel, Kitty };
enum class TImageProtocol : unsigned char { None, Sixel, Kitty };

// From the environment variables' values (nullptr where unset). VELMARCH_PICTURES=quadrants,
// sextants or braille chooses pictures of text (below), so no images.
TPictureSetting PictureSetting(const char* pictures, const char* tmux, const char* sty, const char* term);
TImageProtocol ImageProtocol(TPictureSetting setting, const TImageAnswers& answers);

// The board's pictures of text: solid pictures of quadrant blocks, which nearly every font and
// terminal draws, or of sextants, which fewer do; and whether the board starts with the Braille
// pictures instead.
struct TTextPictures {
  bool sextants = false;
  bool braille = false;
  friend bool operator==(const TTextPictures&, const TTextPictures&) = default;
};
// VELMARCH_PICTURES=quadrants, =sextants or =braille chooses; otherwise sextants where the
// terminal is known to draw them itself, whatever its font (kitty and foot by TERM, WezTerm by
// TERM_PROGRAM), but not inside tmux or screen, whose outer terminal is unknown.
TTextPictures TextPictures(const char* pictures, const char* tmux, const char* sty, const char* term,
                           const char* termProgram);

}  // namespace platform
