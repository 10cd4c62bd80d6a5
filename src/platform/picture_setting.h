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

// From the environment variables' values (nullptr where unset).
TPictureSetting PictureSetting(const char* pictures, const char* tmux, const char* sty, const char* term);
TImageProtocol ImageProtocol(TPictureSetting setting, const TImageAnswers& answers);

}  // namespace platform
